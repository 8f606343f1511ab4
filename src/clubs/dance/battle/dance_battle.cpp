/*
 * Plays one round of a colour memory game, passed along by events. The start item runs the
 * countdown, whose OnComplete calls StartPlay; a coroutine shows the drawn colours, then starts
 * the timer and lets presses count. CheckAction or the timer settles the round through ShowResult,
 * which resets everything once the panel has grown. isPlaying bars a second result, and the
 * countdown stays activated until StopPlay releases it, so further taps on the item do not start
 * another round meanwhile.
 */
#include "clubs/dance/battle/dance_battle.h"

#include "clubs/dance/battle/floor_buttons.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "media/audio/audio_controller.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(DanceButtleCountdown);
REGISTER(DanceBattleTimer);
REGISTER(DanceBattleGameController);
REGISTER(DanceBattleGameActivity);

namespace {

constexpr float kFadeSeconds = 0.5f, kNumberSeconds = 1, kColorSeconds = 2, kPanelSeconds = 2;
constexpr int kReward = 5;

}  // namespace

void DanceButtleCountdown::Activate() {
  if (std::exchange(activated, true)) return;
  RestartRoutine(playRoutine, Play());
}

void DanceButtleCountdown::Deactivate() {
  // The routine stops before the reset, or it would go on to show its next number.
  playRoutine.Stop();
  Reload();
  activated = false;
}

void DanceButtleCountdown::Reload() {
  // A fade still running would write alpha again after the reset, so it is killed first.
  Tween::KillAll(canvasGroup);
  canvasGroup->alpha = 0;
  number->SetEnabled(false);
  number->GetNode()->SetLocalScale(0);
}

Routine DanceButtleCountdown::Play() {
  Tween::Fade(canvasGroup, 1, kFadeSeconds).Ease(Ease::Linear);
  co_await Seconds(kFadeSeconds);
  number->SetEnabled(true);
  for (auto picture = numbers.rbegin(); picture != numbers.rend(); ++picture) {
    number->picture = *picture;
    number->GetNode()->SetLocalScale(Vec2(startScale));
    Tween::Scale(number->GetNode(), Vec3(inceaseScale, inceaseScale, 1), kNumberSeconds).Ease(Ease::OutExpo);
    co_await Seconds(kNumberSeconds);
  }
  Tween::Fade(canvasGroup, 0, kFadeSeconds).Ease(Ease::Linear);
  AudioController::PlaySound("sfx_whistle", StreamGroup::FX);
  // Raised as the group begins to fade out, not after it: with three pictures that is 0.5 + 3 x 1
  // = 3.5 seconds from the start.
  OnComplete();
}

// The arrow goes once round, clockwise, while the face fills; the face's filling is what ends the time.
void DanceBattleTimer::StartTimer(float time) {
  // An earlier run is ended first, so that two fills cannot both raise onTimerFinished. The face
  // fills from where it stands, so RestartTimer has to empty it between rounds.
  StopTimer();
  _turn = Tween::RotateLocal(arrow, -360, time).LongWay().Ease(Ease::Linear);
  _fill = filler->FillTo(1, time).Ease(Ease::Linear).Then(this, [this] { onTimerFinished(); });
}

void DanceBattleTimer::StopTimer() {
  _turn.Kill();
  _fill.Kill();
}

void DanceBattleTimer::RestartTimer() {
  // Only puts the face and the arrow back to zero; nothing runs until StartTimer is called.
  StopTimer();
  filler->SetFill(0);
  arrow->SetLocalAngle(0);
}

void DanceBattleGameController::OnEnabled() {
  Listen(timer->onTimerFinished, &DanceBattleGameController::OnTimerFinished);
  Listen(countdown->OnComplete, &DanceBattleGameController::StartPlay);
  // onClick is static, so presses arrive outside a round as well, and CheckAction drops them.
  Listen(FloorButtonController::onClick, &DanceBattleGameController::CheckAction);
}

void DanceBattleGameController::StartCountDown() {
  defaultImage->SetEnabled(false);
  countdown->Activate();
}

void DanceBattleGameController::StopCountDown() { countdown->Deactivate(); }

void DanceBattleGameController::StartPlay() {
  if (std::exchange(isPlaying, true)) return;
  GenerateComposition();
  RestartRoutine(compositionRoutine, PlayComposition());
}

