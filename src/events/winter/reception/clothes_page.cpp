/*
 * Builds the shop entries from the authored content items and pops them in one after another. The
 * first frame makes one copy per item and keeps it in _products; later openings only replay the
 * entrance and scroll back. Ownership is counted on the copies, while the id lookup and the
 * authoring check read the authored list and so work before any copy exists.
 */
#include "events/winter/reception/clothes_page.h"

#include "engine/animation/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "events/winter/progress/analytics.h"
#include "gameflow/content_items/content_item.h"
#include "toolkit/patterns/unique_id.h"

namespace Game::WinterEventReception {

using Infrastructure::Services::WinterEventAnalytics;

REGISTER(PanelWinterDressItem);
REGISTER(ClothesManager);

namespace {

constexpr float kPopSeconds = 0.25f, kPopStagger = 0.05f;

}  // namespace

void PanelWinterDressItem::SetCopyWithContentItem(const Ref<Common::ContentItem>& origin) {
  // An origin without an id or a price leaves the template's own value in the entry.
  if (const auto id = origin->Get<CustomComponents::UniqueID>()) uniqueID->SetId(id->ID());
  if (const auto billing = origin->Get<GameResources::ResourceBilling>()) resourceBilling->SetPrice(billing->Price());
  if (mainImage) mainImage->picture = origin->MainImage();
}

Ref<PanelWinterDressItem> ClothesManager::InstantiateDressItem(const Ref<Common::ContentItem>& contentItemOrigin) {
  const Ref<PanelWinterDressItem> entry = MakeCopy(_entryTemplate, parent);
  // Filled in before Activate, so the item wakes with the origin's id and not the template's.
  entry->SetCopyWithContentItem(contentItemOrigin);
  entry->GetNode()->Activate();
  return entry;
}

void ClothesManager::OnFirstFrame() {
  for (const Ref<Common::ContentItem>& origin : contentItems) {
    const Ref<PanelWinterDressItem> entry = InstantiateDressItem(origin);
    entry->ContentItem()->_onUnlock.Add(this, &ClothesManager::ContentItem_OnUnlocked);
    _products.push_back(entry);
  }
  ShowWithAnimation();
  StartRoutine(ScrollToTop());
}

void ClothesManager::OnEnabled() {
  // With no entries yet there is nothing to replay; OnFirstFrame makes them and runs the first
  // entrance itself.
  if (_products.empty()) return;
  for (const Ref<PanelWinterDressItem>& entry : _products) entry->GetNode()->SetLocalScale(0);
  ShowWithAnimation();
  StartRoutine(ScrollToTop());
}

Routine ClothesManager::ScrollToTop() {
  // The position is set a frame after the entries are made or shown, not in the same one.
  co_await NextFrame();
  if (scrollRect) scrollRect->SetFraction(Vec2(0, 1));
}

void ClothesManager::ShowWithAnimation() {
  for (size_t i = 0; i < _products.size(); ++i) {
    // Zeroed at once because the tween is delayed: the fifth entry waits 4 x 0.05 = 0.2 s and
    // would stand at its old size until then.
    _products[i]->GetNode()->SetLocalScale(0);
    Tween::Scale(_products[i]->GetNode(), 1, kPopSeconds).Delay(float(i) * kPopStagger).Ease(Ease::OutBack);
  }
}

bool ClothesManager::Sells(std::string_view id) const {
  // Looks at the authored items, not _products, so the calendar's CheckAuthoring can ask before
  // this page has had a first frame. Empty slots and items without an id never match.
  return std::ranges::any_of(contentItems, [id](const Ref<Common::ContentItem>& item) {
    const auto unique = item ? item->Get<CustomComponents::UniqueID>() : nullptr;
    return unique && unique->ID() == id;
  });
}

void ClothesManager::CheckAuthoring() {
  for (const Ref<Common::ContentItem>& item : contentItems) {
    const auto unique = item ? item->Get<CustomComponents::UniqueID>() : nullptr;
    // An empty slot fails here as well, which is why the item can be used unchecked below.
    if (!unique || unique->ID().empty()) throw std::runtime_error("a winter piece without an id");
    const auto billing = item->Get<GameResources::ResourceBilling>();
    if (!billing || billing->ResourceType() != ResourceType::Snowflake)
      throw std::runtime_error(fmt::format("the winter piece {} is not sold for snowflakes", unique->ID()));
  }
}

int ClothesManager::CheckPurchaseItem() {
  // Recounts the full total on each unlock instead of adding one. Before the first frame there are
  // no entries and the count is 0.
  const int owned = int(std::ranges::count_if(
      _products, [](const Ref<PanelWinterDressItem>& entry) { return entry->ContentItem()->IsItemBought(); }));
  WinterEventAnalytics::SendPurchasedClothes(owned);
  return owned;
}

}  // namespace Game::WinterEventReception
