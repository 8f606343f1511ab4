// The clothes page: the winter pieces of the fitting room, for snowflakes. Each entry is a copy of the fitting room's
// own piece under the same id, so a piece bought here is bought there too, and the other way round.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Image;
class ScrollView;
}  // namespace engine

namespace Common {
class ContentItem;
}
namespace GameResources {
class ResourceBilling;
}
namespace CustomComponents {
class UniqueID;
}

namespace Game::WinterEventReception {

class PanelWinterDressItem : public Component {
 public:
  AUTHORED(PanelWinterDressItem, Component, contentItem, resourceBilling, uniqueID, mainImage);

  Ref<Common::ContentItem> ContentItem() const { return contentItem; }
  Ref<GameResources::ResourceBilling> ResourceBilling() const { return resourceBilling; }
  Ref<CustomComponents::UniqueID> UniqueID() const { return uniqueID; }

  // Before the entry is first active: its item works out what it is stored as then.
  void SetCopyWithContentItem(const Ref<Common::ContentItem>& origin);

 private:
  Ref<Common::ContentItem> contentItem;
  Ref<GameResources::ResourceBilling> resourceBilling;
  Ref<CustomComponents::UniqueID> uniqueID;
  Ref<Image> mainImage;
};

class ClothesManager : public Component {
 public:
  AUTHORED(ClothesManager, Component, _entryTemplate, contentItems, parent, scrollRect);

  const std::vector<Ref<PanelWinterDressItem>>& Products() const { return _products; }

  Ref<PanelWinterDressItem> InstantiateDressItem(const Ref<Common::ContentItem>& contentItemOrigin);
  void ShowWithAnimation();
  // How many of the pieces are owned, for analytics.
  int CheckPurchaseItem();
  void ContentItem_OnUnlocked() { CheckPurchaseItem(); }
  // Whether one of its pieces has that id.
  bool Sells(std::string_view id) const;
  // Each piece has an id and a price in snowflakes.
  void CheckAuthoring() override;

 private:
  void OnEnabled() override;
  void OnFirstFrame() override;
  Routine ScrollToTop();

  Ref<PanelWinterDressItem> _entryTemplate;
  std::vector<Ref<Common::ContentItem>> contentItems;
  Ref<Node> parent;
  Ref<ScrollView> scrollRect;
  std::vector<Ref<PanelWinterDressItem>> _products;
};

}  // namespace Game::WinterEventReception
