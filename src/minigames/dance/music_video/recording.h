// Recording a music video, playing it back, and the photos taken while it was recorded.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "minigames/dance/music_video/stage.h"

class PanelMover;

namespace DanceClub::MusicVideo {

class MusicVideoTutorial;

// A clock with its text, in minutes and seconds.
class TimeBase : public Component {
 public:
  AUTHORED_TEMPLATE(Component, _timeText);

  void TimerText();
  float GetTime() const { return _time; }
  // The text is rewritten together with the reset, so the label does not go on showing the old
  // time until the next tick.
  void ResetTime() {
    _time = 0;
    TimerText();
  }

 protected:
  Ref<Label> _timeText;
  float _time = 0;
  static constexpr int _secondsInMinute = 60;
};

class RecordingVideoController;

// Two times are kept here: the running time of TimeBase, and _duration, which has its own reset
// and so can start again from zero while the clip's clock runs on.
class RecordTimeManager : public TimeBase {
 public:
  AUTHORED(RecordTimeManager, TimeBase, _recordingVideoController, _maxClipTime);

  float GetDurationTime() const { return _duration; }
  void ResetDurationTime() { _duration = 0; }
  float MaxClipTime() const { return _maxClipTime; }

  float _duration = 0;  // the stamp of the next item action

 private:
  friend class RecordingVideoController;
  void OnFrame() override;

  Ref<RecordingVideoController> _recordingVideoController;
  float _maxClipTime = 60;
};

// Actions on elements and actions of dolls are held in two separate lists, while one
// RecordTimeManager supplies the time for both.
class RecordingVideoController : public Component {
 public:
  AUTHORED(RecordingVideoController, Component, _timeManager, _elements, _stopRecordingPanel, _stopRecord,
           _videoTutorial, _soundsData);
  BINDABLE(StopRecordingAction);

  void Recording();
  void StopRecording();
  void StopRecordingAction();
  void DoPhotoAfterAction();
  // Hands the caller a Clip of its own; MusicVideoController::PlayClip keeps one as the clip that
  // is later saved.
  Clip GetClip() const;
  void ClearClip();
  bool IsRecording() const { return _isRecording; }
  // Something was recorded and is still held.
  bool HoldsScript() const { return !_actions.empty() || !_dollActions.empty() || _timeManager->GetTime() > 0; }

  // MusicVideoController answers both: DoPhoto takes a picture of the stage, and Return drops the
  // work and goes back to the clip list without a question.
  Event<> DoPhoto, Return;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ElementTouched(Ref<ElementAction> item);
  void DollAnimated(Ref<DollAction> doll, bool);
  void EndTutorialWalk();
  bool InTutorial() const;
  int TutorialStep() const;

  Ref<RecordTimeManager> _timeManager;
  Ref<ElementsInScene> _elements;
  Ref<PanelMover> _stopRecordingPanel;
  Event<> _stopRecord;
  Ref<MusicVideoTutorial> _videoTutorial;
  Asset<MusicVideoSounds> _soundsData;
  std::vector<DataElementActions> _actions;
  std::vector<DataDollActions> _dollActions;
  bool _isRecording = false;
  bool _photoDollTime = false;
  bool _drag = false;
  Tween _stopPanelWait, _firstPhotoWait, _dollPhotoWait, _walkWait;
};

// Holds the playing state and the slider. What playback does to the stage is left to the virtual
// hooks, which do nothing at this level.
class PlayTimeManager : public TimeBase {
 public:
  AUTHORED(PlayTimeManager, TimeBase, _canvas, _buttonPanel, _slider);

  void SetMaxSliderValue(float length, bool needPanel);
  void ResetSlider();
  // Hides the canvas and no more: _isPlaying keeps its value, so a caller that wants playback to
  // end has to stop it as well.
  void HidePlayPanel() { _canvas->Deactivate(); }
  bool IsPlaying() const { return _isPlaying; }
  // The flag is set before the hook is called, so an override of ChangePlaing reads the new state
  // and not the old one.
  void SetIsPlaying(bool playing) {
    _isPlaying = playing;
    ChangePlaing();
  }

