// Plays the bowling game.
#pragma once

#include "support/player.h"

// Stops the arrow near `x` and lets the ball go, whenever it is her turn, until the panel opens.
void BowlAGame(Player& player, float x);
