// The "done" button of a creative game: the template gameflow/confirm_button. Its users add their own handlers.
#pragma once

#include "engine/prelude.h"
#include "model/scenes.h"

namespace engine {
class Button;
class Particles;
}  // namespace engine

namespace Game::Scripts::Components {

class ConfirmButton : public Component {
 public:
  AUTHORED(ConfirmButton, Component, _button, _particleSystem, isEvent);
  BINDABLE(Show, Hide);

  void Show();
  void Hide();
  Event<>& OnClick();

 private:
  void OnEnabled() override { OnClick().Add(this, &ConfirmButton::Finish); }
  void OnDisabled() override;
  void OnFirstFrame() override;
  void Finish();

  Ref<Button> _button;
  Ref<Particles> _particleSystem;
  bool isEvent = false;  // in winter it pays snowflakes and opens the event's panel, so its users must not
  Scenes _previousScene = Scenes::Map;
};

}  // namespace Game::Scripts::Components
