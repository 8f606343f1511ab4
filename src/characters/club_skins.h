// What each club offers a player-made doll to wear, and how a new one is dressed there. The offers are the templates
// of the buttons that sell them. The asset "characters/wardrobe/clubs" holds all four clubs.
#pragma once

#include "engine/prelude.h"
#include "engine/scene/data_asset.h"
#include "gameflow/seasons/event_holder.h"
#include "model/location_type.h"
#include "model/slot.h"

struct SkinItem {
  RECORD(ItemType, _variants);

  const std::vector<Ref<Node>>& Variants() const { return _variants; }

  ::ItemType ItemType{};
  std::vector<Ref<Node>> _variants;
};

// The first offer of that kind, if there is one.
const SkinItem* FindSkinItem(const std::vector<SkinItem>& items, ItemType itemType);

struct DefaultDollSkin {
  RECORD(ItemType, Skin);

  ::ItemType ItemType{};
  std::string Skin;
};

struct DefaultSkinVariantForCreation {
  RECORD(Skins);

  std::vector<DefaultDollSkin> Skins;  // equipped in this order
};

// Offered only while the event is on.
struct EventSkinItems {
  RECORD(eventType, skinVariants);

  EventValueType eventType{};
  std::vector<SkinItem> skinVariants;
};

class DefaulfSkins : public DataAsset {
 public:
  AUTHORED(DefaulfSkins, DataAsset, Skinvariants);

  std::vector<SkinItem> Skinvariants;
};

class SkinsDataForClub : public DataAsset {
 public:
  AUTHORED(SkinsDataForClub, DataAsset, LocationType, DefaultDollSkin, _defaulfSkins, _skinvariants,
           _eventSkinVariants);

  const std::vector<SkinItem>& Variants() const { return _skinvariants; }
  const std::vector<EventSkinItems>& EventSkinVariants() const { return _eventSkinVariants; }
  // Appends the shared offer of each kind that the club has none of.
  void SetDefaultSkins();

  ::LocationType LocationType{};
  DefaultSkinVariantForCreation DefaultDollSkin;

 private:
  Asset<DefaulfSkins> _defaulfSkins;
  std::vector<SkinItem> _skinvariants;
  std::vector<EventSkinItems> _eventSkinVariants;
};

class LocationSkinSetter : public DataAsset {
 public:
  AUTHORED(LocationSkinSetter, DataAsset, _skinsDataForClub);

  Asset<SkinsDataForClub> GetSkinsDataForClubByLocation(LocationType locationType) const;

 private:
  std::vector<Asset<SkinsDataForClub>> _skinsDataForClub;
};

// Which pieces of one kind go with another kind.
class FitSkinSettings : public DataAsset {
 public:
  AUTHORED(FitSkinSettings, DataAsset, LocationType, Checks);

  struct Settings {
    RECORD(Check, Checked, ValidItems);

    ItemType Check{}, Checked{};
    std::vector<SkinItem> ValidItems;
  };

  ::LocationType LocationType{};
  std::vector<Settings> Checks;
};
