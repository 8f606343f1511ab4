// The stand on which the ice cream is built. It shows a copy of each part that is dropped on it; a second drop of a
// kind replaces the first.
#pragma once

#include "engine/physics/contact.h"
#include "engine/render/sprite.h"
#include "minigames/water/icecream/ice_cream_data.h"
#include "toolkit/dragging/drag_object_controller.h"

namespace IceCream {

struct StandIceCreamPartsData {
  RECORD(stateType, partObject);

  AssemblyState stateType{};
  std::vector<Ref<Sprite>> partObject;
};

class StandController : public Component, public IStandAnnonciator {
 public:
  AUTHORED(StandController, Component, parts, _shadow);

  void SetTargetPart(const Part& partData);
  // Into the slot nearest to where it was dropped.
  void SetTargetBall(const Part& partData, Vec2 position);
  static void PlaySoundPart(AssemblyState state);

 private:
  std::span<const Ref<Sprite>> SlotsOf(AssemblyState state) const;

  std::vector<StandIceCreamPartsData> parts;
  Asset<Picture> _shadow;
  IceCreamData dataUserVariant;
  size_t ballsCounter = 0;
};

// Shows where the balls go.
class BallShadow : public Component {
 public:
  AUTHORED(BallShadow, Component, _ballRenders, _shadow);

  void OnShadows();

 private:
  std::vector<Ref<Sprite>> _ballRenders;
  Asset<Picture> _shadow;
};

class StandDropController : public DropObjectController {
 public:
  AUTHORED(StandDropController, DropObjectController, standController);

 private:
  void OnDropAction(Ref<Node> droppedObject) override;

  Ref<StandController> standController;
};

// Syrup pours as soon as its bottle comes near.
class StandCollisionChecker : public Component, public ContactListener {
 public:
  AUTHORED(StandCollisionChecker, Component, standController);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Ref<StandController> standController;
};

}  // namespace IceCream
