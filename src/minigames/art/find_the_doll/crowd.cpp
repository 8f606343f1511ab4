/*
 * Builds the crowd and turns a lift of the finger into a choice of one doll. Spawn copies the
 * template, places it, dresses it with what the data asset draws and sends the head out through
 * AfterEquip; Registered then passes the dolls to the tap handler. A doll's id, her index in the
 * spawn loop, links her outfit, her head and her taps. Dolls must be registered before
 * DollColliderHandler::Init, which arms only handlers it already holds.
 */
#include "minigames/art/find_the_doll/crowd.h"

#include "characters/character_config.h"
#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "hub/dolls/creation/get_random_name.h"
#include "media/audio/audio_controller.h"

namespace ArtClub::FindTheDoll {
namespace {

constexpr float kTapReach = 0.2f;

}  // namespace

REGISTER(DollSkinData);
REGISTER(DollSkinSetter);
REGISTER(GameBorders);
REGISTER(DollClickHandler);
REGISTER(DollColliderHandler);
REGISTER(DollSkinSetterInspector);

const SlotItem& DollSkinData::ItemOf(Slot slot) const {
  const auto found = std::ranges::find(slotItems, slot, &SlotItem::Slot);
  if (found == slotItems.end())
    throw std::out_of_range(fmt::format("no choices for the slot {}", engine::NameOf(slot)));
  return *found;
}

CharacterSkin DollSkinData::GetCharacterSkin(int id) const {
  std::vector<SkinSlot> slots;
  for (const SlotItem& item : slotItems) {
    if (item.Slot == Slot::Body) continue;  // it comes with the head
    if (!item.NeedSlot) {
      slots.emplace_back(item.Slot, kNoSkin);
    } else if (item.Slot == Slot::Hair) {
      // Taken by id, not drawn, so the list needs an entry for every doll: ids 0 to 15 need 16
      // hairs, and at() throws on a shorter list.
      slots.emplace_back(Slot::Hair, item.Skins.at(id));
    } else if (item.Slot == Slot::Head) {
      // One index serves both lists: k = 2 gives the third head and the third body. The body list
      // must be at least as long as the head list, or at() throws.
      const int k = Random::Int(0, static_cast<int>(item.Skins.size()));
      slots.emplace_back(Slot::Head, item.Skins.at(k));
      slots.emplace_back(Slot::Body, ItemOf(Slot::Body).Skins.at(k));
    } else {
      slots.emplace_back(item.Slot, Random::Pick(ItemOf(item.Slot).Skins));
    }
  }
  return CharacterSkin(id, GetRandomName::GetName(), std::move(slots));
}

void DollSkinSetter::OnCreated() {
  if (!_skeleton) _skeleton = FindBelow<Skeleton>();
  _skeletonAnimationInitializer->Initialize(Character::Avatar);
  _skinSetter = std::make_unique<SkinSetter>(
      AnimationSkinHandler(_skeleton), std::make_unique<ResourcesSkinDataProvider>(
                                           CharactersSkeletonDataAssetLoader::GetSkinsCatalog(Character::Avatar)));
}

void DollSkinSetter::OnDestroyed() {
  if (_skinSetter) _skinSetter->ReleaseAllSkins();
}

void DollSkinSetter::EquipNewSkin(CharacterSkin skin) {
  _id = skin.ID();
  _skinSetter->ReleaseAllSkins();
  // The pose comes before the loop, so that whatever it changes in the outfit is both put on and
  // kept in _worn.
  _standing->ChangeStandingTo(_standingPose, skin);
  for (const SkinSlot& slot : skin.SkinSlots()) _skinSetter->SetSkin(slot.SkinName);
  _skinSetter->ApplySkin();
  _worn = std::move(skin);
}

void GameBorders::OnCreated() {
  if (!_instance) _instance = this;
}

Vec3 GameBorders::GetRandomPosition() const { return {Random::Float(_xMin, _xMax), Random::Float(_yMin, _yMax), 0}; }

// Reads the values in the order OnFirstFrame stored them. Before that frame they are all zero, so
// a reset must not come earlier.
void GameBorders::ResetBordersSetting() {
  _xMax = _remembered[0];
  _xMin = _remembered[1];
  _yMax = _remembered[2];
  _yMin = _remembered[3];
}

void DollClickHandler::OnCreated() {
  if (_dollCollider) _dollCollider->SetTrigger(true);
}

int DollClickHandler::ID() const { return _skinSetter->ID(); }

// Selected fires for an unwanted doll too, so listeners tell the two apart by IsActive. The No
// animation also halts her walk, which DollMoving resumes after its wait.
void DollClickHandler::Clicked() {
  if (!_isActive) _dollAnimation->SetAnimate(Animation::No, false);
  Selected(this);
}

void DollClickHandler::Select() {
  _isActive = false;
  AudioController::PlaySound("SFX_ZUM_disappears", StreamGroup::FX);
  AudioController::PlayVoice("ex_pleasure_6");
  _dollAnimation->SetClickAnimation();
}

void DollColliderHandler::OnCreated() { _camera = Camera::Main(); }

void DollColliderHandler::OnFrame() {
  if (!Input::PointerReleased() || !_camera) return;
  const Vec2 point = _camera->ScreenToWorld(Input::Pointer());
  std::vector<Ref<Node>> under;
  for (const CastHit& hit : Physics::CastRay(point, Vec2(0), kTapReach)) under.push_back(hit.node);
  if (under.empty()) return;
  // The first is the one that the child sees in front.
  Picking::FrontFirst(under, *_camera);
  // Only the front node is asked, so anything else with a collider in front of a doll swallows the
  // tap.
  if (const Ref<DollClickHandler> doll = under.front()->Get<DollClickHandler>()) doll->Clicked();
}

void DollColliderHandler::SetDolls(const std::vector<Ref<DollController>>& dolls) {
  for (const Ref<DollController>& doll : dolls) {
    if (const Ref<DollClickHandler> handler = doll->DollClickHandler()) _dollClickHandlers.push_back(handler);
  }
}

void DollColliderHandler::Init(const std::vector<CharacterSkin>& skins) {
  // SetDolls only appends, so handlers of destroyed dolls are dropped here, before ID() is called
  // on them.
  std::erase_if(_dollClickHandlers, [](const Ref<DollClickHandler>& handler) { return !handler; });
  for (const Ref<DollClickHandler>& handler : _dollClickHandlers) {
    if (std::ranges::any_of(skins, [&](const CharacterSkin& skin) { return skin.ID() == handler->ID(); })) {
      handler->Init();
    }
  }
}

void DollSkinSetterInspector::Spawn(int id, Vec3 at) {
  const Ref<DollController> doll = MakeCopy(_doll, _parent);
  doll->GetNode()->SetName(fmt::format("Doll{}", id));
  doll->DollMoving()->SetPointsList(stayPoints);
  doll->GetNode()->SetPosition(at);
  doll->DollSkinSetter()->EquipNewSkin(_dollSkinData->GetCharacterSkin(id));
  // Worn() is filled by EquipNewSkin, so the head is cut from it only afterwards.
  AfterEquip(HeadSkin(doll->DollSkinSetter()->Worn()));
  _dolls.push_back(doll);
}

Ref<Node> DollSkinSetterInspector::Registered() {
  _clickHandler->SetDolls(_dolls);
  return _dolls.empty() ? nullptr : _dolls.front()->GetNode();
}

// Ids start from 0 on each call, so dolls kept from an earlier call would share ids with the new
// ones; RemoveDolls clears them first.
Ref<Node> DollSkinSetterInspector::CreateRandomDolls(int dollsCount) {
  for (int id = 0; id < dollsCount; ++id) Spawn(id, GameBorders::Instance()->GetRandomPosition());
  return Registered();
}

Ref<Node> DollSkinSetterInspector::TutorialInit() {
  for (int id = 0; id < std::ssize(_position); ++id) Spawn(id, _position[id]->Position());
  return Registered();
}

void DollSkinSetterInspector::RemoveDolls() {
  for (const Ref<DollController>& doll : _dolls) {
    if (doll) doll->GetNode()->Destroy();
  }
  _dolls.clear();
}

// The result follows the order of _slotsForHead and leaves out slots the outfit lacks. It keeps
// the doll's id, by which Init finds her again.
CharacterSkin DollSkinSetterInspector::HeadSkin(const CharacterSkin& skin) const {
  std::vector<SkinSlot> head;
  for (const Slot slot : _slotsForHead) {
    const auto found = std::ranges::find(skin.SkinSlots(), slot, &SkinSlot::Slot);
    if (found != skin.SkinSlots().end()) head.push_back(*found);
  }
  return CharacterSkin(skin.ID(), skin.Name(), std::move(head));
}

}  // namespace ArtClub::FindTheDoll
