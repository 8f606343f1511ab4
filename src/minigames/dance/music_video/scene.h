// The music-video maker's scene: the list of stored clips, the editor's controls, the cameras, the coordinator that
// leads from one to the next, and the tutorial of the first visit.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameflow/tutorials/fade_tutorial.h"
#include "gameflow/tutorials/tutorial_base.h"
#include "minigames/dance/music_video/panel.h"
#include "minigames/dance/music_video/recording.h"

class AskPanel;
class PanelMover;

namespace DanceClub::MusicVideo {

class MusicVideoTutorial;

// One slot of the clip list: a stored clip to play or delete, or a place for a new one.
class VideoClipUI : public Component, public PressListener {
 public:
  AUTHORED(VideoClipUI, Component, _backImage, _removeVideo, _playVideo, _createVideo, _text);

  static inline Event<> HideRemoveButtons;

  void SetData(VideoClipData data);
  // The picture, which a slot made without it decodes when asked.
  void ShowPhoto();
  void DefaultClipSettings();
  void Animate();
  void PlayVideo();
  void RemoveClip();
  void OnCreateVideo();
  void OnFingerDown(const FingerEvent&) override;
  void HideRemoveButton() { ActiveRemoveButton(false); }
  void ActivePlayButton(bool value) { _playVideo->GetNode()->ActivateIf(value); }
  void ActiveCreateButton(bool value) { _createVideo->GetNode()->ActivateIf(value); }
  void ActiveRemoveButton(bool value) { _removeVideo->GetNode()->ActivateIf(value); }
  Ref<Node> GetCreateButton() const { return _createVideo->GetNode(); }
  const std::shared_ptr<MusicVideo::Clip>& Clip() const { return _clipData.Clip; }

  Event<std::shared_ptr<MusicVideo::Clip>> Click, RemoveVideo;
  Event<> CreateVideo;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Image> _backImage;
  Ref<Button> _removeVideo, _playVideo, _createVideo;
  Ref<Label> _text;
  VideoClipData _clipData;
  Tween _pulse;
};

class VideoStoriesPanel : public Component {
 public:
  AUTHORED(VideoStoriesPanel, Component, _canvas, _askPanel, _videoSaveManager, _parent, _slot, _createClipButton,
           _musicVideoTutorial);

  void CreateClips();
  Ref<VideoClipUI> CreateClip(std::shared_ptr<Clip> clip);
  void ShowPanel() { _canvas->Activate(); }
  void HidePanel() { _canvas->Deactivate(); }
  void PlayVideo(std::shared_ptr<Clip> clip);
  void RemoveClip(std::shared_ptr<Clip> clip);
  void Remove();
  void CreateNewVideo();

  Event<> CreateVideo;
  Event<std::shared_ptr<Clip>> PlayClip;

 private:
  void OnFirstFrame() override;
  void OnDisabled() override;
  // One photo a frame, so that the list comes at once however many clips it holds.
  Routine ShowPhotos();

  Ref<Node> _canvas;
  Ref<AskPanel> _askPanel;
  Ref<BaseVideoSaverManger> _videoSaveManager;
  Ref<Node> _parent;
  Ref<VideoClipUI> _slot;
  Ref<Button> _createClipButton;
  Ref<MusicVideoTutorial> _musicVideoTutorial;
  std::vector<Ref<VideoClipUI>> _videoClipUIs;
  std::vector<std::shared_ptr<Clip>>* _clips = nullptr;
  std::shared_ptr<Clip> _removeClip;
};

// Moves the stage camera between the stage's framing and the editor's, where the panel leaves room below. What only
// the editor is for, the marks of the places, shows in the editor's framing alone: never in a show being recorded or
// played.
class CamerasManager : public Component {
 public:
  AUTHORED(CamerasManager, Component, _camera, _cameraUI, _sizeInSelect, _offsetInSelect, _moveTime, _defaultPosition,
           _editorLayers);

  void CameraIfPanelOn();
  void CameraIfPanelOff();
  void ChangeCameraPosition(Vec3 position, float size, float time);
  void ReturnInDefaultPosition();

