// Find the doll: a crowd strolls through a park wider than the screen, the panel shows five heads, and the child
// slides the view and taps those dolls before the clock runs out. Each one found has her photo taken. On a first visit
// one doll of a small crowd is shown with a finger, and the full game follows at once, on the same clock.
#pragma once

#include "engine/prelude.h"
#include "gameflow/finger/finger_tutorial.h"
#include "minigames/art/find_the_doll/crowd.h"
#include "minigames/art/find_the_doll/photo_camera.h"

namespace engine {
class Image;
class Label;
class Particles;
class UiSkeleton;
}  // namespace engine

class BackgroundSound;
class Countdown;
class ISkinSetter;
class PanelMover;
class SkeletonGraphicInitializer;

namespace ArtClub::FindTheDoll {

// One slot of the panel: a wanted doll's head.
class UIHead : public Component {
 public:
  AUTHORED(UIHead, Component, _skeletonGraphicInitializer, _skeletonGraphic, _findedImage, _showHeadParticle);

  void SetHead(const CharacterSkin& skin);
  void Finded();
  void ResetState();
  int ID() const { return _characterSkin.ID(); }
  bool IsFinded() const;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ref<SkeletonGraphicInitializer> _skeletonGraphicInitializer;
  Ref<UiSkeleton> _skeletonGraphic;
  Ref<Image> _findedImage;
  Ref<Particles> _showHeadParticle;

  std::unique_ptr<ISkinSetter> _skinSetter;
  CharacterSkin _characterSkin;
};

class TaskDollHeadPanel : public Component {
 public:
  AUTHORED(TaskDollHeadPanel, Component, _panelMover, _parent, _head, _content, _sound);

  void CreateHeads(int count);
  void ShowHeads(const std::vector<CharacterSkin>& heads) { StartRoutine(Showing(heads)); }
  void Init(const std::vector<CharacterSkin>& heads) { ShowHeads(heads); }
  void OnClicked(const Ref<DollClickHandler>& doll);
  void ResetState();
  int HeadCount() const { return static_cast<int>(_heads.size()); }

  Event<> ActivateTimer;  // every head is shown
  Event<> Complete;       // every head is found

 private:
  Routine Showing(std::vector<CharacterSkin> heads);

  Ref<PanelMover> _panelMover;
  Ref<Node> _parent;
  Ref<UIHead> _head;
  Ref<UICamaraContent> _content;
  Ref<FindTheDollSoundHandler> _sound;

  std::vector<Ref<UIHead>> _heads;
};

class SearchTimer : public Component {
 public:
  AUTHORED(SearchTimer, Component, _timerText, _gameStartTime, _startTimerSound);

  void Init();
  void StopTimer() { _ticking.Stop(); }
  float TimeLeft() const { return _time; }

  Event<> TimeOff;

 private:
  void OnFirstFrame() override;
  Routine Ticking();
  void UpdateSecond();
  void Display(float time);

  Ref<Label> _timerText;
  float _gameStartTime = 90;
  float _startTimerSound = 10;  // from here down the clock is red

  bool _isActive = false, _isRedZone = false;
  float _time = 0;
  RoutineHandle _ticking;
};

class FindTheDollController : public Component {
 public:
  AUTHORED(FindTheDollController, Component, _dolls, _headPanels, _searchTimer, _colliderHandler,
           _gameCameraHendlerContent, _countdown, _cameraMoving, _backgroundSound);

  static constexpr std::string_view _tutorialKey = "FindTheDollTutorial";
  static constexpr int kHeads = 5;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Init();
  void SetSettingHead(CharacterSkin headSkin);
  void ShowMission();
  void ActivateTimer();
  void Selected(Ref<DollClickHandler> doll);
  void Win();
  void Loose();
  Routine HideUICameraCanvas(bool isWin);
  void ShowFinger();
  void ResetGame();

  Ref<DollSkinSetterInspector> _dolls;
  Ref<TaskDollHeadPanel> _headPanels;
  Ref<SearchTimer> _searchTimer;
  Ref<DollColliderHandler> _colliderHandler;
  Ref<UICamaraContent> _gameCameraHendlerContent;
  Ref<Countdown> _countdown;
  Ref<CameraMoving> _cameraMoving;
  Ref<BackgroundSound> _backgroundSound;
  Owned<QEL_Tutorials::FingerTutorial> _finger;

  bool _inTutorial = false, _isFinishGame = false;
  Ref<Node> _tutorialDoll;
  Ref<DollSkinSetter> _doll;
  std::vector<CharacterSkin> _headList;
  Tween _routine, _selectroutine, _mission;
};

}  // namespace ArtClub::FindTheDoll
