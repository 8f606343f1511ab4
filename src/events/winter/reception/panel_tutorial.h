// The reception's first lesson, once the club's own is done: a finger leads from the tree to the decorations tab,
// onto the tree with a decoration, to a gift booster, to the games tab and into a winter game. Each device is drawn
// once into one of two ways of starting it: forced, which holds the club still and brings the camera to the tree
// first, or free, which only points at the tree. No step shows while the calendar or a gift stands over the club.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Button;
}
namespace Location {
class TouchChecker;
}
namespace QEL_Tutorials {
class Finger;
}
namespace WinterReception {
class Bookmark;
class WinterEventManager;
}  // namespace WinterReception

namespace Game::WinterEventReception {

namespace DailyReward {
class DailyRewardManager;
}
class DraggableDecorManager;
class OpenDecorGift;
class WinderDecorBooster;

class WinterEventPanelTutorial : public Component {
 public:
  AUTHORED(WinterEventPanelTutorial, Component, finger, locationTutorialPrefsKey, touchChecker, winterEventManager,
           draggableDecorManager, bookmarks, minigamesButtons, tapTreePoint, decorBoosterButtons, calendar, gift);

  using StepDelegate = void (WinterEventPanelTutorial::*)();

  static constexpr std::string_view WinterPanelTutorialKey = "WinterPanelTutorial";
  static constexpr std::string_view FiftyFiftyResultKey = "FiftyFiftyResult";
  static constexpr std::string_view SentForcedKey = "SentAnalyticsRorcedFirstOpenTree";
  static constexpr std::string_view SentNoForcedKey = "SentAnalyticsNoForcedFirstOpenTree";
  static constexpr float kFingerBelowTab = 0.3f;

  void StartTutorial();
  // Whether this device has the forced way, drawn the first time it is asked.
  static bool GetResult();
  void NextStep(StepDelegate step, float delayBefore, float delayAfter);

  void BlockAllAndShowTree();
  void TapToTree();
  void TapToDecorCategory();
  void TapToDecorBooster();
  void TapToGamesCategory();
  void TapToGame();

  void PanelIsOpened();
  void CompleteTapToDecorCategory();
  void DraggableDecorManagerOnOnPlacedCorrectly();
  void CompleteTapDecorBooster();
  void CompleteTapToGamesCategory();
  void OnOnButtonClick();

  void HideFinger();
  void InvokeNextStep();
  void CompleteTutorialStep() { InvokeNextStep(); }

  bool IsStarted() const { return _tutorialIsStarted; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  Routine RunStep(float delayBefore, float delayAfter);
  void PointAt(Vec3 world);
  void Unlisten();
  // The calendar or a gift ball over the club, which hides whatever a finger would show.
  bool IsCovered() const;
  void KeepFingerOffCovers();

  Ref<QEL_Tutorials::Finger> finger;
  std::string locationTutorialPrefsKey;
  Ref<Location::TouchChecker> touchChecker;
  Ref<WinterReception::WinterEventManager> winterEventManager;
  Ref<Game::WinterEventReception::DraggableDecorManager> draggableDecorManager;
  std::vector<Ref<WinterReception::Bookmark>> bookmarks;  // the games first, the decorations last
  std::vector<Ref<Button>> minigamesButtons;
  Ref<Node> tapTreePoint;
  std::vector<Ref<WinderDecorBooster>> decorBoosterButtons;
  Ref<DailyReward::DailyRewardManager> calendar;  // no step is shown through its window
  Ref<OpenDecorGift> gift;                        // nor through a gift ball

  bool _isCanStartTutorial = false, _tutorialIsStarted = false, _hasTappedBooster = false;
  bool _showsTree = false;  // the finger shows the tree, which nothing of the club may stand in front of
  StepDelegate _tutorStep = nullptr, _nextTutorStep = nullptr;
  std::optional<Vec3> _pointedAt;  // where the finger of the step shown points, while it does
  RoutineHandle _stepRoutine;
};

}  // namespace Game::WinterEventReception