 private:
  void OnCreated() override;
  std::vector<Ref<Camera>> Cameras() const;
  void ShowEditorLayers(bool shown);

  Ref<Camera> _camera, _cameraUI;
  float _sizeInSelect = 6.7f;
  Vec3 _offsetInSelect{0, -1.8f, -10};
  float _moveTime = 0.6f;
  float _defaultSize = 6.4f;
  Vec3 _defaultPosition{0, 0, -10};
  LayerMask _editorLayers;  // seen by the stage camera in the editor's framing only
  std::vector<Tween> _moves;
};

class MusicVideoController;

// The editor's six transport buttons.
class UIButtonsManager : public Component {
 public:
  AUTHORED(UIButtonsManager, Component, _musicVideoController, _playVideoController, _recordingVideoController,
           _recording, _stopRecord, _playClip, _pauseClip, _resetTrack, _clearTrack, _panelMoverAnimation,
           _musicVideoTutorial);
  BINDABLE(Record, StopRecord, Play, Pause, ResetClip, ClearClip, PlaySound);

  void Record();
  void StopRecord();
  void Play();
  void Pause();
  void ResetClip();
  void ClearClip();
  void ResetButton();
  void PlaySound();

 private:
  void OnCreated() override;
  bool InTutorial() const;
  int TutorialStep() const;
  static void Click();

  Ref<MusicVideoController> _musicVideoController;
  Ref<PlayVideoController> _playVideoController;
  Ref<RecordingVideoController> _recordingVideoController;
  Ref<Button> _recording, _stopRecord, _playClip, _pauseClip, _resetTrack, _clearTrack;
  Ref<PanelMover> _panelMoverAnimation;
  Ref<MusicVideoTutorial> _musicVideoTutorial;
};

class MusicVideoController : public Component {
 public:
  AUTHORED(MusicVideoController, Component, _playController, _recordingController, _videoSaveManager, _elementPanel,
           _photoFrameController, _videoStoriesPanel, _playSavedVideo, _elementsInScene, _cameraManager, _askPanel,
           _panelMover, _panelMoverStopRec, _rec, _animatePanel, _buttonsManager, _musicVideoTutorial);
  BINDABLE(Init, RecordClip, StopRecord, PlayClip, PauseClip, Replay, AskToReturn, AskToClearClip, ClearClip,
           ShowRecording);

  static constexpr int kReward = 10;

  void Init();
  void ClearPreviousClip();
  void RecordClip();
  void StopRecord();
  void PlayClip();
  void PauseClip();
  void Replay();
  void SaveClip(std::string text);
  void ShowWinPanel();
  void ShowChoiceFrame();
  void AskTheLessonsQuestion();
  void AskToClearClip();
  void PlayVideoFromSave(std::shared_ptr<Clip> clip);
  void ReturnToVideoStories();
  void ResetClipSettings();
  void AskToReturn();
  void ClearClip();
  void ResetState();
  void DoPhoto();
  // The indicator and the panel slide away, and the stage fills the screen.
  void ShowRecording();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  bool InTutorial() const;
  void TakeBackKey();
  void ReleaseBackKey();

