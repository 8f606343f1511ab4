// Winter comes with the device's calendar: from the first of December to the last of January, however the game is
// started, and the testers' menu can switch it for the run.
#include "support/player.h"

namespace {

TEST(Seasons, WinterRunsFromDecemberToJanuaryByTheDeviceDateAndAStartStraightIntoAScene) {
  const struct {
    const char* date;
    bool winter;
  } kDays[] = {{"2026-11-30T23:59:00", false},
               {"2026-12-01T00:01:00", true},
               {"2027-01-31T23:00:00", true},
               {"2027-02-01T00:01:00", false},
               {"2026-06-01T12:00:00", false}};
  for (const auto& [date, winter] : kDays) {
    Player player({.scene = "Map", .settings = {{"MapTutorial", 1}}, .arguments = {"--date", date}});
    player.Until("Map");
    player.Wait(0.5);
    EXPECT_EQ(player.Sees("Snowman"), winter) << date;
  }
}

}  // namespace
