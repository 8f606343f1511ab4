// The back key and what lies open: one press closes the topmost thing that can be closed, and what cannot be closed
// keeps the key, and the fingers, from what lies behind it.
#include "support/club_visitor.h"

namespace {

void PressBack(Player& player) {
  player.PressKey("Escape");
  player.Wait(1);
}

TEST(BackKey, ClosesTheSettingsBeforeAskingToQuit) {
  Player player({.scene = "MainMenu"});
  player.Wait(1);
  player.Tap("Menu/Gear");
  player.WaitToSee("Settings/Panel");
  PressBack(player);
  EXPECT_FALSE(player.Sees("Settings/Panel"));
  EXPECT_FALSE(player.Sees("WarningPanel"));
  PressBack(player);
  EXPECT_TRUE(player.Sees("WarningPanel/Panel/Answers/Cancel"));
  PressBack(player);
  EXPECT_FALSE(player.Sees("WarningPanel"));
  EXPECT_EQ(player.Scene(), "MainMenu");
}


}  // namespace
