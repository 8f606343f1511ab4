/*
 * Gathers what clashes with the worn skins from the entries for the present club, then strikes
 * those pieces from a copy of the offer.
 */
#include "hub/fitting/unsuitable_skins.h"

#include "framework/scenes/character_transfer_info.h"
#include "hub/dolls/wardrobe/skin_item_button.h"

REGISTER(UnsuitableSkins);

static bool Mentions(const std::string& name, const std::string& part) { return name.find(part) != std::string::npos; }

std::vector<std::string> UnsuitableSkins::CollectClashes() const {
  std::vector<std::string> clashes;
  if (!_unsuitableSkins) return clashes;
  for (const UnsuitableSkin& entry : _unsuitableSkins->Skins()) {
    if (entry.LocationType != CharacterTransferInfo::LocationType) continue;
    for (const std::string& worn : CharacterTransferInfo::SkinVariant->GetAllSkinNames()) {
      // The entry's name must contain the worn one: worn "red" matches an entry "dress/red", but
      // worn "dress/red" does not match an entry "red".
      if (Mentions(entry.SkinName, worn))
        clashes.insert(clashes.end(), entry.Unsuitable.begin(), entry.Unsuitable.end());
    }
  }
  return clashes;
}

std::vector<SkinItem> UnsuitableSkins::Instantiate(std::vector<SkinItem> fittingClubSkins) const {
  // A clash may be listed twice; the second pass just finds nothing more to strike. An offer that
  // loses all its pieces stays in the list, empty.
  for (const std::string& clash : CollectClashes()) {
    for (SkinItem& offer : fittingClubSkins)
      std::erase_if(offer._variants,
                    [&](Ref<Node> piece) { return Mentions(clash, piece->Get<SkinItemButton>()->Skin()); });
  }
  return fittingClubSkins;
}
