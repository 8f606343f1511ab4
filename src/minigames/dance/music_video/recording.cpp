/*
 * Records a performance as two timed lists, one of item changes and one of doll animations, and
 * plays such lists back. While recording, the static events Touch and AnimationSelect add entries
 * stamped from RecordTimeManager's clock. For playback PlayVideoController splits the doll list
 * into a track for each doll, and a clock kept on the slider decides which entries are due. A
 * saved clip first has its stage built by PlaySavedVideo. PhotoFrameController holds the pictures
 * taken on the way, of which one can be chosen.
 */
#include "minigames/dance/music_video/recording.h"

#include "engine/animation/tween/tween.h"
#include "engine/render/camera.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "minigames/dance/music_video/scene.h"
#include "toolkit/capture/screenshots.h"
#include "toolkit/widgets/panels.h"

namespace DanceClub::MusicVideo {

REGISTER(RecordTimeManager);
REGISTER(RecordingVideoController);
REGISTER(PlayTimeManager);
REGISTER(PlayVideoController);
REGISTER(PlaySavedVideo);
REGISTER(Frame);
REGISTER(PhotoFrameController);

namespace {

constexpr float kStopPanelSeconds = 5, kFirstPhotoSeconds = 0.5f, kDollPhotoSeconds = 0.2f;
constexpr float kTutorialWalkSeconds = 5, kTutorialEndSeconds = 0.5f;

bool IsNull(std::string_view props) { return props.empty() || props == kNoProps; }

}  // namespace

// With sixty seconds to the minute, 125.7 shows as 02:05. The fraction is cut off, a negative time
// shows as 00:00, and the minutes begin again at 00 after an hour.
void TimeBase::TimerText() {
  if (!_timeText) return;
  const int seconds = std::max(0, static_cast<int>(_time));
  _timeText->SetText(fmt::format("{:02}:{:02}", seconds / _secondsInMinute % 60, seconds % _secondsInMinute));
}

void RecordTimeManager::OnFrame() {
  if (!_recordingVideoController->IsRecording()) return;
  _time += Clock::Delta();
  _duration = _time;
  // StopRecording comes first because StopRecordingAction returns early at tutorial steps other
  // than 15 and would leave the recording on. Outside the tutorial the second call takes the last
  // photo and raises _stopRecord; its own StopRecording then finds nothing left to stop.
  if (_time > _maxClipTime) {
    _recordingVideoController->StopRecording();
    _recordingVideoController->StopRecordingAction();
  }
  TimerText();
}

bool RecordingVideoController::InTutorial() const { return _videoTutorial && _videoTutorial->Unfinished(); }
int RecordingVideoController::TutorialStep() const { return InTutorial() ? _videoTutorial->CurrentStepIndex() : -1; }

void RecordingVideoController::OnEnabled() {
  ElementAction::Touch.Add(this, &RecordingVideoController::ElementTouched);
  DollAction::AnimationSelect.Add(this, &RecordingVideoController::DollAnimated);
}

void RecordingVideoController::OnDisabled() {
  ElementAction::Touch.Remove(this);
  DollAction::AnimationSelect.Remove(this);
}

void RecordingVideoController::Recording() {
  // A second start would add the starting state again after what is recorded.
  if (_isRecording || HoldsScript()) return;
  // The starting stage goes in first, so a clip opens with where things stood before the first
  // change.
  const std::vector<DataDollActions>& dolls = _elements->GetDollActions();
  _dollActions.insert(_dollActions.end(), dolls.begin(), dolls.end());
  const std::vector<DataElementActions>& items = _elements->GetElementActions();
  _actions.insert(_actions.end(), items.begin(), items.end());
  _isRecording = true;
  _elements->BlockedMoving(false);
  _elements->BlockedAction(false);
  if (InTutorial()) {
    _drag = false;
    _elements->BlockedAction(true);
    _videoTutorial->UnBlockElement(MusicVideoTutorial::kFirstLight);
    VoicePlayer::PlayVoiceAsSolo("zumclub_49");
  }
  _stopPanelWait = Tween::After(this, kStopPanelSeconds, [this] {
                     if (_isRecording) _stopRecordingPanel->ShowPanel();
                   }).RealTime();
  _firstPhotoWait = Tween::After(this, kFirstPhotoSeconds, [this] { DoPhotoAfterAction(); });
}

void RecordingVideoController::StopRecording() {
  if (!_isRecording) return;
  if (InTutorial() && TutorialStep() != 15) Return();
  _isRecording = false;
  _elements->BlockedAction(true);
  _elements->BlockedMoving(true);
}

void RecordingVideoController::StopRecordingAction() {
  if (InTutorial() && TutorialStep() != 15) return;
  DoPhotoAfterAction();
  StopRecording();
  _stopRecord();
}

void RecordingVideoController::DoPhotoAfterAction() {
  if (!InTutorial()) DoPhoto();
}

Clip RecordingVideoController::GetClip() const { return Clip(0, _actions, _dollActions, _timeManager->GetTime()); }

void RecordingVideoController::ClearClip() {
  _isRecording = false;
  _timeManager->ResetTime();
  _timeManager->ResetDurationTime();
  _actions.clear();
  _dollActions.clear();
  _photoDollTime = false;
  _drag = false;
  // Nothing that waits for this recording outlives it.
  for (Tween* wait : {&_stopPanelWait, &_firstPhotoWait, &_dollPhotoWait, &_walkWait}) wait->Kill();
}

void RecordingVideoController::ElementTouched(Ref<ElementAction> item) {
  if (!_isRecording) return;
  const int step = TutorialStep();
  if (step == 9 && item->Id() == MusicVideoTutorial::kFirstLight) {
    // The light is blocked once it has been switched, so a second tap cannot undo the step, and
    // the next thing asked for is freed.
    _videoTutorial->BlockElement(MusicVideoTutorial::kFirstLight);
    _videoTutorial->CompleteStep(9);
    _videoTutorial->UnBlockElement(MusicVideoTutorial::kSecondLight);
  } else if (step == 10 && item->Id() == MusicVideoTutorial::kSecondLight) {
    _videoTutorial->BlockElement(MusicVideoTutorial::kSecondLight);
    _videoTutorial->CompleteStep(10);
    _videoTutorial->UnBlockDollMove(MusicVideoTutorial::kFirstDoll);
  }
  const Vec3 at = item->GetNode()->Position();
  _actions.emplace_back(item->Id(), _timeManager->_duration, item->IsOn(), at.x, at.y);
  if (_soundsData) _soundsData->PlaySound(item->Id(), item->IsOn());
  _timeManager->_duration = 0;
}

// Comes for the steps of a drag as well as for a new animation, since DollAnimator raises its
// event even when a loop goes on. That is how her path gets into the clip.
void RecordingVideoController::DollAnimated(Ref<DollAction> doll, bool) {
  if (!_isRecording) return;
  const int step = TutorialStep();
  if (step == 11 && doll->Character() == MusicVideoTutorial::kFirstDoll && !IsNull(doll->CurrentProps())) {
    _videoTutorial->BlockDollMove(MusicVideoTutorial::kFirstDoll);
    _videoTutorial->CompleteStep(11);
    _videoTutorial->UnBlockDollMove(MusicVideoTutorial::kSecondDoll);
  } else if (step == 14 && doll->Character() == MusicVideoTutorial::kSecondDoll && !_drag) {
    // Set at the first step of the walk, so later drag steps do not start the five-second wait
    // afresh.
    _drag = true;
    _walkWait = Tween::After(this, kTutorialWalkSeconds, [this] { EndTutorialWalk(); }).RealTime();
  }
  const float clock = _timeManager->GetTime();
  const Character character = doll->Character();
  const Vec3 at = doll->GetNode()->Position();
  DataDollActions action(character, doll->CurrentAnimation(), clock, at.x, at.y, doll->CurrentProps());
  // One entry a doll for each clock value. A release comes in the same clock value as the drag's last step, and
  // an instrument taken up there is the one to keep.
  auto same = _dollActions.rbegin();
  // Searches back from the newest entry and stops at the first one earlier than the clock. With A
  // at 1.0, B at 2.0 and A at 2.0, a new B at 2.0 passes over the last A and finds its own. This
  // relies on the list being in order of time.
  while (same != _dollActions.rend() && same->Time >= clock && (same->Character != character || same->Time != clock)) {
    ++same;
  }
  if (same == _dollActions.rend() || same->Time != clock || same->Character != character) {
    _dollActions.push_back(std::move(action));
  } else if (IsNull(same->Props) && !IsNull(action.Props)) {
    *same = std::move(action);
  } else {
    return;
  }
  // Asks the doll, since the action has been moved from by now. The flag allows one such photo a
  // recording, for the first instrument taken up.
  if (!_photoDollTime && !IsNull(doll->CurrentProps())) {
    _photoDollTime = true;
    _dollPhotoWait = Tween::After(this, kDollPhotoSeconds, [this] { DoPhotoAfterAction(); });
  }
}

void RecordingVideoController::EndTutorialWalk() {
  if (!InTutorial()) return;
  const Ref<DollAction> doll = _videoTutorial->TutorialDoll(MusicVideoTutorial::kSecondDoll);
  if (!doll) return;  // the stage was cleared meanwhile
  _videoTutorial->CompleteStep(14);
  _videoTutorial->BlockDollMove(MusicVideoTutorial::kSecondDoll);
  VoicePlayer::PlayVoiceAsSolo("zumclub_50");
  // Recording is still on, so this idle is offered to the clip too. The wait below ends the
  // recording half a second later.
  doll->Animator()->SetIdleAnimation();
  _walkWait = Tween::After(this, kTutorialEndSeconds, [this] { _isRecording = false; }).RealTime();
}

void PlayTimeManager::SetMaxSliderValue(float length, bool needPanel) {
  if (_buttonPanel) _buttonPanel->ActivateIf(!needPanel);
  _canvas->Activate();
  _slider->max = length;
  _slider->SetValueSilently(0);
  _isComplete = false;
}

void PlayTimeManager::ResetSlider() {
  _isComplete = false;
  _slider->SetValueSilently(0);
}

void PlayTimeManager::OnFrame() {
  if (!_isPlaying) return;
  // The slider holds the running time, so playback goes on from where it stands. With a maximum of
  // 10, 9.99 and a frame of 0.02 put the slider at 10 but _time at 10.01, so entries stamped with
  // the very end are still due.
  const float value = _slider->Value() + Clock::Delta();
  _slider->SetValueSilently(std::min(value, _slider->max));
  _time = value;
  TimerText();
  PlayUpdate();
  if (_slider->Value() >= _slider->max && !_isComplete) {
    // Both flags are set before Complete, because PlayVideoController's rewinds there and clears
    // _isComplete again.
    _isComplete = true;
    _isPlaying = false;
    Complete();
  }
}

void PlayVideoController::SetClip(const Clip& clip, bool settingPanel) {
  // The held clip is dropped before the new one is copied, so a caller must not pass a reference
  // to the one held here.
  ClearClip();
  _clip = clip;
  _actions = clip.GetElementAction();
  _dollActions = clip.GetDollAction();
  _isSavedClip = settingPanel;
  SetMaxSliderValue(clip.ClipTime(), settingPanel);
  _elements->SetElementsToStartPosition();
  _elements->SetDollsToStartPosition();
  _elements->BlockedMoving(true);
  for (const Ref<TimeScale>& scale : _elements->TimeScales()) _timeScales.push_back(scale);
  AudioController::Release(StreamGroup::FX);
  GetDollTrack();
}

// Turns the one list into a track for each doll, in order of first appearance. A0 B0 A2 B3 A5
// gives A: 0, 2, 5 and B: 0, 3. _dollsActions[k] and _dollsActionIndexes[k] belong together, so
// both grow here and ClearClip empties both.
void PlayVideoController::GetDollTrack() {
  std::vector<Character> order;
  for (const DataDollActions& action : _dollActions) {
    if (std::ranges::find(order, action.Character) == order.end()) order.push_back(action.Character);
  }
  for (const Character character : order) {
    std::vector<DataDollActions>& track = _dollsActions.emplace_back();
    for (const DataDollActions& action : _dollActions) {
      if (action.Character == character) track.push_back(action);
    }
    _dollsActionIndexes.push_back(0);
  }
}

// Goes by _isPlaying as it was before the change: while playing it stops the scales, otherwise it
// lets them run. Callers therefore use it before SetIsPlaying; the other way round would freeze a
// clip that has just been started.
void PlayVideoController::StopTime() {
  for (const Ref<TimeScale>& scale : _timeScales) {
    if (!scale) continue;
    _isPlaying ? scale->Stop() : scale->Play();
  }
}

// The reverse of StopTime: it goes by the new state, so it comes after SetIsPlaying.
void PlayVideoController::SoundsEnable() {
  for (SoundItem& item : _sounds) {
    if (item.Sound) item.Sound.Pause(!_isPlaying);
  }
}

void PlayVideoController::PlayButton() {
  if (_isPlaying) return;
  StopTime();
  SetIsPlaying(true);
  SoundsEnable();
}

void PlayVideoController::PauseButton() {
  if (!_isPlaying) return;
  StopTime();
  SetIsPlaying(false);
  SoundsEnable();
}

void PlayVideoController::Play() {
  if (_isPlaying) return;
  StopTime();
  SetIsPlaying(true);
}

void PlayVideoController::Rewind() {
  _elementActionIndex = 0;
  _elements->SetElementsToStartPosition();
  _elements->SetDollsToStartPosition();
  _isComplete = false;
  _slider->SetValueSilently(0);
  _time = 0;
  TimerText();
}

void PlayVideoController::ReplayButton() {
  SetIsPlaying(false);
  Rewind();
  std::ranges::fill(_dollsActionIndexes, 0);
  AudioController::Release(StreamGroup::FX);
}

void PlayVideoController::Stop() {
  SetIsPlaying(false);
  _afterFinish();
  Rewind();
}

void PlayVideoController::ClearClip() {
  SetIsPlaying(false);
  _elementActionIndex = 0;
  _actions.clear();
  _dollActions.clear();
  _dollsActions.clear();
  _dollsActionIndexes.clear();
  _sounds.clear();
  _clip.reset();
}

void PlayVideoController::KillRoutines() {
  SetIsPlaying(false);
  _elementActionIndex = 0;
}

void PlayVideoController::PlayUpdate() {
  const float clock = _time;
  if (_elementActionIndex < std::ssize(_actions)) {
    const DataElementActions& action = _actions[_elementActionIndex];
    // One change a frame at most: three that are due together are switched over three frames, in
    // list order. The index moves on even if the stage has no such item, so a missing one does not
    // hold up the rest.
    if (clock >= action.Time) {
      ++_elementActionIndex;
      if (const ClipElement* element = _elements->GetClipElement(action.Id)) {
        element->ElementAction->SetState(action.State);
        if (PlayingSound sound = _soundsData ? _soundsData->PlaySound(action.Id, action.State) : PlayingSound()) {
          const auto held = std::ranges::find(_sounds, action.Id, &SoundItem::Id);
          if (held != _sounds.end()) {
            held->ChangeSound(std::move(sound));
          } else {
            _sounds.push_back({action.Id, std::move(sound)});
          }
        }
      }
    }
  }
  PlayDolls(clock);
}

// Each track takes as many steps a frame as it has actions: it catches up with what is due, and then closes in on
// its next point once for each step left. The steps towards one point are summed up in one move.
void PlayVideoController::PlayDolls(float clock) {
  for (size_t k = 0; k < _dollsActions.size(); ++k) {
    const std::vector<DataDollActions>& track = _dollsActions[k];
    int& index = _dollsActionIndexes[k];
    const int length = static_cast<int>(track.size());
    const ClipDoll* doll = length > 0 ? _elements->GetDollElement(track[0].Character) : nullptr;
    if (!doll) continue;
    for (int step = 0; step < length && index < length - 1; ++step) {
      const DataDollActions& next = track[index + 1];
      if (clock >= next.Time) {
        ++index;
        doll->DollAction->SetAnimation(next.Animation, next.Props);
        continue;
      }
      // Props stay on until the action without them is due.
      if (IsNull(next.Props)) {
        // t is the share of the clip's time up to the next entry. With 4 entries, next.Time 2,
        // clock 1 and no step used yet, t is 0.5 and kept is 0.5 to the power 4, or 0.0625, so a
        // doll at x = 0 bound for 8 is put at 7.5. After one catching-up step the power is 3 and
        // she is put at 7.
        const float t = next.Time > 0 ? Saturate(clock / next.Time) : 1;
        const Vec3 target(next.Position, 0);
        const Vec3 current = doll->Object->Position();
        const float kept = std::pow(1 - t, static_cast<float>(length - step));
        doll->Object->SetPosition(target + (current - target) * kept);
      }
      break;
    }
  }
}

void PlayVideoController::Complete() {
  FinishedPlay();
  AudioController::Release(StreamGroup::FX);
  ReplayButton();
}

// The stage is filled before SetClip, which puts what stands in the scene at its start and gathers
// the time scales; copies made later would miss both.
void PlaySavedVideo::PlayVideoFromSave(const Clip& clip) {
  SetDollsOnStartPosition(clip.GetDollAction());
  SetElementOnStartPosition(clip.GetElementAction());
  _playVideo->SetClip(clip, true);
  _playVideo->Play();
}

// The stage as the clip began: its leading entries, each doll and each item once.
void PlaySavedVideo::SetDollsOnStartPosition(const std::vector<DataDollActions>& actions) {
  std::vector<Character> placed;
  for (const DataDollActions& action : actions) {
    if (action.Time != 0) break;
    if (std::ranges::find(placed, action.Character) != placed.end()) continue;
    // Noted before the lookup, so a doll that is not here is warned about once, not for each of
    // her opening entries.
    placed.push_back(action.Character);
    const Doll* doll = _elementsData->GetDoll(action.Character);
    if (!doll) {
      Log::Warning("a stored music video names a doll that is not here ({}), and she is left out",
                   static_cast<int>(action.Character));
      continue;
    }
    const Ref<DollAction> made = MakeCopyAt(doll->Template(), Vec3(action.Position, 0), _elementsInScene->Stage());
    made->SetAnimation(action.Animation, "null");
    _elementsInScene->SetNewDollAction(made);
    _elementsInScene->AddStartDollAction(action);
    made->BlockedAction(true);
  }
}

void PlaySavedVideo::SetElementOnStartPosition(const std::vector<DataElementActions>& actions) {
  std::vector<int> placed;
  for (const DataElementActions& action : actions) {
    if (action.Time != 0) break;
    if (std::ranges::find(placed, action.Id) != placed.end()) continue;
    placed.push_back(action.Id);
    const Element* element = _elementsData->GetElement(action.Id);
    if (!element) {
      Log::Warning("a stored music video names an item that is not here ({}), and it is left out", action.Id);
      continue;
    }
    const Ref<ElementAction> made =
        MakeCopyAt(element->Template(), Vec3(action.Position, 0), _elementsInScene->Stage());
    _elementsInScene->SetNewElementAction(made);
    _elementsInScene->AddStartElementAction(action);
    // The block stops taps only: SetState ignores it, so the clip can still switch the item.
    made->BlockedAction(true);
  }
}

void Frame::SetSpriteToFrame(int index, const Asset<Texture>& photo) {
  _frame = index;
  _image->picture =
      Game::Scripts::Utils::ScreenshotUtils::Texture2DToSprite(photo, Rect{{}, Vec2(photo->Size())}, {0.5f, 0.5f}, 100);
}

void PhotoFrameController::OnEnabled() {
  for (const Ref<Frame>& frame : _photos) frame->OnSelect.Add(this, &PhotoFrameController::SelectedFrame);
}

void PhotoFrameController::OnDisabled() {
  for (const Ref<Frame>& frame : _photos) {
    if (frame) frame->OnSelect.Remove(this);
  }
}

void PhotoFrameController::DoPhoto() {
  // Once the limit is reached, later photos are dropped and the earlier ones stay.
  if (PhotoCount() >= kMostPhotos) return;
  _stringFrames.push_back(_camera->Capture({kPhotoWidth, kPhotoHeight}));
}

void PhotoFrameController::ShowFramePanel() {
  _canvas->Activate();
  SetPhotos();
}

void PhotoFrameController::SetPhotos() {
  for (size_t i = 0; i < _photos.size(); ++i) {
    // Frame i shows photo i, and frames without a photo are hidden. The number given to a frame is
    // the photo's place in the list, which is what SelectedFrame looks up.
    const bool held = i < _stringFrames.size();
    _photos[i]->GetNode()->ActivateIf(held);
    if (held) _photos[i]->SetSpriteToFrame(static_cast<int>(i), _stringFrames[i]);
  }
}

void PhotoFrameController::SelectedFrame(int index) {
  if (index < 0 || index >= PhotoCount()) return;
  // Turned into text only now, for the one chosen; until then the photos stay as textures.
  ChoiceFrame(Game::Scripts::Utils::ScreenshotUtils::Texture2DToStringBase64(*_stringFrames[index]));
  AudioController::PlaySound("SFX_club_button_click");
}

void PhotoFrameController::Clear() {
  // Hidden as well, so no frame goes on showing a photo that has been dropped.
  for (const Ref<Frame>& frame : _photos) frame->GetNode()->Deactivate();
  _stringFrames.clear();
}

}  // namespace DanceClub::MusicVideo
