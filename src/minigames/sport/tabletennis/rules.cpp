/*
 * Judges ball contacts by tag and counts them in rules that reset one another. A contact can
 * therefore change the state of several rules before one of them fires.
 */
#include "minigames/sport/tabletennis/rules.h"

#include "media/audio/audio_controller.h"

namespace Tennis {

REGISTER(RuleBase);
REGISTER(TableRule);
REGISTER(RacketRule);
REGISTER(OutOfBoundsRule);

bool RuleBase::Matches(const Node& touched, std::string_view tag) const {
  if (!touched.HasTag(tag)) return false;
  AudioController::PlaySound(_audioClip);
  return true;
}

bool TableRule::Execute(const Node& touched) {
  if (Matches(touched, _tableTag)) {
    ++hitCount;
    // A bounce here breaks the other rule's run of bounces.
    Named<TableRule>(_other).ResetState();
  }
  return hitCount > 1;
}

bool RacketRule::Execute(const Node& touched) {
  if (Matches(touched, _racketTag)) {
    ++_hitCount;
    Named<RacketRule>(_opponentRacket).ResetState();
    _opponentTable->ResetState();
  }
  return _hitCount > 1;
}

bool OutOfBoundsRule::Execute(const Node& touched) {
  if (!Matches(touched, _border)) return false;
  // Set before firing, because PlayerScores reads this flag to award the point.
  SetScoreToOpponent(!WasGoodShot());
  return true;
}

bool OutOfBoundsRule::WasGoodShot() const {
  // A bounce on the player's half is good only if the bot's racket has a counted hit.
  if (_playerTableRule->HitCount() > 0) return _botRacket->HitCount() > 0;
  return _botTableRule->HitCount() > 0 && _playerRacket->HitCount() > 0;
}

}  // namespace Tennis
