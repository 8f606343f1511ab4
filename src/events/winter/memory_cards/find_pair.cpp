/*
 * Drives the finger hint, the countdown and the mission steps of a pair-finding card game. The
 * hint and two of the missions react to the spawner's OnSpawnCompleted and the manager's
 * OnAllFindPairs, while the third mission ends within its own call. The timer runs apart from
 * them, frame by frame; at zero it raises OnTimerFinished, adds the reward and opens the win panel
 * without asking about pairs.
 */
#include "events/winter/memory_cards/find_pair.h"

#include "events/winter/hooks/back_button.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/flights/seen_places.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"

namespace Game::Winter::FindPair {

REGISTER(FindPairHelper);
REGISTER(Timer);
REGISTER(InitCardMission);
REGISTER(InitManagerMission);
REGISTER(FindAllPairsMission);

void FindPairHelper::OnEnabled() {
  if (cardsSpawner) cardsSpawner->OnSpawnCompleted.Add(this, &FindPairHelper::StartHelp);
  if (cardsManager) cardsManager->OnAllFindPairs.Add(this, &FindPairHelper::StopHelp);
}

void FindPairHelper::OnDisabled() {
  if (cardsSpawner) cardsSpawner->OnSpawnCompleted.Remove(this);
  if (cardsManager) cardsManager->OnAllFindPairs.Remove(this);
  if (finger) finger->Hide();
}

// The first card still in play. Between a deal's last pair and the next deal there is none, and nothing shows.
void FindPairHelper::HelpClickCard() {
  Ref<Card> target;
  if (cardsSpawner) {
    for (const Ref<Card>& card : cardsSpawner->Cards()) {
      if (card && card->Interactable()) {
        target = card;
        break;
      }
    }
  }
  if (!target) {
    if (finger) finger->Hide();
    return;
  }
  const Ref<QEL_Tutorials::Finger> shown = TheFinger();
  if (!shown) return;
  // Placed, animated and aimed before Show, so that the finger does not first appear at its former
  // card.
  shown->GetNode()->SetPosition(WorldPlaceOf(target->GetNode()));
  shown->SetAnimation(FingerAnimations::Tap, FingerAnimations::None, true);
  shown->Aim({target->GetNode()});
  shown->Show();
}

void Timer::OnFirstFrame() {
  InitTimer(timerDuration);
  // Must follow InitTimer, which leaves the timer stopped.
  _isRunning = true;
  _previousScene = PreviousSceneOrMap();
}

void Timer::InitTimer(float duration) {
  timerDuration = duration;
  _currentTime = duration;
  if (timerSlider) {
    timerSlider->max = duration;
    timerSlider->SetValueSilently(duration);
  }
  _isRunning = false;
}

void Timer::OnFrame() {
  if (!_isRunning) return;
  _currentTime -= engine::Clock::Delta();
  if (timerSlider) timerSlider->SetValueSilently(std::max(_currentTime, 0.f));
  // A warning clip of 2 seconds starts with 7 left, so it is over when 5 remain; without a clip
  // the threshold is 5.
  const float warningAt = (warningTimeSound ? warningTimeSound->Length() : 0) + kWarningLead;
  if (!_warningSoundIsPlayed && _currentTime <= warningAt) PlayWarningSound();
  if (!_warningSecondsIsPlayed && _currentTime <= kLastSeconds) PlayWarningSecondSounds();
  if (_currentTime > 0) return;
  // Cleared before the event and the reward, so that the next frame returns early and the reward
  // is not added again.
  _isRunning = false;
  _currentTime = 0;
  OnTimerFinished();
  ResourceSystem::GetResource(ResourceType::Snowflake)->Add(kReward);
  WinPanelFactory::CreateEventWinPanel<WinterEvent>(ResourceType::Snowflake, _previousScene, kReward);
}

void Timer::PlayWarningSound() {
  _warningSoundIsPlayed = true;
  if (singleSoundComponent && warningTimeSound) singleSoundComponent->PlaySound(warningTimeSound);
}

// Each clip starts a second after the one before, whatever their lengths.
void Timer::PlayWarningSecondSounds() {
  _warningSecondsIsPlayed = true;
  std::vector<float> gaps;
  for (size_t i = 0; i < warningTimeSeconds.size(); ++i) {
    // A clip of 0.4 seconds gives the next one a gap of 0.6, a clip of a second or more a gap of
    // 0. A missing clip counts as a full second.
    const float before = i == 0 || !warningTimeSeconds[i - 1] ? 1 : warningTimeSeconds[i - 1]->Length();
    gaps.push_back(i == 0 ? 0 : std::max(0.f, 1 - before));
  }
  if (!warningTimeSeconds.empty())
    AudioController::PlaySound(warningTimeSeconds, StreamGroup::FX, std::move(gaps), 0.8f, false);
}

void InitCardMission::Mission() {
  // Subscribed before Init, so that a completion raised inside Init would still be heard.
  cardsSpawner->OnSpawnCompleted.Add(this, &InitCardMission::EndMission);
  cardsSpawner->Init();
}

void InitCardMission::EndMission() {
  cardsSpawner->OnSpawnCompleted.Remove(this);
  End();
}

void InitManagerMission::Mission() {
  cardsManager->Init();
  End();
}

void FindAllPairsMission::Mission() { cardsManager->OnAllFindPairs.Add(this, &FindAllPairsMission::EndMission); }

void FindAllPairsMission::EndMission() {
  // The event is raised for each deal, so a subscription left in place would end this mission
  // again later.
  cardsManager->OnAllFindPairs.Remove(this);
  End();
}

}  // namespace Game::Winter::FindPair
