/*
 * Connects the piano's buttons to the music task and the playback, with the chosen sheet kept in
 * one holder. A melody toggle that goes on puts its sheet there, a click on play or listen takes
 * it from there, and the end of either run comes back as an event that resets the buttons. The
 * initializer copies the interface and hands out the copy's buttons, in an order that the click
 * handlers depend on.
 */
#include "minigames/dance/instruments/piano_scene.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/render/particles/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "media/audio/audio_controller.h"

namespace Game::DanceClub::Music_Instruments::Scripts {

REGISTER(MelodySelect::NoteSheetSelectButton);
REGISTER(MelodySelect::ScrollMark);
REGISTER(PianoSceneLogic);
REGISTER(PianoUI);
REGISTER(MelodyListening);
REGISTER(MelodyCheer);
REGISTER(PianoSceneInitializer);

namespace MelodySelect {

void NoteSheetSelectButton::Initialize(Ref<INoteSheetHolder> holder) {
  _noteSheetHolder = holder;
  // A toggle that is already on may send no change, so its sheet is handed over here.
  if (_toggle->IsOn()) OnChangeState(true);
}

void NoteSheetSelectButton::OnChangeState(bool isOn) {
  // Going off leaves the holder's sheet alone, so two toggles may report off and on in either
  // order.
  if (isOn && _noteSheetHolder) _noteSheetHolder->SetNoteSheet(_noteSheet);
  _image->picture = isOn ? _selectedImage : _notSelectedImage;
}

int ScrollMark::MarkAt(float position, int marks) {
  // The product is cut down to a whole number: with 5 marks, 0.6 gives 2.4 and so mark 2, and mark
  // 4 takes a position of 1.
  return static_cast<int>(std::clamp(position, 0.f, 1.f) * static_cast<float>(marks - 1));
}

void ScrollMark::OnFirstFrame() {
  Show(_scrollRect->Fraction());
  _scrollRect->scrolled.Add(this, &ScrollMark::Show);
}

void ScrollMark::Show(Vec2 position) {
  if (_marks.empty()) return;
  const int selected = MarkAt(position.x, static_cast<int>(_marks.size()));
  for (int i = 0; i < static_cast<int>(_marks.size()); ++i)
    _marks[i]->picture = i == selected ? _selected : _notSelected;
}

}  // namespace MelodySelect

void PianoSceneLogic::Initialize(Ref<MusicTaskModule::PlayButton> playButton) {
  _playButton = playButton;
  _playButton->OnClick.Add(this, &PianoSceneLogic::PlayButton_OnClick);
}

void PianoSceneLogic::OnFirstFrame() {
  _musicTask->OnCompleted.Add(this, &PianoSceneLogic::MusicTask_OnCompleted);
  AudioController::Play(AudioController::Names{"zumclub_53", "zumclub_54"})
      .Group(StreamGroup::VOICE)
      .SetIntervals({0, 0.5f})
      .Start();
}

void PianoSceneLogic::MusicTask_OnCompleted() { _playButton->SetIsPlaying(false); }

void PianoSceneLogic::PlayButton_OnClick() {
  if (_musicTask->IsActiveTask()) {
    // Cancelling raises no OnCompleted, so the picture is set back here.
    _musicTask->CancelTask();
    _playButton->SetIsPlaying(false);
    return;
  }
  if (!_noteSheet || _noteSheet->Notes().empty()) return;  // no melody chosen: nothing to play
  _musicTask->StartTask(_noteSheet);
  _playButton->SetIsPlaying(true);
}

void PianoUI::Initialize(Ref<Camera> worldCamera, Ref<INoteSheetHolder> holder) {
  for (const Ref<Canvas>& canvas : _canvasArray) canvas->camera = worldCamera;
  for (const Ref<MelodySelect::NoteSheetSelectButton>& button : _noteSheetSelectButtons) button->Initialize(holder);
}

void MelodyListening::Initialize(Ref<MusicTaskModule::PlayButton> listenButton,
                                 Ref<MusicTaskModule::PlayButton> playButton) {
  _listenButton = listenButton;
  _playButton = playButton;
  _listenButton->OnClick.Add(this, &MelodyListening::ListenButton_OnClick);
  _playback->OnPlaybackStopOrComplete.Add(this, &MelodyListening::Playback_OnStopOrComplete);
  // After the scene's logic has heard the same click.
  _playButton->OnClick.Add(this, &MelodyListening::ShowButtons);
  _musicTask->OnCompleted.Add(this, &MelodyListening::ShowButtons);
  ShowButtons();
}

void MelodyListening::ListenButton_OnClick() {
  if (_playback->IsPlaying()) {
    // Stopping raises the playback's event, whose handler sets the picture and the buttons.
    _playback->StopPlayback();
    return;
  }
  const Asset<NoteSheet> sheet = _holder->NoteSheet();
  if (!sheet) return;
  _playback->StartPlayback(sheet);
  _listenButton->SetIsPlaying(true);
  ShowButtons();
}

void MelodyListening::Playback_OnStopOrComplete() {
  _listenButton->SetIsPlaying(false);
  ShowButtons();
}

// Works from the two running states each time, so any handler can call it, also twice in a row.
void MelodyListening::ShowButtons() {
  _playButton->GetNode()->ActivateIf(!_playback->IsPlaying());
  _listenButton->GetNode()->ActivateIf(!_musicTask->IsActiveTask());
}

void MelodyCheer::OnFirstFrame() { _musicTask->OnCompleted.Add(this, &MelodyCheer::MusicTask_OnCompleted); }

Routine MelodyCheer::Cheer() {
  AudioController::PlaySound(_sound);
  _confetti->Play();
  _animator->SetFlag("Show", true);
  // A new completion restarts this routine, so the star's 1.6 seconds count from the latest one.
  co_await Seconds(1.6f);
  _animator->SetFlag("Show", false);
}

void PianoSceneInitializer::OnCreated() {
  const Ref<PianoUI> ui = MakeCopy(_pianoUI);
  // The logic must add its click handler before MelodyListening does: a play click then starts or
  // cancels the task first, and ShowButtons reads the new state.
  _pianoSceneLogic->Initialize(ui->PlayButton);
  ui->Initialize(_camera, _pianoSceneLogic);
  _melodyListening->Initialize(ui->ListenButton, ui->PlayButton);
}

}  // namespace Game::DanceClub::Music_Instruments::Scripts
