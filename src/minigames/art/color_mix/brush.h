// The brush that the child drags, and the paint bottles that it is dipped into.
//
// The brush is the node tagged "Player": dragging switches off its first collider, so a second one, a trigger at the
// tip, is what the bottles and the paper feel.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "gameflow/tutorials/tutorial_base.h"
#include "toolkit/dragging/drag_object_controller.h"

namespace engine {
class Image;
}

namespace ColorMix {

class BrushColorController;

// Dragged by a finger; dropped, it slides back to its place.
class BrushMover : public DragObjectController {
 public:
  AUTHORED(BrushMover, DragObjectController);

  static inline Event<> stopDrag;  // it stands in its place again

 private:
  void OnBeginDragAction() override;
  void CompleteMoveBack() override;
};

class IInstrumentController {
 public:
  virtual ~IInstrumentController() = default;
  virtual Ref<Node> GetPaintingPoint() const = 0;
  virtual bool IsMovementStarted() const = 0;
};

class BrushColorController : public Component, public IInstrumentController {
 public:
  AUTHORED(BrushColorController, Component, _brushMover, _brushColorImage, _paintingPoint);

  // The brush that this collider belongs to: on the node tagged "Player" that carries one.
  static Ref<BrushColorController> Of(const Ref<Collider>& collider);
  // The same, while a finger drags it: gliding back to its place it touches nothing.
  static Ref<BrushColorController> InHand(const Ref<Collider>& collider);

  Ref<Node> GetPaintingPoint() const override { return _paintingPoint; }
  bool IsMovementStarted() const override { return _brushMover && _brushMover->InMove; }
  void SetColor(Color color);
  Color GetColor() const;

 private:
  Ref<BrushMover> _brushMover;
  Ref<Image> _brushColorImage;
  Ref<Node> _paintingPoint;
};

// The brush's colliders that came into a trigger while it was in hand. It leaves with the last of them, and the body
// that is switched on again when it is let go, over a bottle or the paper, neither comes in nor goes out.
class BrushContacts {
 public:
  // Whether the brush has just come in.
  bool Enter(const Ref<Collider>& collider);
  // Whether it has just left.
  bool Exit(const Ref<Collider>& collider);
  // Whether this is the collider whose stays stand for the brush's, one in each step.
  bool Leads(const Ref<Collider>& collider) const { return !_inside.empty() && _inside.front() == collider; }

 private:
  std::vector<Ref<Collider>> _inside;
};

class ColorsItem : public Component, public ContactListener {
 public:
  AUTHORED(ColorsItem, Component, _tutorial, _tutorialIndex);

  static inline Event<Color> setColorVariant;  // the brush was dipped into this paint

  Color GetColor() const;
  void SetColor(Color color);

 private:
  void OnCreated() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  Ref<Image> _colorImage;
  Ref<TutorialBase> _tutorial;
  int _tutorialIndex = 0;
  BrushContacts _brush;
};

}  // namespace ColorMix
