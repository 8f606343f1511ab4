/*
 * Finds offers by kind and clubs by location, and fills the gaps in a club's offers from the
 * shared set.
 */
#include "characters/club_skins.h"

REGISTER(DefaulfSkins);
REGISTER(SkinsDataForClub);
REGISTER(LocationSkinSetter);
REGISTER(FitSkinSettings);

const SkinItem* FindSkinItem(const std::vector<SkinItem>& items, ItemType itemType) {
  const auto item = std::ranges::find(items, itemType, &SkinItem::ItemType);
  // The pointer leads into the caller's vector and holds only until that vector changes.
  return item == items.end() ? nullptr : &*item;
}

void SkinsDataForClub::SetDefaultSkins() {
  if (!_defaulfSkins) return;
  for (const SkinItem& shared : _defaulfSkins->Skinvariants) {
    // The check also sees what this loop has appended, so of two shared offers of one kind only
    // the first is taken, and a second call adds nothing.
    if (!FindSkinItem(_skinvariants, shared.ItemType)) _skinvariants.push_back(shared);
  }
}

Asset<SkinsDataForClub> LocationSkinSetter::GetSkinsDataForClubByLocation(LocationType locationType) const {
  const auto club = std::ranges::find(_skinsDataForClub, locationType, &SkinsDataForClub::LocationType);
  return club == _skinsDataForClub.end() ? nullptr : *club;
}
