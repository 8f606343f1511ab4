// A bowler's frames, scored by the game's own simple rules: a spare earns a flat rack, a strike the next throw (and
// more only while strikes follow), and the last frame has no third throw.
#pragma once

#include "engine/prelude.h"

namespace Bowling {

NAMED_ENUM(BowlerType, Player, Opponent);

// One frame. "Split" is this game's word for a spare.
struct Set {
  int FirstHit() const { return Points.empty() ? 0 : Points[0]; }
  int SecondHit() const { return Points.size() < 2 ? 0 : Points[1]; }
  int Total() const { return FirstHit() + SecondHit() + AdditionalScore; }
  void SetStrike() { Strike = true; }
  void SetSplit() { Split = true; }
  void SetAdditionalScore(int score) { AdditionalScore += score; }

  int SetIndex = 0;
  std::vector<int> Points;
  int AdditionalScore = 0;
  bool Strike = false, Split = false;  // whether that bonus is still open
};

struct Bowler {
  Bowler(int id, int sets);

  int CalculateTotal() const { return CalculateTotal(int(Sets.size()) - 1); }
  int CalculateTotal(int setsCount) const;  // up to and including that frame
  int CalculateSetScore(int setCount) const { return Sets.at(setCount).Total(); }

  int Id;
  std::vector<Set> Sets;
};

}  // namespace Bowling
