/*
 * Asks two event initializers, one with a season that crosses the new year and one within a single
 * year, for their event on the days at and around their limits.
 */
#include "gameflow/seasons/event_holder.h"
#include "support/support.h"

namespace {

TEST(EventInitializer, ItsEventRunsOnTheDaysOfItsSeasonEvenOverTheNewYear) {
  LoadTestScene(
      R"([{node: Winter, EventInitializer: {currentEvent: WinterEvent, firstDay: {month: 12, day: 1}, lastDay: {month: 1, day: 31}}},
    {node: Spring, EventInitializer: {currentEvent: WinterEvent, firstDay: {month: 3, day: 10}, lastDay: {month: 4, day: 2}}}])");
  const auto winter = World::FindNode("Winter")->Get<EventInitializer>();
  const auto spring = World::FindNode("Spring")->Get<EventInitializer>();
  // First and last day both belong to the season: 12-1 and 1-31 are winter, 11-30 and 2-1 are not.
  // Winter's first day comes after its last in the calendar, so a plain "first <= date <= last"
  // would hold on no day.
  const struct {
    int month, day;
    bool in_winter, in_spring;
  } kDays[] = {{12, 1, true, false}, {12, 31, true, false},  {1, 1, true, false},  {1, 31, true, false},
               {2, 1, false, false}, {11, 30, false, false}, {3, 9, false, false}, {3, 10, false, true},
               {4, 2, false, true},  {4, 3, false, false},   {6, 1, false, false}};
  for (const auto& [month, day, in_winter, in_spring] : kDays) {
    const CalendarFields date{.year = 2026, .month = month, .day = day, .hour = 12};
    EXPECT_EQ(winter->EventOn(date), in_winter ? EventValueType::WinterEvent : EventValueType::NoEvent)
        << month << "-" << day;
    EXPECT_EQ(spring->EventOn(date), in_spring ? EventValueType::WinterEvent : EventValueType::NoEvent)
        << month << "-" << day;
  }
  // The event outlives the scene, so it is put back here.
  EventHolder::SetEvent(EventValueType::NoEvent);
}

}  // namespace
