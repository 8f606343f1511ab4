// Opens and closes the screen on which the player makes a doll. Every opening ends with a new, named avatar in the
// club's registry and a card for her in the doll panel: there is no way to cancel.
#pragma once

#include "characters/skeleton_initializers.h"
#include "engine/input/input.h"
#include "engine/ui/text_field.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "hub/dolls/creation/create_person_controller.h"
#include "hub/dolls/panel/load_doll_manager.h"
#include "hub/dolls/panel/panel.h"

class AvatarName : public Component {
 public:
  AUTHORED(AvatarName, Component, _nameField, _generationRandomNameButton, _skinController);
  BINDABLE(SetName);

  void SetName(std::string name) { _skinController->Skin()->SetName(std::move(name)); }
  void SetRandomName();
  const std::string& GetName() const { return _nameField->Text(); }
  void ResetState() { _nameField->SetText(""); }

 private:
  void OnCreated() override { _generationRandomNameButton->clicked.Add(this, &AvatarName::SetRandomName); }

  Ref<TextField> _nameField;
  Ref<Button> _generationRandomNameButton;
  Ref<SkinController> _skinController;
};

class CreateDollHandler : public Subscriber {
 public:
  AUTHORED(CreateDollHandler, Subscriber, skinSetter, panel, _manager, _createPersonage, complete, _create, _avatarName,
           _skeletonInitializer, _button);

  void Initialize(LocationType locationType);
  // The club's counter, which makes way for the screen's own.
  void SetDiamondAccrual(Ref<Other::DiamondsAccrual> diamondsAccrual) { _diamondsAccrual = diamondsAccrual; }
  Ref<Location::CreatePersonController> CreatePersonController() const { return _create; }

  void OpenPanel();
  void ClosePanel();

 private:
  void OnCreated() override;
  void OnEnabled() override { Listen(panel->OnCreateAvatarCall, &CreateDollHandler::OpenPanel); }
  void ShowScreen(bool show);
  void OnBackKey(Key key);

  Asset<LocationSkinSetter> skinSetter;
  Ref<Game::Characters_UI::Scripts::Panel> panel;
  Ref<Game::BottomPanel::LoadDollManager> _manager;
  Ref<Node> _createPersonage;
  Ref<Button> complete;
  Ref<Location::CreatePersonController> _create;
  Ref<AvatarName> _avatarName;
  Ref<SkeletonGraphicInitializer> _skeletonInitializer;
  Ref<Node> _button;  // pulses while the screen is open
  Vec3 _scale{1};
  Tween _buttonScale;
  Ref<Other::DiamondsAccrual> _diamondsAccrual;
  Asset<SkinsDataForClub> _skinsDataForClub;
  Callback<Key> _backKey;
};
