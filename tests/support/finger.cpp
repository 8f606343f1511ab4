/*
 * Watches the pointer frame by frame, then replays its gesture as one drag or some taps.
 */
#include "support/finger.h"

void FollowTheFinger(Player& player, int taps) {
  player.WaitToSee(kFinger);
  engine::Vec2 last = player.PointOf(kFinger), from = last, to = last;
  for (int frame = 0; frame < 100 && player.Sees(kFinger); ++frame) {
    const engine::Vec2 now = player.PointOf(kFinger);
    // The longest jump between two looks is taken backwards: from x 700 back to 300 means a drag
    // from 300 to 700.
    if (glm::distance(now, last) > glm::distance(from, to)) from = now, to = last;
    last = now;
    player.Wait(1.0 / 60);
  }
  if (glm::distance(from, to) > 60) return player.Drag(from, to);
  for (int tap = 0; tap < taps; ++tap) player.Tap(last);
}
