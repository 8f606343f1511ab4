/*
 * Ties the back key to a single quit question, which is held in `panel` while the component is
 * enabled or disabled alike.
 */
#include "framework/pause/quit_menu.h"

#include "engine/platform/application.h"
#include "framework/agents/key_listener.h"
#include "framework/views/warning_panel.h"
#include "media/localization/localization_manager.h"

namespace QEL {

REGISTER(QuitMenu);

void QuitMenu::ShowQuitDialogue() {
  if (panel) return panel->HideMessage();
  panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage));
  panel->OnAccept({panel, Application::Quit}, /*close_on_accept=*/false)->OnCancel()->OnFadeClick();
}

void QuitMenu::HideDialogue() {
  // The field is emptied before the panel hides, so the next ShowQuitDialogue asks anew.
  if (panel) std::exchange(panel, {})->HideMessage();
}

void QuitMenu::OnEnabled() { KeyListener::TakeBackKey({this, &QuitMenu::ShowQuitDialogue}); }

void QuitMenu::OnDisabled() { KeyListener::RemoveHandler(this); }

}  // namespace QEL
