// The dance battle on the dance floor: a tap on its start item counts down from three, the screen shows colours one
// after another, and the player presses the floor buttons of those colours in the same order before the timer's arrow
// has gone round. All right pays five diamonds and shows the win panel; a wrong button or the end of the time shows the
// lose panel.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "hub/items/activity.h"
#include "model/actions_types.h"

namespace Location::DanceClub {

// A colour of the palette and the floor button that shows it.
struct DanceColorData {
  RECORD(color, id);

  engine::Color Color() const { return color; }
  int Id() const { return id; }

  engine::Color color;
  int id = 0;
};

// Three numbers that grow one after another, in a fading group, shown from the last to the first.
class DanceButtleCountdown : public Component {
 public:
  AUTHORED(DanceButtleCountdown, Component, numbers, number, canvasGroup, startScale, inceaseScale);

  void Activate();
  void Deactivate();
  void Reload();
  bool Activated() const { return activated; }
  // Lets it count down again, without cutting short the fading of the last number.
  void Release() { activated = false; }

  Event<> OnComplete;

 private:
  void OnCreated() override { Reload(); }
  Routine Play();

  std::vector<Asset<Picture>> numbers;
  Ref<Image> number;
  Ref<AlphaGroup> canvasGroup;
  float startScale = 0.4f, inceaseScale = 1;
  RoutineHandle playRoutine;
  bool activated = false;
};

// A clock face that fills while the answer is awaited, and an arrow that goes once round in that time.
class DanceBattleTimer : public Component {
 public:
  AUTHORED(DanceBattleTimer, Component, timer, filler, arrow);

  void StartTimer(float time);
  void RestartTimer();
  void StopTimer();
  void Show(bool show) { timer->ActivateIf(show); }

  Event<> onTimerFinished;

 private:
  Ref<Node> timer;
  Ref<Image> filler;
  Ref<Node> arrow;
  Tween _fill, _turn;
};

class DanceBattleGameController : public Subscriber {
 public:
  AUTHORED(DanceBattleGameController, Subscriber, winPanel, losePanel, defaultImage, imageColored, countdown, timer,
           colorData, randomColorsCount, time);

  void StartCountDown();
  void StopCountDown();
  void StartPlay();
  void StopPlay();
  void Reload();
  void GenerateComposition();
  void CheckAction(int id);
  void CheckResult();
  void OnTimerFinished();
  void OnSuccessResult();
  void OnWrongResult();

  const std::vector<DanceColorData>& Composition() const { return targetGeneratedData; }

  static inline Event<> compositionStarted, compositionPlayed, compositionPlayedSuccessfully, compositionPlayedWrong;

 private:
  void OnCreated() override { Reload(); }
  void OnEnabled() override;
  Routine PlayComposition();
  // Grows the panel with the sound of the result; when it has grown, pays what is won and makes ready again.
  void ShowResult(Ref<Node> panel, ActionsTypes sound, int reward);

  Ref<Node> winPanel, losePanel;
  Ref<Sprite> defaultImage, imageColored;
  Ref<DanceButtleCountdown> countdown;
  Ref<DanceBattleTimer> timer;
  std::vector<DanceColorData> colorData;
  int randomColorsCount = 3;
  float time = 10;

  std::vector<DanceColorData> targetGeneratedData;
  RoutineHandle compositionRoutine;
  int actionsCounter = 0;
  bool isPlaying = false, canCheckTap = false;
};

// The battle's start item. Every tap sounds; only one while nothing goes on starts a game.
class DanceBattleGameActivity : public StationaryActivity {
 public:
  AUTHORED(DanceBattleGameActivity, StationaryActivity, gameController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<DanceBattleGameController> gameController;
};

}  // namespace Location::DanceClub
