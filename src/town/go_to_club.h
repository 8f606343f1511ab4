// A club's button among the sprites. While it is blocked it is grey, and a tap raises an event instead.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "model/scenes.h"

class GoToClub : public Component, public ColliderPressListener {
 public:
  AUTHORED(GoToClub, Component, _scene, _spriteRenderer, _ifUnlock, _blockButton);
  BINDABLE(Block, Unblock);

  void Block();
  void Unblock();

 private:
  void OnCreated() override;
  void OnColliderClicked() override;

  Scenes _scene = Scenes::None;
  Ref<Sprite> _spriteRenderer;
  Event<> _ifUnlock;
  bool _blockButton = false;
};
