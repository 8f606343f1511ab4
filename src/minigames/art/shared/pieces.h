// Small parts of the craft games: places that things slide onto, things that slide, tips and taps.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/input/finger_events.h"
#include "engine/prelude.h"
#include "toolkit/components/single_sound.h"

namespace engine {
class Body;
class ClipPlayer;
}  // namespace engine

namespace ConeGame {

// Where an item is put.
class Attachment : public Component {
 public:
  AUTHORED(Attachment, Component);

  Ref<Node> Transform() const { return GetNode(); }
};

// An item that glides in straight lines, at an even speed, with its sound as it sets off.
class Moveable : public Component {
 public:
  AUTHORED(Moveable, Component, _moveSound);

  Tween MoveTo(Vec3 position, float time);
  Tween MoveTo(Ref<Node> point, float time) { return MoveTo(point->Position(), time); }
  Tween MoveX(float x, float time) { return MoveTo(GetNode()->Position() + Vec3(x, 0, 0), time); }
  // Onto it and turned as it is; as its child, it also takes its own size there.
  Tween Attach(Ref<Attachment> attachment, float time, bool asParent);

 private:
  void OnCreated() override;

  Ref<Sound> _moveSound;
  Ref<Body> _rigidbody;
  Tween _tween;
};

// A tip that shows by its clip player's flag "isActive", with a sound.
class ItemHelper : public Component {
 public:
  AUTHORED(ItemHelper, Component, _animator, _showClipName);
  BINDABLE(Show, Hide);

  void Show();
  void Hide();

 private:
  void OnCreated() override { Hide(); }

  Ref<ClipPlayer> _animator;
  SoundName _showClipName;
};

class IClickable {
 public:
  virtual ~IClickable() = default;
  virtual Event<>& OnClick() = 0;
  virtual void Click() = 0;
};

// Raises OnClick when tapped, or when told to.
class PointerClickHandlerBase : public Component, public IClickable, public ClickListener {
 public:
  AUTHORED(PointerClickHandlerBase, Component, _onClick);
  BINDABLE(Click);

  Event<>& OnClick() override { return _onClick; }
  void Click() override { _onClick(); }
  void OnClick(const FingerEvent&) override { Click(); }

 private:
  Event<> _onClick;
};

class PointerClickHandler : public PointerClickHandlerBase {
 public:
  AUTHORED(PointerClickHandler, PointerClickHandlerBase);
};

}  // namespace ConeGame
