// The piano's two ways through a melody. The music task lights its keys one after another, each after the pause that
// the melody's rhythm gives it, and waits for the child to press the lit one. The playback presses them itself.
#pragma once

#include "minigames/dance/instruments/keys.h"

namespace engine {
class Image;
}  // namespace engine

namespace Game::DanceClub::Music_Instruments::Scripts::MusicTaskModule {

class MusicTask : public Component {
 public:
  AUTHORED(MusicTask, Component, _delayForInput, _playableInputs);

  void StartTask(Asset<NoteSheet> noteSheet);
  // Back to idle at once, without OnCompleted.
  void CancelTask();
  bool IsActiveTask() const { return _isActiveTask; }

  Event<> OnCompleted;

 private:
  void OnCreated() override;
  Routine Task();
  void OnInput(Ref<PlayableInput> input);
  Routine NextNoteAfterDelay(Ref<PlayableInput> pressed);
  void Complete();

  float _delayForInput = 0.5f;  // how long a pressed key stays lit
  std::vector<Ref<PlayableInput>> _playableInputs;
  Asset<NoteSheet> _noteSheet;
  RoutineHandle _taskRoutine, _delayInputRoutine;
  int _index = 0;
  Ref<PlayableInput> _currentPlayableInput;
  bool _isActiveTask = false;
};

class Playback : public Component {
 public:
  AUTHORED(Playback, Component, _playableInputs);

  // From the first note, also when another melody is playing.
  void StartPlayback(Asset<NoteSheet> noteSheet);
  void StopPlayback();
  bool IsPlaying() const { return _isPlaying; }

  Event<> OnPlaybackStopOrComplete;

 private:
  Routine PlaybackRoutine();
  void MarkCompletedOrStopped();

  const float _delta = 0.05f;  // the silence at the end of each note
  std::vector<Ref<PlayableInput>> _playableInputs;
  Asset<NoteSheet> _noteSheet;
  Ref<PlayableInput> _currentPlayableInput;
  RoutineHandle _playbackCoroutine;
  bool _isPlaying = false;
};

class PlayButton : public Component {
 public:
  AUTHORED(PlayButton, Component, _image, _isPlayingSprite, _isNotPlayingSprite);
  BINDABLE(Button_OnClick);

  void SetIsPlaying(bool value);
  void Button_OnClick() { OnClick(); }

  Event<> OnClick;

 private:
  Ref<Image> _image;
  Asset<Picture> _isPlayingSprite, _isNotPlayingSprite;
};

// The first key in the list that sounds this tone, or none.
Ref<PlayableInput> FindInput(const std::vector<Ref<PlayableInput>>& inputs, const Tone& tone);

}  // namespace Game::DanceClub::Music_Instruments::Scripts::MusicTaskModule
