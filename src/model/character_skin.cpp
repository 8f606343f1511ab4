/*
 * Builds outfits, looks up their skins and switches them between the two views. The built-in
 * outfits start from a full list of empty slots, in slot order, and fill some by index. Lookups
 * search by slot instead, because the constructor also accepts lists that are partial or in
 * another order. Switching the view rewrites the skin names in place and leaves the slots alone.
 */
#include "model/character_skin.h"

#include <stdexcept>

namespace {

std::vector<SkinSlot> EmptySlots() {
  std::vector<SkinSlot> slots;
  // Body has to stay the last Slot value, or the ones after it get no entry. An entry's index
  // equals its slot's number, which BuiltInAvatar relies on.
  for (int slot = 0; slot <= static_cast<int>(Slot::Body); ++slot) slots.emplace_back(static_cast<Slot>(slot), kNoSkin);
  return slots;
}

CharacterSkin BuiltInAvatar(std::string name, std::string_view hair, std::string_view dress, std::string_view shoes) {
  std::vector<SkinSlot> slots = EmptySlots();
  const auto wear = [&](Slot slot, std::string_view skin) { slots[static_cast<size_t>(slot)].SkinName = skin; };
  // Slots not named here, such as Hat and Glasses, keep kNoSkin. Hair, eyes, lips and head are
  // given in the front view.
  wear(Slot::Hair, hair);
  wear(Slot::Eyes, "front_iris/front_iris_0");
  wear(Slot::Dress, dress);
  wear(Slot::Lips, "front_mouth/front_mouth_0");
  wear(Slot::Shoes, shoes);
  wear(Slot::Head, "front_head/front_brown_head");
  wear(Slot::Body, "body/brown");
  return {0, std::move(name), std::move(slots)};
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so it ends even if the new text contains the old.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

CharacterSkin::CharacterSkin(int id, std::string name, std::vector<SkinSlot> skinSlots)
    : _id(id), _name(std::move(name)), _skinSlots(skinSlots.empty() ? EmptySlots() : std::move(skinSlots)) {}

// The reference points into this outfit, so copy the name if the slots may change while it is in
// use.
const std::string& CharacterSkin::GetSkinNameInSlot(Slot slot) const {
  const auto found = std::ranges::find(_skinSlots, slot, &SkinSlot::Slot);
  if (found == _skinSlots.end()) {
    throw std::out_of_range(fmt::format("the outfit \"{}\" has no slot {}", _name, engine::NameOf(slot)));
  }
  return found->SkinName;
}

std::vector<std::string> CharacterSkin::GetAllSkinNames() const {
  std::vector<std::string> names;
  for (const SkinSlot& slot : _skinSlots) names.push_back(slot.SkinName);
  return names;
}

CharacterSkin& CharacterSkinExtensions::ChangeStandingTo(CharacterSkin& characterSkin, StandingPose standingPose) {
  const bool toFront = standingPose == StandingPose::Front;
  for (SkinSlot& slot : characterSkin.SkinSlots()) {
    // Each folder and the piece itself carry the prefix, so "front_mouth/front_mouth_0" becomes
    // "3_4_mouth/3_4_mouth_0". Names without it, such as "body/brown" and "null", stay as they
    // are, and so does a piece already in that pose.
    ReplaceAll(slot.SkinName, toFront ? THREE_QUARTERS : FRONT, toFront ? FRONT : THREE_QUARTERS);
  }
  return characterSkin;
}

CharacterSkin CharacterSkins::VuvuZedu() {
  return BuiltInAvatar("AquaAvatar", "front_hair/front_hair_aqua/front_hair_0_aqua",
                       "outfits/outfit_aqua/outfit_0_aqua", "shoes/shoes_aqua/shoes_0_aqua");
}

CharacterSkin CharacterSkins::SportClub() {
  return BuiltInAvatar("SportAvatar", "front_hair/front_hair_sport/front_hair_3_sport",
                       "outfits/outfit_sport/outfit_4_sport", "shoes/shoes_sport/shoes_0_sport");
}
