/*
 * Writes marks and totals into the columns of a bowler's sheet, and folds or unfolds it by tap or
 * by turn. Both ways go through ShowScore, which keeps the stored state, the animation flag and
 * the listeners of InShow in step.
 */
#include "minigames/sport/bowling/score_tables.h"

namespace Bowling {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr int kLeastRewrittenScore = 2;

}  // namespace

REGISTER(MainTable);
REGISTER(UIClickTable);

void SetSettings::SetCoulumSprite(Asset<Picture> sprite) {
  Colum->picture = std::move(sprite);
  ApplySetColor(kGreen);
}

void UIClickTable::OnClick(const FingerEvent&) {
  ShowScore(!_inShowSate);
  _audioController->UIButton();
}

void UIClickTable::ShowScore(bool active) {
  _inShowSate = active;
  _score->ActivateIf(!active);
  _animator->SetFlag("Show", active);
  InShow(active);
}

void UIClickTable::ActiveSet(BowlerType bowlerType, int set) {
  for (SetSettings& column : _setsText) {
    column.SetCoulumSprite(_inactiveSetSprite);
    // Has to follow the sprite, which turns the total green. Only the active column, set again
    // below, ends up green.
    column.ApplySetColor(kWhite);
  }
  ShowScore(bowlerType == _bowler);
  if (bowlerType == _bowler) _setsText.at(set - 1).SetCoulumSprite(_activeSetSprite);
}

void UIClickTable::ResetTable(const Bowling::Bowler& bowler) {
  for (const Set& set : bowler.Sets) {
    // A frame whose own total is 0 or 1 keeps the text it has.
    if (set.Total() < kLeastRewrittenScore) continue;
    _setsText.at(set.SetIndex).Total->text = std::to_string(bowler.CalculateTotal(set.SetIndex));
  }
}

void UIClickTable::WriteToTable(int set, bool firstThrow, std::string score, int totalInSet, int total) {
  SetSettings& column = _setsText.at(set);
  firstThrow ? column.SetFirstThrow(std::move(score)) : column.SetSecondThrow(std::move(score));
  column.Total->text = std::to_string(totalInSet);
  _allScore->text = std::to_string(total);
}

}  // namespace Bowling
