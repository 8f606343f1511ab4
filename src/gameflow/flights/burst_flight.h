// The motion that all counters share: icons burst out round one point and then fly to another, one after the other.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"

struct BurstFlight {
  // One icon's part in it.
  struct Leg {
    int share;              // of the amount
    float leaves, arrives;  // seconds into the timeline
  };

  // An amount spread over at most `mostIcons`. The shares add up to it exactly.
  std::vector<Leg> Plan(int count, int mostIcons) const;
  // Puts the icon at `from`, and its moves into the timeline.
  void Fly(const Sequence& timeline, const Leg& leg, Ref<Node> icon, Vec3 from, Vec3 to) const;

  float dropDuration = 0.3f;
  float dropRadius = 1;  // on a canvas, in hundreds of its units
  float delayBetweenItems = 0.1f;
  float pathDuration = 1;
};

// Plays an effect unless that many are playing already.
void PlayUnlessCrowded(std::string_view sound, int crowd);