  Ref<PlayVideoController> _playController;
  Ref<RecordingVideoController> _recordingController;
  Ref<BaseVideoSaverManger> _videoSaveManager;
  Ref<ElementPanel> _elementPanel;
  Ref<PhotoFrameController> _photoFrameController;
  Ref<VideoStoriesPanel> _videoStoriesPanel;
  Ref<PlaySavedVideo> _playSavedVideo;
  Ref<ElementsInScene> _elementsInScene;
  Ref<CamerasManager> _cameraManager;
  Ref<AskPanel> _askPanel;
  Ref<PanelMover> _panelMover, _panelMoverStopRec;
  Ref<Node> _rec;
  Ref<AnimatePanel> _animatePanel;
  Ref<UIButtonsManager> _buttonsManager;
  Ref<MusicVideoTutorial> _musicVideoTutorial;
  std::shared_ptr<Clip> _current;
  bool _isSavedVideo = false;
  Callback<Key> _backKey;  // held while the editor or a stored clip is shown: it answers as the back button
  bool _saved = false;     // the clip is stored, and the scene is on its way out
  // The lesson's last question waits for the box to close on another.
  bool _lessonsQuestionWaits = false;
};

// The first visit: a finger leads through one whole clip, which is thrown away at the end.
class MusicVideoTutorial : public Game::Scripts::Tutorial::TutorialBase {
 public:
  AUTHORED(MusicVideoTutorial, TutorialBase, _tutorialBase, fadeTutorial, _dollSlot, _dollType, _instrumentType,
           _otherType, _firstPutDollPosition, _secondPutDollPosition, _instrumentPosition, _firstOtherItemPosition,
           _secondOtherItemPosition, _recordButton, _animationButton, _finishRecord, _movePosition, _playButton,
           _confirmClear, _scrollView, _recordPanel, _toggles, _stopButton);
  BINDABLE(CompleteRecordStep, FinalStep, CompleteStep);

  static constexpr Character kFirstDoll = Character::Zuri, kSecondDoll = Character::Lola;
  static constexpr int kFirstLight = 4, kSecondLight = 6, kInstrument = 14;
  static constexpr int kTakeFirstDoll = 11, kTapSecondDoll = 12, kLastStep = 17;

  void ClickToCreateButton(Ref<Node> target);
  void SetPositions(Ref<UIDoll> firstDoll, Ref<UIDoll> secondDoll, Ref<UIElement> firstInstrument,
                    Ref<UIElement> firstItem, Ref<UIElement> secondItem);
  void Check();
  void CompleteStep(int index);
  void CompleteRecordStep() { CompleteStep(8); }
  void FinalStep();
  void CheckCategoryInTutorial(Category category);
  void UnBlockToogle(Category category);
  void BlockAllToggle();
  void ShowRecordButton();
  void UnBlockDoll();
  void UnLockElement();
  void UnBlockElement(int id);
  void BlockElement(int id);
  void UnblockBall() { UnBlockElement(kFirstLight); }
  void BlockDollMove(Character character);
  void UnBlockDollMove(Character character);
  void SetTapElement(const ClipElement& handle);
  void SetDoll(const ClipDoll& handle);
  void ResetStates();
  Ref<TutorialBase> CreateClip() const { return _tutorialBase; }
  // Unfinished, and so every gate of the scene applies.
  bool Unfinished() const { return IsTutorialActive(); }
  Ref<DollAction> TutorialDoll(Character character) const;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override { ShowFinishControl(); }
  void ShowFinishControl();
  void FinishState() override;
  using TutorialBase::StartStepAction;
  void StartStepAction(Vec3 position) override;
  void EndStepAction() override;

 private:
  Ref<TutorialBase> _tutorialBase;
  Ref<FadeTutorial> fadeTutorial;
  Ref<DollSlot> _dollSlot;
  Ref<Node> _dollType, _instrumentType, _otherType, _firstPutDollPosition, _secondPutDollPosition, _instrumentPosition,
      _firstOtherItemPosition, _secondOtherItemPosition, _recordButton, _animationButton, _finishRecord, _movePosition,
      _playButton, _confirmClear;
  Ref<ScrollView> _scrollView;
  Ref<PanelMover> _recordPanel;
  std::vector<Ref<CategoryToggle>> _toggles;
  Ref<Node> _stopButton;  // stands where the finish control does, which only the lesson shows
  Ref<Node> _secondDoll;
  // Of the list: the entries that it points at, and the two that wait locked until their turn.
  Ref<Node> _firstOtherItem, _secondOtherItem, _firstInstrument, _secondTutorialDollTransform,
      _firstTutorialDollTransform;
  Ref<UIBase> _uiBaseDoll, _uiBaseElement;
  std::vector<ClipElement> _clipElements;
  std::vector<ClipDoll> _clipDoll;
};

}  // namespace DanceClub::MusicVideo
