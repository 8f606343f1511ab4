// The pieces that the fitting room does not offer to a doll who wears a certain other piece.
#pragma once

#include "engine/prelude.h"
#include "engine/scene/data_asset.h"
#include "model/location_type.h"

struct UnsuitableSkin {
  RECORD(LocationType, SkinName, Unsuitable);

  ::LocationType LocationType{};
  std::string SkinName;
  std::vector<std::string> Unsuitable;
};

class UnsuitableSkinData : public DataAsset {
 public:
  AUTHORED(UnsuitableSkinData, DataAsset, _unsuitableSkins);

  const std::vector<UnsuitableSkin>& Skins() const { return _unsuitableSkins; }

 private:
  std::vector<UnsuitableSkin> _unsuitableSkins;
};
