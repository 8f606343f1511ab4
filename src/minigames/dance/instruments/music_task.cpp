/*
 * Leads a player through a note sheet, or plays it by pressing the keys in code. In the task, one
 * routine waits out a note's pause and lights its key, the press of that key moves the index on,
 * and a second routine darkens the key and starts the first again. The playback is a single
 * routine that presses and releases key after key. Both close the keys to touch at the start and
 * open them at the end, and both clear their running flag before raising their event, so that
 * listeners read the new state.
 */
#include "minigames/dance/instruments/music_task.h"

#include "engine/ui/image.h"

namespace Game::DanceClub::Music_Instruments::Scripts::MusicTaskModule {

REGISTER(MusicTask);
REGISTER(Playback);
REGISTER(PlayButton);

Ref<PlayableInput> FindInput(const std::vector<Ref<PlayableInput>>& inputs, const Tone& tone) {
  const auto found = std::ranges::find_if(
      inputs, [&](const Ref<PlayableInput>& input) { return input && input->Identifier() == tone; });
  return found == inputs.end() ? nullptr : *found;
}

namespace {

void SetAllInteractable(const std::vector<Ref<PlayableInput>>& inputs, bool value) {
  for (const Ref<PlayableInput>& input : inputs) input->SetIsInteractable(value);
}

}  // namespace

void MusicTask::OnCreated() {
  for (const Ref<PlayableInput>& input : _playableInputs) input->OnInput.Add(this, &MusicTask::OnInput);
}

void MusicTask::StartTask(Asset<NoteSheet> noteSheet) {
  _isActiveTask = true;
  _noteSheet = std::move(noteSheet);
  _index = 0;
  SetAllInteractable(_playableInputs, false);
  RestartRoutine(_taskRoutine, Task());
}

// A sheet without notes, or with one that no key sounds, is a mistake of the scene: the task ends at once, so that
// the play button comes back.
Routine MusicTask::Task() {
  if (!_noteSheet || _index >= static_cast<int>(_noteSheet->Notes().size())) {
    Log::Error("the melody has no notes to play");
    Complete();
    OnCompleted();
    co_return;
  }
  const RecordingNote note = _noteSheet->Notes()[_index];
  co_await Seconds(_noteSheet->PauseBefore(note));
  _currentPlayableInput = FindInput(_playableInputs, note.Tone);
  if (!_currentPlayableInput) {
    Log::Error("no key sounds {}{}", NameOf(note.Tone.Note()), note.Tone.Octave());
    Complete();
    OnCompleted();
    co_return;
  }
  _currentPlayableInput->SetIsInteractable(true);
  _currentPlayableInput->SetIsHighlighted(true);
}

void MusicTask::OnInput(Ref<PlayableInput> input) {
  if (!_currentPlayableInput || input != _currentPlayableInput) return;
  ++_index;
  if (_index < static_cast<int>(_noteSheet->Notes().size())) {
    const Ref<PlayableInput> pressed = _currentPlayableInput;
    // Cleared at once, so that a second press during the delay fails the check above and cannot
    // skip a note.
    _currentPlayableInput = nullptr;
    RestartRoutine(_delayInputRoutine, NextNoteAfterDelay(pressed));
    return;
  }
  Complete();
  OnCompleted();
}

Routine MusicTask::NextNoteAfterDelay(Ref<PlayableInput> pressed) {
  co_await Seconds(_delayForInput);
  pressed->SetIsInteractable(false);
  pressed->SetIsHighlighted(false);
  // The key is dark before the next pause begins, so a repeated note lights it anew. With a delay
  // of 0.5, speed 2 and type 4, the next key lights 0.5 + 0.5 = 1 second after the press.
  RestartRoutine(_taskRoutine, Task());
}

void MusicTask::Complete() {
  _isActiveTask = false;
  _currentPlayableInput = nullptr;
  for (const Ref<PlayableInput>& input : _playableInputs) {
    input->SetIsInteractable(true);
    input->SetIsHighlighted(false);
  }
}

void MusicTask::CancelTask() {
  _taskRoutine.Stop();
  // Either routine may be the one waiting, and one left running could light a key after the
  // cancel.
  _delayInputRoutine.Stop();
  Complete();
}

void Playback::StartPlayback(Asset<NoteSheet> noteSheet) {
  _playbackCoroutine.Stop();
  _noteSheet = std::move(noteSheet);
  SetAllInteractable(_playableInputs, false);
  RestartRoutine(_playbackCoroutine, PlaybackRoutine());
}

Routine Playback::PlaybackRoutine() {
  _isPlaying = true;
  for (const RecordingNote& note : _noteSheet->Notes()) {
    const float delay = _noteSheet->PauseBefore(note);
    _currentPlayableInput = FindInput(_playableInputs, note.Tone);
    // A tone that no key sounds still takes its time, as a silence.
    if (_currentPlayableInput) _currentPlayableInput->Press();
    // The silence comes out of the note's length: speed 2 and type 4 hold the key for 0.45 seconds
    // and leave 0.05.
    co_await Seconds(delay - _delta);
    if (_currentPlayableInput) _currentPlayableInput->Cancel();
    _currentPlayableInput = nullptr;
    co_await Seconds(_delta);
  }
  MarkCompletedOrStopped();
}

void Playback::MarkCompletedOrStopped() {
  _isPlaying = false;
  SetAllInteractable(_playableInputs, true);
  OnPlaybackStopOrComplete();
}

void Playback::StopPlayback() {
  _playbackCoroutine.Stop();
  // The stopped routine can no longer release the key it held down.
  if (_currentPlayableInput) _currentPlayableInput->Cancel();
  _currentPlayableInput = nullptr;
  MarkCompletedOrStopped();
}

void PlayButton::SetIsPlaying(bool value) { _image->picture = value ? _isPlayingSprite : _isNotPlayingSprite; }

}  // namespace Game::DanceClub::Music_Instruments::Scripts::MusicTaskModule