// A sequence of distinct colours of the palette in an order of chance.
void DanceBattleGameController::GenerateComposition() {
  if (colorData.empty()) return;
  // The loop below ends only if there are enough distinct colours to draw. Asking for 5 from a
  // palette of 4 is cut to 4; the ids in the palette must differ for the same reason.
  randomColorsCount = std::clamp(randomColorsCount, 0, static_cast<int>(colorData.size()));
  while (static_cast<int>(targetGeneratedData.size()) < randomColorsCount) {
    const DanceColorData& drawn = Random::Pick(colorData);
    const bool known =
        std::ranges::any_of(targetGeneratedData, [&](const auto& taken) { return taken.id == drawn.id; });
    if (!known) targetGeneratedData.push_back(drawn);
  }
}

Routine DanceBattleGameController::PlayComposition() {
  compositionStarted();
  for (const DanceColorData& shown : targetGeneratedData) {
    imageColored->color = shown.Color();
    co_await Seconds(kColorSeconds);
  }
  if (!isPlaying) co_return;
  timer->Show(true);
  timer->StartTimer(time);
  compositionPlayed();
  // Set last, so presses made while the colours are still being shown are dropped and not judged.
  canCheckTap = true;
}

void DanceBattleGameController::CheckAction(int id) {
  if (!isPlaying || !canCheckTap) return;
  // The first wrong press ends the round. For the ids 4, 1, 2, pressing 4 moves the counter to 1,
  // and pressing 2 next loses, as 1 was due.
  if (id != targetGeneratedData[actionsCounter].Id()) {
    compositionPlayedWrong();
    return OnWrongResult();
  }
  if (++actionsCounter < static_cast<int>(targetGeneratedData.size())) return;
  compositionPlayedSuccessfully();
  OnSuccessResult();
}

void DanceBattleGameController::OnTimerFinished() {
  // ShowResult hides the timer but does not stop it, so it can still run out after a press has
  // settled the round; isPlaying is false by then and the call is ignored.
  if (!std::exchange(isPlaying, false)) return;
  CheckResult();
}

void DanceBattleGameController::CheckResult() {
  if (actionsCounter == static_cast<int>(targetGeneratedData.size())) {
    compositionPlayedSuccessfully();
    return OnSuccessResult();
  }
  compositionPlayedWrong();
  OnWrongResult();
}

void DanceBattleGameController::OnSuccessResult() { ShowResult(winPanel, ActionsTypes::WIN, kReward); }

void DanceBattleGameController::OnWrongResult() { ShowResult(losePanel, ActionsTypes::LOSE, 0); }

void DanceBattleGameController::ShowResult(Ref<Node> panel, ActionsTypes sound, int reward) {
  // Cleared at once, not when the panel has grown. After a win the counter equals the length of
  // the sequence, so another press let through would read past its end.
  isPlaying = false;
  timer->Show(false);
  LocationSounds::PlayActionSound(sound);
  // The reward is paid and the round reset only when the panel has finished growing, 2 seconds
  // later.
  Tween::Scale(panel, 1, kPanelSeconds).Then(this, [this, reward] {
    if (reward > 0) {
      ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
      ResourceViewInteractive::Accrue(reward, ResourceType::Diamonds, GetNode()->Position());
    }
    StopPlay();
    Reload();
  });
}

void DanceBattleGameController::StopPlay() {
  isPlaying = false;
  // From here a tap on the start item can count down again.
  countdown->Release();
  compositionRoutine.Stop();
}

void DanceBattleGameController::Reload() {
  for (const Ref<Node>& panel : {winPanel, losePanel}) {
    Tween::KillAll(panel);
    panel->SetLocalScale(0);
  }
  defaultImage->SetEnabled(true);
  canCheckTap = false;
  imageColored->color = kWhite;
  actionsCounter = 0;
  targetGeneratedData.clear();
  timer->Show(false);
  timer->RestartTimer();
}

void DanceBattleGameActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  isActive = false;  // so that every tap comes here
  LocationSounds::PlayActionSound(ActionsTypes::ITEM_ON);
  gameController->StartCountDown();
}

void DanceBattleGameActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  gameController->StopCountDown();
  // StopPlay must come before Reload: the coroutine walks targetGeneratedData between its waits,
  // and Reload clears that vector.
  gameController->StopPlay();
  gameController->Reload();
}

}  // namespace Location::DanceClub
