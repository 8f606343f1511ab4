#include "hub/dolls/panel/character_killer.h"

#include "hub/dolls/panel/load_doll_manager.h"
#include "media/localization/localization_manager.h"
#include "toolkit/save/save_system.h"
#include "toolkit/widgets/ask_panel.h"

namespace Game::BottomPanel {

REGISTER(DollTapHandler);

void DollTapHandler::OnEnabled() {
  _removeButton->GetNode()->Deactivate();
  Listen(ActivateButton, [this](Ref<DollTapHandler> tapped) { _removeButton->GetNode()->ActivateIf(tapped == this); });
}

void DollTapHandler::OnClick(const FingerEvent& event) {
  if (_character == Character::Avatar && !event.dragging) ActivateButton(this);
}

}  // namespace Game::BottomPanel

namespace Game::Characters_UI::Scripts {

using Game::Scripts::SaveModule::SaveSystem;

REGISTER(CharacterKiller);

void CharacterKiller::AskToKill(Ref<CharacterContainer> card) {
  // The answer must be about the doll that was asked about.
  if (_askPanel->Showing()) return;
  _characterForKill = card;
  _askPanel->Show(LocalizationManager::GetString("delete_character_question"),
                  {this, &CharacterKiller::RemoveDollFromSaves});
}

void CharacterKiller::RemoveDollFromSaves() {
  const int id = _characterForKill->CharacterSkinID();
  // She may still be listed as standing in the club, and would come back with nothing to wear.
  const auto onScene = SaveSystem::LocationOnSceneCharactersSkinsSaveSystem();
  auto avatars = onScene.LoadAvatars();
  avatars.RemoveSkinByID(id);
  onScene.SaveAvatars(avatars);
  SaveSystem::LocationCharactersSkinsSaveSystem().RemoveBySkinID(id);
  _loadDollManager->Remove(_characterForKill);
}

}  // namespace Game::Characters_UI::Scripts
