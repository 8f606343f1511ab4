/*
 * Passes a doll's identity from a club to a room's game and back through the static fields of
 * CharacterTransferInfo. Entry fills them and announces the entry point. On return,
 * FocusOnLastCabinet finds the matching point and keeps it for SetPersonageOnPosition, which puts
 * the same doll there. Entry points also close and reopen themselves as dolls are dragged.
 */
#include "hub/location/entry/entry_point_controller.h"

#include "engine/physics/collider.h"
#include "framework/scenes/character_transfer_info.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scenes_getter.h"
#include "hub/location/club_dolls.h"
#include "hub/location/personage/personage.h"

namespace Location {

REGISTER(EntryPointController);
REGISTER(BackToLocationController);

void EntryPointController::OnCreated() {
  if (location == LocationType::NONE) location = ScenesGetter::GetLocationByScene(SceneLoader::GetCurrentScene());
  // Stays NONE when no Room is found above this node.
  if (nextCabinet == CabinetType::NONE) nextCabinet = Room::Around(GetNode());
}

void EntryPointController::OnEnabled() {
  Listen(PersonageActivity::onStartDrag, [this](Ref<PersonageController> doll) { OpenFor(doll, false); });
  Listen(PersonageActivity::onEndDrag, [this](Ref<PersonageController> doll) { OpenFor(doll, true); });
  Listen(PersonageController::onCharacterHide, [this](Ref<PersonageController> doll) { OpenFor(doll, true); });
}

// The fitting room is shut while a ready-made doll is being carried.
void EntryPointController::OpenFor(Ref<PersonageController> doll, bool open) {
  // Entry points to other rooms, and avatars, are not affected.
  if (ScenesGetter::GetSceneByCabinet(nextCabinet) != Scenes::FittingScene || doll->IsAvatar()) return;
  ShowObjects(open);
  Get<Collider>()->SetEnabled(open);
}

void EntryPointController::ShowObjects(bool show) {
  for (const Ref<Node>& object : objectsToHide) object->ActivateIf(show);
}

void EntryPointController::Entry(Ref<PersonageController> player) {
  ShowObjects(false);
  // CameraMoving forbids swipes on this event.
  onPointEntry();
  CharacterTransferInfo::Character = player->CharacterType();
  CharacterTransferInfo::LocationType = location;
  CharacterTransferInfo::CabinetType = nextCabinet;
  CharacterTransferInfo::AvatarID = player->GetSkinIndex();
  CharacterTransferInfo::SkinVariant = player->SkinsController()->Skin();
  // Raised last, so that listeners find CharacterTransferInfo already filled.
  onEntryPoint(location, nextCabinet, playButtonPosition, player, resourceBilling);
}

void EntryPointController::Exit() {
  // The transfer record is left as Entry wrote it.
  ShowObjects(true);
  outPointEntry();
}

Ref<Node> BackToLocationController::FindBackPosition() const {
  const bool left_from_here =
      NameOf(ScenesGetter::GetSceneByLocation(CharacterTransferInfo::LocationType)) == World::ActiveScene();
  // Without a recorded room, or when the record belongs to another club's scene, the default
  // position is used.
  if (CharacterTransferInfo::CabinetType == CabinetType::NONE || !left_from_here) return _defaultPosition;
  for (const auto& entry : World::FindAll<EntryPointController>()) {
    // If several entry points lead to the same room, the first one found counts. If none does, the
    // result is null, and then neither the camera nor a doll is moved.
    if (entry->nextCabinet == CharacterTransferInfo::CabinetType) return entry->playButtonPosition;
  }
  return nullptr;
}

void BackToLocationController::FocusOnLastCabinet() {
  _backPosition = FindBackPosition();
  if (_backPosition) onBackToCabinet(CharacterTransferInfo::LocationType, _backPosition->Position());
}

void BackToLocationController::SetPersonageOnPosition() {
  // _backPosition is set by FocusOnLastCabinet, so nothing happens here unless that ran first.
  if (CharacterTransferInfo::CabinetType == CabinetType::NONE || !_backPosition) return;
  for (const auto& doll : ClubDolls::Active()) {
    if (doll->CharacterType() != CharacterTransferInfo::Character) continue;
    // Avatars must match by skin index as well as by type, while for other dolls the type is
    // enough. The first match is placed and the search ends.
    if (doll->IsAvatar() && doll->GetSkinIndex() != CharacterTransferInfo::AvatarID) continue;
    return doll->MovementController()->SetOnPosition(_backPosition->Position());
  }
}

}  // namespace Location
