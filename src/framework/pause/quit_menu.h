// Answers the back key by asking whether to quit. The key again takes the question away.
#pragma once

#include "engine/input/input.h"
#include "framework/framework.h"

namespace QEL {

class WarningPanel;

class QuitMenu : public Component {
 public:
  AUTHORED(QuitMenu, Component, localizationKey, defaultMessage);
  BINDABLE(ShowQuitDialogue, HideDialogue);

  void ShowQuitDialogue();
  void HideDialogue();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  std::string localizationKey = "quit_dialogue", defaultMessage = "Do you want to quit ?";
  Ref<WarningPanel> panel;
};

}  // namespace QEL
