// Shows a doll holding, wearing or riding what she uses, by putting prop skins over her outfit. Which skins belong to
// which kind is authored, in "hub/doll_props"; the item's id picks the variant. One table serves every club.
#pragma once

#include "engine/prelude.h"
#include "model/activity_type.h"
#include "model/taker_type.h"

class SkinController;
namespace engine {
class Skeleton;
}

namespace Location {

struct Prop {
  RECORD(skins, choices, slots);

  std::vector<std::string> skins;    // all are worn
  std::vector<std::string> choices;  // one is worn, by the id; the last serves for higher ones
  std::vector<std::string> slots;    // where the last skin has a variant for each id
};

class PropsTable : public DataAsset {
 public:
  AUTHORED(PropsTable, DataAsset, items, places);

  std::map<ActivityType, Prop> items;
  std::map<TakerType, Prop> places;
};

class PersonagePropsController : public Component {
 public:
  AUTHORED(PersonagePropsController, Component, _doll, _skinController, _table);

  // A kind that has no prop leaves her as she is.
  void SetProps(ActivityType activityType, int index);
  void SetProps(TakerType takerType, int index = 0);
  void RemoveProps();
  ActivityType CurrentKind() const { return _kind; }

  // For a ball that leaves her hands and comes back; without an index, as the variant that left.
  void AttachmentOff(ActivityType activityType, int index);
  void AttachmentOn(ActivityType activityType, int index);
  void AttachmentOn(ActivityType activityType) { AttachmentOn(activityType, _memoriedPropsIndex); }

 private:
  void Put(const Prop& prop, int index);
  void Wear(const std::vector<std::string>& skins);
  void SelectVariant(const Prop& prop, int index);

  Ref<Skeleton> _doll;
  Ref<SkinController> _skinController;
  Asset<PropsTable> _table;

  ActivityType _kind = ActivityType::NONE;
  int _memoriedPropsIndex = 0;
};

}  // namespace Location
