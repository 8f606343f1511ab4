#include "hub/dolls/creation/create_doll_handler.h"

#include "framework/agents/key_listener.h"
#include "gameflow/currencies/resource_view.h"
#include "hub/dolls/creation/get_random_name.h"
#include "media/audio/location_sounds.h"

REGISTER(AvatarName);
REGISTER(CreateDollHandler);

constexpr float kPulseScale = 0.85f, kPulseSeconds = 0.8f, kPulseDelay = 4;

void AvatarName::SetRandomName() {
  _nameField->SetText(GetRandomName::GetName());
  SetName(GetName());
}

void CreateDollHandler::OnCreated() {
  complete->clicked.Add(this, &CreateDollHandler::ClosePanel);
  _createPersonage->Deactivate();
  _scale = _button->LocalScale();
}

void CreateDollHandler::Initialize(LocationType locationType) {
  _skinsDataForClub = skinSetter->GetSkinsDataForClubByLocation(locationType);
  _skeletonInitializer->Initialize(Character::Avatar);
}

void CreateDollHandler::OpenPanel() {
  if (_createPersonage->IsSelfActive()) return;
  ShowScreen(true);
  _buttonScale = Tween::Scale(_button, _scale * kPulseScale, kPulseSeconds);
  _buttonScale.Loops(kForever, Loop::BackAndForth).Delay(kPulseDelay);
  _create->Init(*_skinsDataForClub);
  _avatarName->ResetState();
  panel->Hide();
  _backKey = {this, &CreateDollHandler::OnBackKey};
  QEL::KeyListener::AddKey(Key::Escape, _backKey);
}

// The back key finishes the doll as the complete button does, when that may be pressed: leaving the club instead
// would lose her. While the lesson holds the button off, and points at another, the key goes on to the club's way
// back to the map: the lesson starts again on her next visit, and the doll it was making had not been kept yet.
void CreateDollHandler::OnBackKey(Key key) {
  if (key != Key::Escape || !complete->IsEnabled()) return;
  QEL::KeyListener::TakeKey();
  if (complete->TakesFingers()) complete->Click();
}

void CreateDollHandler::ClosePanel() {
  if (!_createPersonage->IsSelfActive()) return;
  QEL::KeyListener::Release(std::exchange(_backKey, {}));
  if (_avatarName->GetName().empty()) _avatarName->SetRandomName();
  _buttonScale.Kill();
  _button->SetLocalScale(_scale);
  ShowScreen(false);
  _create->SkinsController()->SaveSkin();
  _manager->CreateNewCharacter(Character::Avatar, _create->GetSkin());
  panel->Show();
}

void CreateDollHandler::ShowScreen(bool show) {
  LocationSounds::Cover(show);
  _diamondsAccrual->GetNode()->ActivateIf(!show);
  _createPersonage->ActivateIf(show);
  ResourceView::ForceUpdateAll();
}
