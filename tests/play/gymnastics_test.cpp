/*
 * Plays one round by touch: a drag dropped in the wrong place, a target left to pass, then a loop
 * that answers whatever the screen offers until the win panel shows.
 */
#include "support/player.h"

namespace {

TEST(Gymnastics, ThreeApparatusFillTheSliderAndPayThirty) {
  Player player({.scene = "Gymnastics"});
  player.WaitToSee("Finger");
  const engine::Vec2 shelf = player.PointOf("MovableItem");
  player.Drag("MovableItem", {1279, 719});
  player.Wait(1.2);
  EXPECT_LT(glm::distance(player.PointOf("MovableItem"), shelf), 1) << "dropped beside her, it goes back";

  player.Drag("MovableItem", "Doll/Hands");
  player.Wait(7);
  EXPECT_EQ(player.Find("Slider")["_value"].Float(), 0) << "a missed target costs only time";

  // Starts at one for the apparatus already dragged to her hands above; the loop adds the other
  // two.
  int apparatus = 1;
  // Each poll makes at most one move, so the order of taps and drags need not be known.
  player.WaitFor(
      "the panel",
      [&] {
        if (player.Sees("MovableItem")) {
          player.Wait(0.6);
          player.Drag("MovableItem", "Doll/Hands");
          ++apparatus;
        } else if (player.Sees("Ready")) {
          player.Tap("ClickItem");
        } else if (player.Sees("DragItem")) {
          player.Drag("StartDragPoint", "Goal");
        }
        return player.Sees("GymnasticsWinPanel");
      },
      90);
  EXPECT_EQ(apparatus, 3);
  EXPECT_EQ(player.Setting("ResourceCount-Diamonds"), 130);
  for (const char* hint : {"Gymnastics_Offer", "Gymnastics_Tap", "Gymnastics_Drag"})
    EXPECT_EQ(player.Setting(hint), 1) << hint;
}

}  // namespace
