/*
 * Runs the match as a loop of throws. StartGame sets the arrow sweeping; its stop places the ball
 * and opens the power slider; the force launches the ball; and its return from the pit leads to
 * ThrowCount, which records the throw and starts Settle. Settle passes the turn on when it is over
 * and calls StartGame again. Taps count only while _stopArrow or _canThrow is set, which happens
 * on the player's turn alone.
 */
#include "minigames/sport/bowling/bowling_manager.h"

#include "engine/platform/settings.h"
#include "services/analytics/analytics_manager.h"

namespace Bowling {
namespace {

constexpr char kScreenName[] = "Bowling_tutorial";
constexpr float kCountingSeconds = 1, kSettlingSeconds = 0.5f;
constexpr float kSecondContactVolume = 0.8f;

}  // namespace

REGISTER(BowlingTutorial);
REGISTER(BowlingManager);

void BowlingManager::OnCreated() {
  _game->Deactivate();
  _arrow->ArrowPosition.Add(this, &BowlingManager::SetBallPosition);
  _ballPower->Force.Add(this, &BowlingManager::SetForce);
  _ball->ThrowBall.Add(this, &BowlingManager::HidePowerPanel);
  _ball->FirstContact.Add(this, &BowlingManager::FirstContact);
  _ball->InHole.Add(this, &BowlingManager::ThrowCount);
  _skittleSpawnController->HittedSkittles.Add(this, &BowlingManager::SetPointInTable);
}

void BowlingManager::OnFirstFrame() {
  const std::string key = fmt::format("FirstOpen{}", kScreenName);
  // The screen is logged once for as long as the setting is kept; later starts find the key and
  // leave.
  if (Settings::Has(key)) return;
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, kScreenName);
  Settings::SetInt(key, 1);
}

void BowlingManager::Init() {
  _game->Activate();
  _skittleSpawnController->Init();
  _currentBowler = _firstThrowPlayer ? BowlerType::Player : BowlerType::Opponent;
  // Comes after the spawn controller's Init and before StartGame, so the scoring knows the rack
  // before the first throw.
  _calculatePoint->SetGameSettings(_setCounts, _playerCount, _skittleSpawnController->CountSkittles());
  StartGame();
  _tutorial->Tutorial()->Init();
  AudioController::PlayVoice("zumclub_26");
}

void BowlingManager::StartGame() {
  // Settle still runs on to this call after Finish has ended the match, and the flag keeps another
  // throw from starting.
  if (stoped) return;
  _ball->Hide();
  _bowlingAudioController->ArrowMove();
  _stopArrow = IsPlayersTurn();
  if (!IsPlayersTurn()) _opponent->SetToPosition();
  _arrow->Show(_currentBowler);
  // _set counts from 0, the tables from 1.
  for (const Ref<UIClickTable>& table : _uIClickTables) table->ActiveSet(_currentBowler, _set + 1);
}

void BowlingManager::Check(const Gesture& gesture) {
  if (gesture.over_ui) return;
  // One tap does one thing. Stopping the arrow sets _canThrow through SetBallPosition before Hide
  // returns, so without the else the order of these tests would matter: the other way round, one
  // tap could stop the arrow and throw as well.
  if (std::exchange(_canThrow, false)) {
    _ballPower->Throw();
  } else if (std::exchange(_stopArrow, false)) {
    _arrow->Hide();
  }
}

void BowlingManager::SetBallPosition(float x) {
  _setPointsCount = 0;
  _bowlingAudioController->StopArrow();
  _ballPower->Show();
  _ball->Show(IsPlayersTurn());
  _ball->SetPosition(x);
  if (_tutorial->Tutorial()->IsTutorialActive()) AudioController::PlayVoice("zumclub_27");
  _tutorial->Tutorial()->NextStep(false);
  _canThrow = IsPlayersTurn();
}

void BowlingManager::SetForce(float force) {
  _tutorial->Tutorial()->NextStep(false);
  _ball->SetForce(force);
}

void BowlingManager::HidePowerPanel() {
  _ballPower->Hide();
  _bowlingAudioController->ThrowBall();
}

void BowlingManager::FirstContact() {
  // A throw joins _points only when the ball is back, so an empty list means the bowler's first
  // throw is still rolling.
  _points.empty() ? _bowlingAudioController->FirstContact()
                  : _bowlingAudioController->SecondContact(kSecondContactVolume);
}

void BowlingManager::ThrowCount() {
  _bowlingAudioController->UIPanel();
  // Must come before _setPointsCount is read below: SetBallPosition set it to 0 for this throw.
  _skittleSpawnController->CheckPoints();
  _points.push_back(_setPointsCount);
  _calculatePoint->SetPointToSet(_currentBowler, _set, _setPointsCount);
  CallOut();
  StartRoutine(Settle());
}

// The order of the tests matters. With a rack of 10, throws of 3 and 7 are a spare, and so are 0
// and 10, although the second cleared the rack alone. A first throw of 10 passes both middle tests
// and is a strike, and so is a second 10 in the last frame, where the sum is 20.
void BowlingManager::CallOut() {
  const int rack = _skittleSpawnController->CountSkittles();
  if (_setPointsCount == 0) return _textEffects->ShowFalse(false);
  if (_points.size() == 2 && _points[0] + _points[1] == rack) return _textEffects->ShowSpare(IsPlayersTurn());
  if (_setPointsCount != rack) return _textEffects->ShowSplit(IsPlayersTurn());
  _textEffects->ShowStrike(IsPlayersTurn());
  _skittleSpawnController->ResetSkittles();
  _bowlingAudioController->UIPanel();
}

Routine BowlingManager::Settle() {
  co_await RealSeconds(kCountingSeconds);
  const bool strike = _points.front() == _skittleSpawnController->CountSkittles();
  // With a rack of 10, a first throw of 4 keeps the turn and a first 10 ends it, except in the
  // last frame, where the bowler throws once more.
  if (_points.size() == 2 || (strike && !IsLastSet())) NextBowler();
  co_await RealSeconds(kSettlingSeconds);
  _skittleSpawnController->ResetCount();
  co_await Seconds(_timeBetweenHits);
  StartGame();
}

// The checks use _currentBowler before it changes, so they see the bowler who has just thrown. The
// last frame is tested before _set goes up, and clearing _points makes the next throw a first one.
void BowlingManager::NextBowler() {
  if (!IsPlayersTurn() && IsLastSet()) return Finish();
  if (!IsPlayersTurn()) ++_set;
  _currentBowler = IsPlayersTurn() ? BowlerType::Opponent : BowlerType::Player;
  _skittleSpawnController->ResetSkittles();
  _points.clear();
  _calculatePoint->ShowHitPoints(0);
}

void BowlingManager::Finish() {
  AudioController::Release(StreamGroup::FX);
  _game->Deactivate();
  const int lead = _calculatePoint->GetScore(BowlerType::Player) - _calculatePoint->GetScore(BowlerType::Opponent);
  // A lead of 6 raises IsPlayerWin with true, one of -6 with false; a tie has its own event.
  lead == 0 ? IsDraw() : IsPlayerWin(lead > 0);
  _opponent->StopPlay();
  stoped = true;
}

}  // namespace Bowling
