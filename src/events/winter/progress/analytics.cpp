/*
 * Turns tutorial steps and winter counts into analytics events. Tutorial messages are logged on
 * every call, while the counts of decorations and clothes are held against numbers in Settings and
 * logged only at the listed milestones.
 */
#include "events/winter/progress/analytics.h"

#include <algorithm>

#include "engine/platform/settings.h"
#include "services/analytics/analytics_manager.h"

namespace Infrastructure::Services {

using QEL::AnalyticsEvents;
using QEL::AnalyticsManager;

void WinterEventAnalytics::SendTutorialMessage(std::string_view message) {
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, message);
}

void WinterEventAnalytics::SendTutorialStepComplete(WinterEventTutorialStep step) {
  AnalyticsManager::Log(TutorialStepAnalyticEvent, NameOf(step));
}

void WinterEventAnalytics::SendSettedTreeDecor() {
  // With 4 stored, this call makes 5, logs it and stores it; the next makes 6, which is no
  // milestone and is only stored.
  const int count = Settings::GetInt(WinterEventTreeDecorSettedEvent) + 1;
  if ((std::ranges::find(SendEventByCountTreeDecor, count) != SendEventByCountTreeDecor.end()))
    AnalyticsManager::Log(WinterEventTreeDecorSettedEvent, std::to_string(count));
  Settings::SetInt(WinterEventTreeDecorSettedEvent, count);
}

void WinterEventAnalytics::SendPurchasedClothes(int purchasedClothCount) {
  // The stored count must be below the new one, so a second call with 3 logs nothing.
  if (Settings::GetInt(WinterEventClothesPurchasedEvent) < purchasedClothCount &&
      (std::ranges::find(SendEventByCountPurchasedClothes, purchasedClothCount) !=
       SendEventByCountPurchasedClothes.end()))
    AnalyticsManager::Log(WinterEventClothesPurchasedEvent, std::to_string(purchasedClothCount));
  Settings::SetInt(WinterEventClothesPurchasedEvent, purchasedClothCount);
}

}  // namespace Infrastructure::Services
