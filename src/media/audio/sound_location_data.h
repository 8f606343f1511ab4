// The names of the hub's sounds, by the kind of item, place or action and the object's own sound number.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/actions_types.h"
#include "model/activity_type.h"
#include "model/location_type.h"
#include "model/taker_type.h"

class SoundLocationData {
 public:
  // None when there is no such entry; empty for a kind that is meant to be silent.
  using Name = std::optional<std::string>;

  static Name GetActivitySound(ActivityType activityType, int index);
  static Name GetTakerSound(TakerType takerType, int index);
  static Name GeActionSound(ActionsTypes actionType, int index);
  // The soft knock of a club's things that a tap reaches and that have no answer of their own.
  static Name GetTapSound(LocationType club);

  // All of a kind's names, in random order.
  static std::vector<std::string> GetActivitySounds(ActivityType activityType);
  static std::vector<std::string> GetTakerSounds(TakerType takerType);
  static std::vector<std::string> GetActionSounds(ActionsTypes actionType);
};
