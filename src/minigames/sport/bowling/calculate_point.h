// The score keeper: it marks each throw, credits the bonuses of earlier frames and fills in the sheets.
#pragma once

#include "minigames/sport/bowling/score_tables.h"

namespace Bowling {

class CalculatePoint : public Component {
 public:
  AUTHORED(CalculatePoint, Component, _mainTable, _uiClickTable);

  void SetGameSettings(int sets, int players, int maxSkittels);
  void SetPointToSet(BowlerType bowlerType, int setID, int points);
  int GetScore(BowlerType bowler) const { return _Bowlers.at(int(bowler)).CalculateTotal(); }
  int CurrentSet() const { return _currentSet; }
  void ShowHitPoints(int hitPoints) { _mainTable->WritePoint(hitPoints); }

 private:
  std::string FirstHitText(Bowler& bowler);
  std::string SecondHitText(Bowler& bowler, bool lastSet);
  // Gives the bonus's name for the log, or nothing when none was due.
  std::string_view CreditEarlierSet(const Bowler& bowler, Set& earlier, int firstHit) const;

  Ref<MainTable> _mainTable;
  std::vector<Ref<UIClickTable>> _uiClickTable;
  std::vector<Bowler> _Bowlers;
  int _currentSet = 0, _sets = 0;
  int _maxCount = 0;  // pins in a rack
};

}  // namespace Bowling
