/*
 * Turns the pins felled by each throw into a mark and totals, and sends these to the main table
 * and the bowler's own sheet. The first throw of a frame also pays the bonuses that earlier frames
 * still wait for, while the second can close its own frame. Working out the mark is what changes
 * the scores, so it has to come before any total is read.
 */
#include "minigames/sport/bowling/calculate_point.h"

namespace Bowling {
namespace {

constexpr char kFalse[] = "-", kStrike[] = "X", kSplit[] = "/";

}  // namespace

REGISTER(CalculatePoint);

void CalculatePoint::SetGameSettings(int sets, int players, int maxSkittels) {
  _sets = sets;
  _maxCount = maxSkittels;
  _Bowlers.clear();
  // Ids run from 0 and match the positions in the list, where a bowler is looked up by the number
  // of her type. One bowler is made even if players is 0.
  for (int id = 0; id < std::max(players, 1); ++id) _Bowlers.emplace_back(id, sets);
}

void CalculatePoint::SetPointToSet(BowlerType bowlerType, int setID, int points) {
  _currentSet = setID;
  Bowler& bowler = _Bowlers.at(int(bowlerType));
  std::vector<int>& throws = bowler.Sets.at(setID).Points;
  throws.push_back(points);
  // Counted after the push, so 1 means that this throw opened the frame.
  const bool firstThrow = throws.size() == 1;
  const std::string mark = firstThrow ? FirstHitText(bowler) : SecondHitText(bowler, setID == _sets - 1);
  _mainTable->WritePoint(mark);

  // A bowler without a sheet still has her throw scored and marked. On a sheet the earlier columns
  // are rewritten first, as a bonus may just have changed them.
  const auto table = std::ranges::find(_uiClickTable, bowlerType, [](const auto& each) { return each->Bowler(); });
  if (table == _uiClickTable.end()) return;
  (*table)->ResetTable(bowler);
  (*table)->WriteToTable(setID, firstThrow, mark, bowler.CalculateTotal(setID), bowler.CalculateTotal());
}

std::string CalculatePoint::FirstHitText(Bowler& bowler) {
  Set& set = bowler.Sets[_currentSet];
  const int hit = set.FirstHit();
  for (Set& earlier : std::span(bowler.Sets).first(_currentSet)) {
    const std::string_view bonus = CreditEarlierSet(bowler, earlier, hit);
    if (!bonus.empty() && bowler.Id == int(BowlerType::Player)) Log::Info("{}", bonus);
  }
  if (hit == 0) return kFalse;
  if (hit != _maxCount) return std::to_string(hit);
  set.SetStrike();
  return kStrike;
}

// Runs of strikes are looked for in the second and third frames, which is right for games of up to four.
std::string_view CalculatePoint::CreditEarlierSet(const Bowler& bowler, Set& earlier, int firstHit) const {
  const auto tookOneThrow = [&](int index) { return bowler.Sets[index].Points.size() == 1; };
  const int distance = _currentSet - earlier.SetIndex;
  // The exchange clears the flag, so this bonus is paid once.
  if (std::exchange(earlier.Split, false)) {
    earlier.SetAdditionalScore(_maxCount);
    return "Split Bonus";
  }
  if (!earlier.Strike) return {};
  const bool strike = firstHit == _maxCount;
  if (strike && distance != 1 && !(distance == 2 && tookOneThrow(1) && tookOneThrow(2))) return {};

  // With a rack of 10, strikes in frames 0, 1 and 2 pay frame 0 twice: 10 at distance 1, which
  // leaves Strike set, and 10 at distance 2, which clears it. A 7 in frame 1 pays 7 and clears it
  // at once.
  earlier.SetAdditionalScore(firstHit);
  earlier.Strike = strike && distance == 1;
  if (!strike) return "Finish Strike Lokey";
  if (distance == 2) return "Second Strike bonus";
  return tookOneThrow(1) ? "First Strike bonus" : "First Strike bonus + ";
}

std::string CalculatePoint::SecondHitText(Bowler& bowler, bool lastSet) {
  Set& set = bowler.Sets[_currentSet];
  const int hit = set.SecondHit();
  // Tested before the remainder, which a 10 followed by 0 would also pass. Otherwise 6 and 3 leave
  // 9 and show "3", while 6 and 4 leave 0 and show the slash.
  if (hit == 0) return kFalse;
  if (set.Total() % _maxCount != 0) return std::to_string(hit);
  if (!lastSet) {
    set.SetSplit();
    return kSplit;
  }
  // No later frame will come to pay the last one, so its bonus is added here.
  set.SetAdditionalScore(_maxCount);
  if (hit != _maxCount) return kSplit;
  // A flag still set here belongs to a strike that was followed by another: this second full rack
  // pays it and clears it.
  for (Set& earlier : std::span(bowler.Sets).first(_currentSet)) {
    if (std::exchange(earlier.Strike, false)) earlier.SetAdditionalScore(_maxCount);
  }
  Log::Info("Final Strike Bonus");
  return kStrike;
}

}  // namespace Bowling
