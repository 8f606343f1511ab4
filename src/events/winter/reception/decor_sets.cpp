/*
 * Fills a page with one entry for each decoration of a booster set and turns a finger's movement
 * on an entry into a call to hang it. On its first frame the set copies a template entry, hands
 * the ids to its booster button and pops the entries in. From then on an entry follows the
 * inventory's update event and refreshes its own count.
 */
#include "events/winter/reception/decor_sets.h"

#include "engine/animation/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/winter/reception/decor_gift.h"
#include "events/winter/reception/winter_catalogues.h"

namespace Game::WinterEventReception {

using Infrastructure::Services::GameEventService;
using Infrastructure::Services::InventoryService;

REGISTER(WinterDecor);
REGISTER(WinterDecorSet);

namespace {

constexpr float kPopSeconds = 0.5f, kPopStagger = 0.1f;
constexpr float kNoneHeldAlpha = 0.35f;

}  // namespace

void WinterDecor::Init(const std::string& item, DecorChristmasTreeType decorType) {
  itemId = item;
  decorChristmasTreeType = decorType;
  if (const ItemConfig* config = InventoryService::GetItemConfig(itemId); config && icon) icon->picture = config->Icon;
  // The event tells only of later changes, so the CheckDecor that follows shows what is held
  // already.
  InventoryService::OnUpdateInventory.Add(this, &WinterDecor::UpdateDecor);
  CheckDecor();
}

void WinterDecor::CheckDecor() {
  const int held = InventoryService::GetItemQuantity(itemId);
  if (itemCount) itemCount->text = held >= 1 ? std::to_string(held) : "0";
  // One that is not held is pale, so that a child sees there is none to carry.
  if (icon) icon->color = kWhite.WithAlpha(held >= 1 ? 1 : kNoneHeldAlpha);
}

void WinterDecor::UpdateDecor(const std::string& decorId, int, int) {
  if (decorId == itemId) CheckDecor();
}

void WinterDecor::OnDragBegin(const FingerEvent& finger) {
  _startTouchPosition = finger.press_position;
  OnDrag(finger);
}

void WinterDecor::OnDrag(const FingerEvent& finger) {
  // One drag gives at most one swipe: the flag stays set until OnDragEnd. The distance runs from
  // the press, so 1 pixel is not yet a swipe and 1.5 pixels is.
  if (isDragging) return;
  _endTouchPosition = finger.position;
  if (glm::distance(_startTouchPosition, _endTouchPosition) <= SwipeThreshold) return;
  isDragging = true;
  const ItemConfig* item = InventoryService::GetItemConfig(itemId);
  // An entry that the database does not know has nothing to hang.
  if (item) OnSwipeDecorElement(decorChristmasTreeType, item);
}

void WinterDecor::OnDragEnd(const FingerEvent&) { isDragging = false; }

void WinterDecorSet::OnFirstFrame() {
  const auto& sets = GameEventService::WinterBoosterDatabase().WinterBoosterConfigs;
  // With 3 sets the valid indexes are 0 to 2. Any other leaves the page empty, and
  // OnSpawnCompleted does not fire.
  if (setIndex < 0 || setIndex >= int(sets.size())) {
    Log::Warning("The decoration set {} is not in the booster database", setIndex);
    return;
  }
  std::vector<std::string> ids;
  for (const auto& entry : sets[setIndex].TreeDecor) {
    const Ref<WinterDecor> decor = MakeCopy(_entryTemplate, parent);
    decor->GetNode()->SetName(entry.ItemId);
    decor->GetNode()->Activate();
    decor->GetNode()->SetLocalScale(0);
    decor->Init(entry.ItemId, entry.DecorChristmasTreeType);
    _decors.push_back(decor);
    ids.push_back(entry.ItemId);
  }
  if (winderDecorBooster) winderDecorBooster->Init(ids, setIndex);
  ShowDecorsWithAnimation();
  OnSpawnCompleted(this);
}

void WinterDecorSet::CheckAuthoring() { CheckDecorationSet(setIndex); }

void WinterDecorSet::OnEnabled() {
  // Empty until the first frame has made the entries; a later enabling shrinks them and plays the
  // pop again.
  if (_decors.empty()) return;
  for (const Ref<WinterDecor>& decor : _decors) decor->GetNode()->SetLocalScale(0);
  ShowDecorsWithAnimation();
}

void WinterDecorSet::ShowDecorsWithAnimation() {
  // Entry 0 starts at once and entry 3 after 0.3 s, ending at 0.8 s. OnShown fires when the tweens
  // are set up, not when they end.
  for (size_t i = 0; i < _decors.size(); ++i)
    Tween::Scale(_decors[i]->GetNode(), 1, kPopSeconds).Delay(float(i) * kPopStagger).Ease(Ease::OutBack);
  OnShown();
}

}  // namespace Game::WinterEventReception
