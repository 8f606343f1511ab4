// What runs beside the deals: the countdown that ends the game with twenty snowflakes, the finger that shows a card
// to a child who waits, and the three steps of each deal.
#pragma once

#include "engine/ui/slider.h"
#include "events/winter/memory_cards/cards.h"
#include "gameflow/finger/idle_hint.h"
#include "gameflow/missions/mission_base.h"
#include "model/scenes.h"
#include "toolkit/patterns/coroutine_runner.h"
#include "toolkit/pointer/touch_activity.h"

namespace Game::Winter::FindPair {

// Left alone for `timeToHelp` seconds while a deal is in play, the child is shown a card to turn.
class FindPairHelper : public QEL_Tutorials::IdleFingerHint {
 public:
  AUTHORED(FindPairHelper, QEL_Tutorials::IdleFingerHint, cardsManager, cardsSpawner);
  BINDABLE(StartHelp, StopHelp, ResetHelp, HelpClickCard);

  void HelpClickCard();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  // Silent until the first deal is on the table.
  void OnFirstFrame() override { WatchLater(); }
  void Help() override { HelpClickCard(); }

  Ref<CardsManager> cardsManager;
  Ref<CardsSpawner> cardsSpawner;
};

// Counts down over all the deals. At its end the child has twenty snowflakes, whatever she found.
class Timer : public Component {
 public:
  AUTHORED(Timer, Component, timerSlider, timerDuration, singleSoundComponent, warningTimeSound, warningTimeSeconds,
           OnTimerFinished);
  BINDABLE(StartTimer, StopTimer);

  static constexpr int kReward = 20;
  static constexpr float kWarningLead = 5, kLastSeconds = 3;

  void InitTimer(float duration);
  void StartTimer() { _isRunning = true; }
  void StopTimer() { _isRunning = false; }
  void PlayWarningSound();
  void PlayWarningSecondSounds();

  float TimeLeft() const { return _currentTime; }
  Scenes PreviousScene() const { return _previousScene; }

  Event<> OnTimerFinished;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<engine::Slider> timerSlider;
  float timerDuration = 10;
  Ref<ConeGame::SingleSound> singleSoundComponent;
  Asset<engine::Sound> warningTimeSound;
  std::vector<Asset<engine::Sound>> warningTimeSeconds;  // one a second
  bool _warningSoundIsPlayed = false;
  bool _warningSecondsIsPlayed = false;
  float _currentTime = 0;
  bool _isRunning = false;
  Scenes _previousScene = Scenes::Map;
};

// Deals the cards, and ends when they are all shown.
class InitCardMission : public MissionBase {
 public:
  AUTHORED(InitCardMission, MissionBase, cardsSpawner);

 protected:
  void Mission() override;

 private:
  void EndMission();

  Ref<CardsSpawner> cardsSpawner;
};

// Readies the pairs of the new deal.
class InitManagerMission : public MissionBase {
 public:
  AUTHORED(InitManagerMission, MissionBase, cardsManager);

 protected:
  void Mission() override;

 private:
  Ref<CardsManager> cardsManager;
};

// Ends when every pair of the deal is found.
class FindAllPairsMission : public MissionBase {
 public:
  AUTHORED(FindAllPairsMission, MissionBase, cardsManager);

 protected:
  void Mission() override;

 private:
  void EndMission();

  Ref<CardsManager> cardsManager;
};

}  // namespace Game::Winter::FindPair
