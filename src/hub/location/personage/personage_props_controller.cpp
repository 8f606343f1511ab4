/*
 * Dresses a doll for an item or a place by looking up its type in a table. The prop's skins go on
 * as one set, and then the index selects a variant in each of its slots. A type with no entry
 * leaves what she wears as it is.
 */
#include "hub/location/personage/personage_props_controller.h"

#include "characters/skin_controller.h"
#include "engine/animation/skeleton/skeleton.h"
#include "hub/location/personage/personage_movement_controller.h"

namespace Location {

REGISTER(PropsTable);
REGISTER(PersonagePropsController);

void PersonagePropsController::SetProps(ActivityType activityType, int index) {
  _kind = activityType;
  if (_table->items.contains(activityType)) Put(_table->items.at(activityType), index);
}

void PersonagePropsController::SetProps(TakerType takerType, int index) {
  if (_table->places.contains(takerType)) Put(_table->places.at(takerType), index);
}

void PersonagePropsController::RemoveProps() {
  _kind = ActivityType::NONE;
  Wear({});
}

void PersonagePropsController::Put(const Prop& prop, int index) {
  std::vector<std::string> skins = prop.skins;
  // An index out of range takes the nearest choice: of three, 7 gives the last and -1 the first.
  if (!prop.choices.empty()) skins.push_back(prop.choices[Clamp(index, 0, static_cast<int>(prop.choices.size()) - 1)]);
  Wear(skins);
  SelectVariant(prop, index);
}

void PersonagePropsController::Wear(const std::vector<std::string>& skins) {
  _skinController->ApplySkin(skins);
  // Every change of skins comes through here, so a doll facing right has her flip applied again
  // after it.
  if (Get<PersonageMovementController>()->Direction() == 1) _skinController->Flip();
}

void PersonagePropsController::SelectVariant(const Prop& prop, int index) {
  const SkeletonData& data = *_doll->GetData();
  for (const std::string& slot : prop.slots) {
    // Variants come from the last fixed skin, so a prop with slots must name at least one. Here an
    // index out of range leaves the slot alone.
    const Skin::Attachments variants = data.FindSkin(prop.skins.back())->InSlot(*data.GetRig().FindSlot(slot));
    if (index >= 0 && index < std::ssize(variants)) _doll->SetAttachment(slot, variants[index]->name);
  }
}

void PersonagePropsController::AttachmentOff(ActivityType activityType, int index) {
  _memoriedPropsIndex = index;
  if (!_table->items.contains(activityType)) return;
  for (const std::string& slot : _table->items.at(activityType).slots) _doll->SetAttachment(slot, "");
}

void PersonagePropsController::AttachmentOn(ActivityType activityType, int index) {
  if (_table->items.contains(activityType)) SelectVariant(_table->items.at(activityType), index);
}

}  // namespace Location
