/*
 * Records the chosen parts of an ice cream and counts how many agree with those of another.
 */
#include "minigames/water/icecream/ice_cream_data.h"

#include "media/audio/audio_controller.h"

namespace IceCream {

REGISTER(AssemblyPartData);

// A ball's partType matches none of these kinds, so it is ignored here; a ball also needs a place,
// which SetBallsData takes.
void IceCreamData::SetData(const Part& data) {
  if (data->partType == AssemblyPart::CORN) cornData = data;
  if (data->partType == AssemblyPart::TOPPING) toppingData = data;
  if (data->partType == AssemblyPart::SPRINKLE) sprinklelData = data;
}

void IceCreamData::SetBallsData(const Part& data, size_t index) {
  if (index < kBalls) ballData[index] = data;
}

int IceCreamData::Compare(const IceCreamData& rightSide) const {
  const auto same = [](const Part& a, const Part& b) { return a && b && a->id == b->id; };
  int count = same(cornData, rightSide.cornData) + same(toppingData, rightSide.toppingData) +
              same(sprinklelData, rightSide.sprinklelData);
  // Place counts: balls with ids 1, 2, 3 against 2, 1, 3 agree only in the last place and add 1.
  for (size_t i = 0; i < kBalls; ++i) count += same(ballData[i], rightSide.ballData[i]);
  return count;
}

void PlayOnce(std::string_view sound) { AudioController::Play(sound).AllowDuplicate(false).Start(); }

}  // namespace IceCream
