/*
 * Sets up the fitting room from the transfer record and stores the outfit when the player
 * confirms. On the first frame the manager picks the backdrop, dresses the avatar and copies the
 * wardrobe's pieces into buttons, whose successful clicks and purchases set off the doll's joy.
 * Confirming writes the outfit into the club's stored avatars before the scene changes.
 */
#include "hub/fitting/fitting_manager.h"

#include "framework/scenes/character_transfer_info.h"
#include "framework/scenes/scene_loader.h"
#include "gameflow/content_items/content_item.h"
#include "media/audio/audio_controller.h"
#include "toolkit/save/save_system.h"

REGISTER(FittingAniamtions);
REGISTER(BackgroundHandler);
REGISTER(FittingType);
REGISTER(FittingManager);

constexpr std::string_view kWelcomeLine = "zumclub_33", kPraiseLine = "zumclub_34";

void FittingAniamtions::Init() {
  _skeletonAnimation->Play(_idle, true);
  _inAnimate = false;
}

void FittingAniamtions::SetJoyAnimate() {
  if (_inAnimate) return;
  PlayOneOf(_joys);
  // The spoken line may outlast the animation, so _inAnimate alone would not keep it from starting
  // over itself.
  if (!AudioController::IsSoundPlaying(kPraiseLine, StreamGroup::VOICE))
    AudioController::PlaySound(kPraiseLine, StreamGroup::VOICE);
}

void FittingAniamtions::SetNopeAnimation() {
  if (!_inAnimate) PlayOneOf(_nope);
}

void FittingAniamtions::PlayOneOf(const std::vector<std::string>& animations) {
  _inAnimate = true;
  // Init brings back the looping idle and clears _inAnimate; without it, every later reaction
  // would be dropped.
  _skeletonAnimation->Play(Random::Pick(animations))->completed.Add(this, &FittingAniamtions::Init);
}

void BackgroundHandler::SetBackgroundImage(LocationType locationType) {
  const std::array backdrops{_water, _dance, _sport, _draw};
  // Index 2 gives _sport and _podiums[2]; an index of 4 or more lies past both arrays and leaves
  // both pictures empty.
  const auto club = static_cast<size_t>(locationType);
  _backgroundRender->picture = club < backdrops.size() ? backdrops[club] : nullptr;
  _podiumRender->picture = club < _podiums.size() ? _podiums[club] : nullptr;
}

void FittingManager::OnCreated() {
  const Ref<Node> confirm = _confirmButton->GetNode();
  confirm->Deactivate();
  // The click also hides the button, so that a second tap cannot store the outfit and leave again.
  _confirmButton->clicked.Add(confirm, &Node::Deactivate);
  _confirmButton->clicked.Add(this, &FittingManager::ReturnToScene);
  Tween::After(confirm, _delayForShowConfirmButton, &Node::Activate);
}

void FittingManager::OnFirstFrame() {
  _previousScene = SceneLoader::GetPreviousSceneName();
  // Kept for ReturnToScene, so that the outfit is stored under the same club whose wardrobe was
  // shown.
  _locationType = CharacterTransferInfo::LocationType;
  _backgroundHandler->SetBackgroundImage(_locationType);

  _skeletonAnimationInitializer->Initialize(Character::Avatar);
  _skinController->SetCharacterType(Character::Avatar);
  _skinController->SetSkin(CharacterTransferInfo::SkinVariant);
  _skinController->Reload();
  CreateVariants(*fittingClubs->GetSkinsDataForClubByLocation(_locationType));

  _fittingAniamtions->Init();
  AudioController::PlaySound(kWelcomeLine, StreamGroup::VOICE);
}

void FittingManager::CreateVariants(const SkinsDataForClub& skinsData) {
  CreateButtons(_unsuitableSkins->Instantiate(skinsData.Variants()));
  const auto& events = skinsData.EventSkinVariants();
  const auto current = std::ranges::find(events, EventHolder::GetEvent(), &EventSkinItems::eventType);
  if (current != events.end()) CreateButtons(current->skinVariants);
  // Comes after both rounds of CreateButtons: ItemData takes the list by value, and would not know
  // a button added later.
  _itemData->Init(skinItemButtons);
}

void FittingManager::CreateButtons(const std::vector<SkinItem>& offers) {
  // The categories lead, not the offers: a kind without a category button gets no pieces, and a
  // category without an offer is passed over.
  for (const auto& category : _categoryButtons) {
    const SkinItem* offer = FindSkinItem(offers, category->ItemType());
    if (!offer) continue;
    for (const Ref<Node>& variant : offer->Variants()) {
      if (variant->Get<SkinItemButton>()->ItemType() == _itemType) continue;
      const Ref<Node> button = MakeCopy(variant, _parent);
      skinItemButtons.push_back(button->Get<SkinItemButton>());
      button->Get<Common::ContentItem>()->OnSucceededClick().Add(_fittingAniamtions, &FittingAniamtions::SetJoyAnimate);
      button->Get<ResourceBilling>()->OnPurchaseSucceeded().Add(_fittingAniamtions, &FittingAniamtions::SetJoyAnimate);
    }
  }
}

void FittingManager::ReturnToScene() {
  // The club's whole list is loaded, changed for this one avatar and saved again, so that the
  // others stay in it.
  const auto registry = Game::Scripts::SaveModule::SaveSystem::LocationCharactersSkinsSaveSystem();
  auto avatars = registry.Load(_locationType);
  avatars.ReplaceOrAddSkin(*_skinController->Skin());
  registry.Save(avatars, _locationType);
  // The start-up scene is no scene of the game either: going back to it would leave a black screen for good.
  const bool can_go_back = ParseEnum<Scenes>(_previousScene).value_or(Scenes::None) != Scenes::None;
  // A name that is no member of Scenes counts as None here, and leads to the map.
  SceneLoader::SwitchViaEmpty(can_go_back ? _previousScene : NameOf(Scenes::Map));
}
