// The things on the trays, and the switches that make them usable and show their hints.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "minigames/water/icecream/ice_cream_data.h"

struct IGamePartElementController {
  virtual ~IGamePartElementController() = default;
  virtual void DisablePart() = 0;
  virtual void EnablePart() = 0;
  virtual void DisableHint() = 0;
  virtual void EnableHint() = 0;
};

namespace IceCream {

struct IAssemblyPart {
  virtual ~IAssemblyPart() = default;
  virtual const Part& GetPartData() const = 0;
};

class AAssemblyPart : public Component, public IAssemblyPart {
 public:
  AUTHORED(AAssemblyPart, Component, data);

  const Part& GetPartData() const override { return data; }
  // All but the bottles show only while they are held; the tray has a picture of its own.
  void EnableImage() { Get<Sprite>()->SetEnabled(true); }
  void DisableImage() { Get<Sprite>()->SetEnabled(false); }

 private:
  Part data;
};

class CornAssemblyPart : public AAssemblyPart {
 public:
  AUTHORED(CornAssemblyPart, AAssemblyPart);
};

class IceBallAssemblyPart : public AAssemblyPart {
 public:
  AUTHORED(IceBallAssemblyPart, AAssemblyPart);
};

class SprinkleAssemblyPart : public AAssemblyPart {
 public:
  AUTHORED(SprinkleAssemblyPart, AAssemblyPart);
};

// It tips over as it nears the pouring point, whose rotation is the pouring pose.
class BottleAssemblyPart : public AAssemblyPart {
 public:
  AUTHORED(BottleAssemblyPart, AAssemblyPart, rotationSpeed, finishPosition);

  float RotationSpeed() const { return rotationSpeed; }  // the seconds it takes to right itself
  void RotateForPouring() { canRotate = true; }
  void ChekRotation();
  void BackRotation();

 private:
  void OnFirstFrame() override;
  float DistanceToGo() const { return glm::length(Vec2(finishPosition->Position() - GetNode()->Position())); }

  float rotationSpeed = 0.3f;
  Ref<Node> finishPosition;
  bool canRotate = false;
  float startRotation = 0, maxDistance = 0;
};

class AGamePartController : public Component, public IGamePartElementController {
 public:
  AUTHORED(AGamePartController, Component, partType);

  AssemblyState PartType() const { return partType; }

  bool NeedHint = false;  // whenever the part lies idle

 private:
  AssemblyState partType{};
};

class GeneralGamePartController : public AGamePartController {
 public:
  AUTHORED(GeneralGamePartController, AGamePartController, mainCollider, hint);

  void DisablePart() override { mainCollider->SetEnabled(false); }
  void EnablePart() override { mainCollider->SetEnabled(true); }
  void DisableHint() override { hint->Deactivate(); }
  void EnableHint() override { hint->Activate(); }

 private:
  Ref<Collider> mainCollider;
  Ref<Node> hint;
};

// A bottle also has a trigger at its spout.
class BottleGamePartController : public GeneralGamePartController {
 public:
  AUTHORED(BottleGamePartController, GeneralGamePartController, triggerCollider);

  void DisablePart() override;
  void EnablePart() override;

 private:
  Ref<Collider> triggerCollider;
};

}  // namespace IceCream
