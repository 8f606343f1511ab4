// The finger of the lessons, which shows a child what to tap or where to drag.
#pragma once

#include "support/player.h"

inline constexpr char kFinger[] = "FingerSkeleton";

// Watches the finger for a moment, and does as it does: a tap, or a drag from where it jumps back to.
void FollowTheFinger(Player& player, int taps = 1);
