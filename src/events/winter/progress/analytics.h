// What the reception tells analytics: the steps of its lesson, and how many decorations and winter clothes a player
// has come to. Each milestone is told once on a device.
#pragma once

#include <array>
#include <string_view>

#include "engine/prelude.h"

namespace Infrastructure::Services {

NAMED_ENUM(WinterEventTutorialStep, Step_1, Step_2, Step_3, Step_4, Step_5);

class WinterEventAnalytics {
 public:
  static constexpr std::string_view TutorialStepAnalyticEvent = "WinterEventPanelTutorial";
  // Each is also the key of its counter.
  static constexpr std::string_view WinterEventTreeDecorSettedEvent = "WinterEventTreeDecorSetted";
  static constexpr std::string_view WinterEventClothesPurchasedEvent = "WinterEventClothesPurchased";
  static constexpr std::array SendEventByCountTreeDecor{1, 5, 10};
  static constexpr std::array SendEventByCountPurchasedClothes{1, 3, 6};

  static void SendTutorialMessage(std::string_view message);
  static void SendTutorialStepComplete(WinterEventTutorialStep step);
  // Once for each decoration hung on the tree.
  static void SendSettedTreeDecor();
  // With how many winter clothes the player owns now.
  static void SendPurchasedClothes(int purchasedClothCount);
};

}  // namespace Infrastructure::Services
