// The stored marks of the club tutorials that other things wait for. Only their existence counts.
#pragma once

#include <string_view>

inline constexpr std::string_view kSportClubTutorialKey = "SpotClubLocationTutorial";  // sic: it is in stored progress
inline constexpr std::string_view kWaterClubTutorialKey = "WaterClubLocationTutorial";
