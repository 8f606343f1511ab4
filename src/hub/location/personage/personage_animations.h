// The names of the dolls' animations for each kind of item, place and action. A name's place in its list is the index
// that states ask for.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "model/actions_types.h"
#include "model/activity_type.h"
#include "model/taker_type.h"

namespace Location {

using AnimationKind = std::variant<ActivityType, TakerType, ActionsTypes>;

// Only items have seated forms, and those that lack one are used as when standing. What is not listed comes back empty.
struct PersonageAnimations {
  using Names = std::vector<std::string_view>;

  static constexpr std::string_view dragToLeftAnimation = "moveZUM_Lf";
  static constexpr std::string_view dragToRightAnimation = "moveZUM_Rt";
  static constexpr std::string_view dragStayAnimation = "moveZUM_idle";

  static Names Of(AnimationKind kind, PersonagePosition position = PersonagePosition::STAY);
  static std::string_view At(AnimationKind kind, int index, PersonagePosition position = PersonagePosition::STAY);
  static Names Shuffled(AnimationKind kind, PersonagePosition position = PersonagePosition::STAY);
  static Names ShuffledAt(AnimationKind kind, const std::vector<int>& indexes, PersonagePosition position);
};

}  // namespace Location
