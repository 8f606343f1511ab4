// One line that the player types. A tap gives it the keyboard; Return or a touch elsewhere takes that away.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace engine {

class TextField : public Control, public ClickListener {
 public:
  AUTHORED(TextField, Control, _text, label, placeholder, most_characters, digits_only, masked, changed, finished);

  TextField() { pressed_scale = 1; }

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  bool IsFocused() const;
  void Focus();
  void Unfocus();
  void OnClick(const FingerEvent&) override;

  Ref<Label> label;
  Ref<Node> placeholder;    // active while it is empty and idle
  int most_characters = 0;  // 0 for no limit
  bool digits_only = false;
  bool masked = false;  // shows dots
  Event<std::string> changed, finished;

 private:
  void OnEnabled() override { Show(); }
  void OnDisabled() override;
  void OnFrame() override;
  void Show();

  std::string _text;
};

}  // namespace engine