 protected:
  virtual void PlayUpdate() {}
  virtual void Complete() {}
  virtual void ChangePlaing() {}
  void OnFrame() override;

  Ref<Node> _canvas;
  Ref<Node> _buttonPanel;
  Ref<Slider> _slider;
  bool _isComplete = false;
  bool _isPlaying = false;
};

struct SoundItem {
  // The old sound is stopped first, because the assignment overwrites the handle held here and the
  // sound could no longer be reached through this item.
  void ChangeSound(PlayingSound sound) {
    Sound.Stop();
    Sound = std::move(sound);
  }

  int Id = 0;
  PlayingSound Sound;
};

class PlayVideoController : public PlayTimeManager {
 public:
  AUTHORED(PlayVideoController, PlayTimeManager, _elements, _afterFinish, _soundsData);

  void SetClip(const Clip& clip, bool settingPanel);
  void PlayButton();
  void PauseButton();
  void Play();
  void ReplayButton();
  void Stop();
  void ClearClip();
  void KillRoutines();
  void StopTime();
  void SoundsEnable();
  // UIButtonsManager asks this before it plays, pauses or resets, and ignores the press while
  // there is no clip.
  bool HasClip() const { return _clip.has_value(); }

  Event<> FinishedPlay;

 private:
  void PlayUpdate() override;
  void Complete() override;
  void ChangePlaing() override {}
  void PlayDolls(float clock);
  void GetDollTrack();
  void Rewind();

  Ref<ElementsInScene> _elements;
  Event<> _afterFinish;
  Asset<MusicVideoSounds> _soundsData;
  std::vector<DataElementActions> _actions;
  std::vector<DataDollActions> _dollActions;
  std::vector<Ref<TimeScale>> _timeScales;
  std::vector<SoundItem> _sounds;
  std::vector<std::vector<DataDollActions>> _dollsActions;
  std::vector<int> _dollsActionIndexes;
  std::optional<Clip> _clip;
  bool _isSavedClip = false;
  int _elementActionIndex = 0;
};

// Builds a stored clip's stage afresh, and plays it.
class PlaySavedVideo : public Component {
 public:
  AUTHORED(PlaySavedVideo, Component, _elementsData, _elementsInScene, _playVideo);

  void PlayVideoFromSave(const Clip& clip);

 private:
  void SetDollsOnStartPosition(const std::vector<DataDollActions>& actions);
  void SetElementOnStartPosition(const std::vector<DataElementActions>& actions);

  Asset<ElementsData> _elementsData;
  Ref<ElementsInScene> _elementsInScene;
  Ref<PlayVideoController> _playVideo;
};

// A photo to choose.
class Frame : public Component, public ClickListener {
 public:
  AUTHORED(Frame, Component, _image);

  void SetSpriteToFrame(int index, const Asset<Texture>& photo);
  // Reports the number of the frame and not its picture, so the listener has to find the photo by
  // that index.
  void OnClick(const FingerEvent&) override { OnSelect(_frame); }

  Event<int> OnSelect;

 private:
  Ref<Image> _image;
  int _frame = 0;
};

// Takes up to three photos of the stage while a clip records, and offers them when it has played.
class PhotoFrameController : public Component {
 public:
  AUTHORED(PhotoFrameController, Component, _camera, _canvas, _photos);

  static constexpr int kMostPhotos = 3;

  void DoPhoto();
  void ShowFramePanel();
  // The photos in _stringFrames are left alone. Dropping them is a separate call to Clear, which
  // the coordinator makes after a save and on a reset.
  void HideFramePanel() { _canvas->Deactivate(); }
  void SetPhotos();
  void SelectedFrame(int index);
  void Clear();
  int PhotoCount() const { return static_cast<int>(_stringFrames.size()); }

  Event<std::string> ChoiceFrame;  // the chosen photo, as the Base64 of a PNG

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Camera> _camera;
  Ref<Node> _canvas;
  std::vector<Ref<Frame>> _photos;
  // Kept as pictures: only the chosen one is ever encoded.
  std::vector<Asset<Texture>> _stringFrames;
};

}  // namespace DanceClub::MusicVideo
