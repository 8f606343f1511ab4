// Keeps from the doll in the fitting room the pieces that clash with what she wears.
#pragma once

#include "characters/club_skins.h"
#include "characters/unsuitable_skin_data.h"

class UnsuitableSkins : public Component {
 public:
  AUTHORED(UnsuitableSkins, Component, _unsuitableSkins);

  // The offer without what clashes with the outfit in the transfer record. Names match by containing one another.
  std::vector<SkinItem> Instantiate(std::vector<SkinItem> fittingClubSkins) const;

 private:
  std::vector<std::string> CollectClashes() const;

  Asset<UnsuitableSkinData> _unsuitableSkins;
};
