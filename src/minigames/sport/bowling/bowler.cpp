/*
 * Numbers the frames from 0 and sums them inclusively: a setsCount of 2 adds frames 0, 1 and 2.
 */
#include "minigames/sport/bowling/bowler.h"

namespace Bowling {

Bowler::Bowler(int id, int sets) : Id(id) {
  for (int i = 0; i < sets; ++i) Sets.push_back({.SetIndex = i});
}

int Bowler::CalculateTotal(int setsCount) const {
  int total = 0;
  for (int i = 0; i <= setsCount; ++i) total += CalculateSetScore(i);
  return total;
}

}  // namespace Bowling
