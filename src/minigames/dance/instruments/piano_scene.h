// The piano scene: its keyboard, the list of melodies to choose from, the play button that starts the music task and
// the listen button that plays the chosen melody back.
#pragma once

#include "minigames/dance/instruments/music_task.h"

namespace engine {
class Canvas;
class ClipPlayer;
class Particles;
class Image;
class ScrollView;
class Toggle;
}  // namespace engine

namespace Game::DanceClub::Music_Instruments::Scripts {

class INoteSheetHolder {
 public:
  virtual ~INoteSheetHolder() = default;
  virtual Asset<NoteSheet> NoteSheet() const = 0;
  virtual void SetNoteSheet(Asset<Scripts::NoteSheet> sheet) = 0;
};

namespace MelodySelect {

// One melody of the list, as a toggle of one group: the one that is on is the chosen melody.
class NoteSheetSelectButton : public Component {
 public:
  AUTHORED(NoteSheetSelectButton, Component, _toggle, _noteSheet, _image, _selectedImage, _notSelectedImage);
  BINDABLE(OnChangeState);

  void Initialize(Ref<INoteSheetHolder> holder);
  void OnChangeState(bool isOn);

 private:
  Ref<Toggle> _toggle;
  Asset<NoteSheet> _noteSheet;
  Ref<Image> _image;
  Asset<Picture> _selectedImage, _notSelectedImage;
  Ref<INoteSheetHolder> _noteSheetHolder;
};

// The dots under a scrolling list: the one nearest to where it stands is filled.
class ScrollMark : public Component {
 public:
  AUTHORED(ScrollMark, Component, _scrollRect, _selected, _notSelected, _marks);

  // Which dot stands for this normalised position of the list.
  static int MarkAt(float position, int marks);

 private:
  void OnFirstFrame() override;
  void Show(Vec2 position);

  Ref<ScrollView> _scrollRect;
  Asset<Picture> _selected, _notSelected;
  std::vector<Ref<Image>> _marks;
};

}  // namespace MelodySelect

class PianoSceneLogic : public Component, public INoteSheetHolder {
 public:
  AUTHORED(PianoSceneLogic, Component, _playback, _musicTask);

  void Initialize(Ref<MusicTaskModule::PlayButton> playButton);
  Asset<Scripts::NoteSheet> NoteSheet() const override { return _noteSheet; }
  void SetNoteSheet(Asset<Scripts::NoteSheet> sheet) override { _noteSheet = std::move(sheet); }

 private:
  void OnFirstFrame() override;
  void PlayButton_OnClick();
  void MusicTask_OnCompleted();

  Ref<MusicTaskModule::Playback> _playback;
  Ref<MusicTaskModule::MusicTask> _musicTask;
  Asset<Scripts::NoteSheet> _noteSheet;
  Ref<MusicTaskModule::PlayButton> _playButton;
};

class PianoUI : public Component {
 public:
  AUTHORED(PianoUI, Component, _canvasArray, _noteSheetSelectButtons, PlayButton, ListenButton);

  void Initialize(Ref<Camera> worldCamera, Ref<INoteSheetHolder> holder);

  Ref<MusicTaskModule::PlayButton> PlayButton, ListenButton;

 private:
  std::vector<Ref<Canvas>> _canvasArray;
  std::vector<Ref<MelodySelect::NoteSheetSelectButton>> _noteSheetSelectButtons;
};

// The listen button: it plays the chosen melody back, or stops it. While the task runs it hides, and while it plays the
// play button hides.
class MelodyListening : public Component {
 public:
  AUTHORED(MelodyListening, Component, _playback, _musicTask, _holder);

  void Initialize(Ref<MusicTaskModule::PlayButton> listenButton, Ref<MusicTaskModule::PlayButton> playButton);

 private:
  void ListenButton_OnClick();
  void ShowButtons();
  void Playback_OnStopOrComplete();

  Ref<MusicTaskModule::Playback> _playback;
  Ref<MusicTaskModule::MusicTask> _musicTask;
  Ref<PianoSceneLogic> _holder;
  Ref<MusicTaskModule::PlayButton> _listenButton, _playButton;
};

// The cheer when the last lit key of a melody is pressed: a sound, a star that pops up over the stand and confetti. A
// task stopped on the way has none, and none pays.
class MelodyCheer : public Component {
 public:
  AUTHORED(MelodyCheer, Component, _musicTask, _sound, _confetti, _animator);

 private:
  void OnFirstFrame() override;
  void MusicTask_OnCompleted() { RestartRoutine(_routine, Cheer()); }
  Routine Cheer();

  Ref<MusicTaskModule::MusicTask> _musicTask;
  std::string _sound;
  Ref<Particles> _confetti;
  Ref<ClipPlayer> _animator;  // with the flag "Show" while the star is up
  RoutineHandle _routine;
};

class PianoSceneInitializer : public Component {
 public:
  AUTHORED(PianoSceneInitializer, Component, _camera, _pianoSceneLogic, _pianoUI, _melodyListening);

 private:
  void OnCreated() override;

  Ref<Camera> _camera;
  Ref<PianoSceneLogic> _pianoSceneLogic;
  Ref<PianoUI> _pianoUI;  // the template
  Ref<MelodyListening> _melodyListening;
};

}  // namespace Game::DanceClub::Music_Instruments::Scripts
