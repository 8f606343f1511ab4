/*
 * Runs the music video screen: a list of stored clips, an editor with its cameras and transport
 * buttons, a coordinator that moves between them, and an 18-step lesson laid over the editor. A
 * slot raises events to the list, the list passes them to the coordinator, and the coordinator
 * drives the recorder, the player and the photo panel. When a new clip has played to its end, a
 * photo is chosen, and that choice saves the clip and opens the win panel. The lesson's step index
 * is shared state: the buttons and the ending of a show both depend on it. The old clip and stage
 * are cleared before a new clip is begun.
 */
#include "minigames/dance/music_video/scene.h"

#include "engine/animation/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/agents/key_listener.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/finger/finger.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "media/localization/localization_manager.h"
#include "model/scenes.h"
#include "toolkit/widgets/ask_panel.h"
#include "toolkit/widgets/panels.h"

namespace DanceClub::MusicVideo {

REGISTER(VideoClipUI);
REGISTER(VideoStoriesPanel);
REGISTER(CamerasManager);
REGISTER(UIButtonsManager);
REGISTER(MusicVideoController);
REGISTER(MusicVideoTutorial);

namespace {

constexpr char kClick[] = "SFX_club_button_click";
// The questions, in the child's language.
std::string Question(std::string_view key) { return LocalizationManager::GetString(key); }
// These are keys, not texts. Each one goes through Question before it reaches the ask panel.
constexpr char kGoBack[] = "MusicVideo_GoBack", kRemoveClip[] = "MusicVideo_RemoveClip",
               kDeleteVideo[] = "MusicVideo_DeleteVideo";

}  // namespace

// The slots of the clip list.

// Its buttons are heard whenever it is shown: the list hides while a clip plays, and comes back.
void VideoClipUI::OnEnabled() {
  HideRemoveButtons.Add(this, &VideoClipUI::HideRemoveButton);
  _playVideo->clicked.Add(this, &VideoClipUI::PlayVideo);
  _removeVideo->clicked.Add(this, &VideoClipUI::RemoveClip);
  _createVideo->clicked.Add(this, &VideoClipUI::OnCreateVideo);
}

// Undoes each Add of OnEnabled, so a slot that is hidden and shown again does not answer one press
// twice.
void VideoClipUI::OnDisabled() {
  HideRemoveButtons.Remove(this);
  for (const Ref<Button>& button : {_playVideo, _removeVideo, _createVideo}) {
    if (button) button->clicked.Remove(this);
  }
}

void VideoClipUI::SetData(VideoClipData data) {
  _clipData = std::move(data);
  if (_clipData.Clip) {
    _backImage->picture = _clipData.Sprite;
    // A clip listed without its photo decoded has no sprite yet, so its image stays hidden until
    // ShowPhoto fills it in.
    _backImage->GetNode()->ActivateIf(static_cast<bool>(_clipData.Sprite));
    // Fractions of a second are cut off, not rounded: 75.9 becomes 75 and reads "01:15".
    const int seconds = static_cast<int>(_clipData.ClipTime);
    _text->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    _text->GetNode()->Activate();
    ActivePlayButton(true);
    ActiveCreateButton(false);
  } else {
    DefaultClipSettings();
    Animate();
  }
  // Whatever the slot holds, the remove button starts hidden; OnFingerDown brings it up, and only
  // on a slot with a clip.
  ActiveRemoveButton(false);
}

// Does nothing for an empty slot or for a photo already decoded, so it can be called again at no
// cost.
void VideoClipUI::ShowPhoto() {
  if (!_clipData.Clip || _clipData.Sprite) return;
  _clipData.DecodeSprite();
  _backImage->picture = _clipData.Sprite;
  _backImage->GetNode()->ActivateIf(static_cast<bool>(_clipData.Sprite));
}

void VideoClipUI::DefaultClipSettings() {
  ActiveRemoveButton(false);
  ActivePlayButton(false);
  ActiveCreateButton(true);
  _backImage->picture = {};
  _backImage->GetNode()->Deactivate();
  _text->GetNode()->Deactivate();
  // The slot lets go of its clip here, and from then on the play, remove and finger handlers
  // return at once.
  _clipData = {};
}

void VideoClipUI::Animate() {
  // An earlier pulse is ended first; otherwise two endless tweens would pull at the scale of the
  // same button.
  _pulse.Kill();
  _pulse = Tween::Scale(_createVideo->GetNode(), 1.4f, 0.85f).Ease(Ease::InCubic).Loops(kForever, Loop::BackAndForth);
}

void VideoClipUI::PlayVideo() {
  if (!_clipData.Clip) return;
  AudioController::PlaySound(kClick);
  Click(_clipData.Clip);
}

void VideoClipUI::RemoveClip() {
  if (!_clipData.Clip) return;
  AudioController::PlaySound(kClick);
  RemoveVideo(_clipData.Clip);
}

void VideoClipUI::OnCreateVideo() {
  AudioController::PlaySound(kClick);
  CreateVideo();
}

void VideoClipUI::OnFingerDown(const FingerEvent&) {
  if (!_clipData.Clip) return;
  // This slot listens to the event as well, so its own button is hidden along with the others.
  // Showing it has to come after the event, or it would vanish at once.
  HideRemoveButtons();
  ActiveRemoveButton(true);
  AudioController::PlaySound(kClick);
}

// The clip list.

void VideoStoriesPanel::OnFirstFrame() {
  _videoSaveManager->Init();
  _clips = &_videoSaveManager->GetClips();
  CreateClips();
  _createClipButton->clicked.Add(this, &VideoStoriesPanel::CreateNewVideo);
  VoicePlayer::PlayVoiceAsSolo("zumclub_45");
  StartRoutine(ShowPhotos());
}

// One slot is handled per frame, which spreads the cost of decoding the photos instead of holding
// up the first frame. The loop counts by index, so it stays valid even if the vector grows while
// the routine waits.
Routine VideoStoriesPanel::ShowPhotos() {
  for (size_t slot = 0; slot < _videoClipUIs.size(); ++slot) {
    co_await NextFrame();
    if (_videoClipUIs[slot]) _videoClipUIs[slot]->ShowPhoto();
  }
}

void VideoStoriesPanel::OnDisabled() {
  for (const Ref<VideoClipUI>& slot : _videoClipUIs) {
    if (!slot) continue;
    slot->CreateVideo.Remove(this);
    slot->Click.Remove(this);
    slot->RemoveVideo.Remove(this);
  }
}

// The row has at least two slots. With no stored clip, two empty ones are made; with one, an empty
// slot and then the clip; with two or more, just the clips. Slots made empty here are not put into
// _videoClipUIs, which lists those that were given a clip.
void VideoStoriesPanel::CreateClips() {
  const int stored = static_cast<int>(_clips->size());
  if (stored == 0) {
    const Ref<VideoClipUI> first = CreateClip(nullptr);
    // Only a player with no stored clips is shown where to press, and the finger goes to the first
    // empty slot.
    if (_musicVideoTutorial) _musicVideoTutorial->ClickToCreateButton(first->GetCreateButton());
    CreateClip(nullptr);
  } else if (stored == 1) {
    CreateClip(nullptr);
  }
  _createClipButton->GetNode()->Activate();
  for (const std::shared_ptr<Clip>& clip : *_clips) _videoClipUIs.push_back(CreateClip(clip));
  // A row longer than the list shows from its first slot.
  const Ref<Node> view = _parent->Parent();
  // The layout is rebuilt before the widths are compared, so that the row's size takes in the
  // slots just added.
  if (const Ref<Layout> row = _parent->Get<Layout>()) row->Rebuild();
  // A scroll view can be found only if there is a view, so testing scroll also guards the use of
  // view in the comparison.
  if (const Ref<ScrollView> scroll = view ? view->Get<ScrollView>() : nullptr;
      scroll && UiRect::Of(_parent)->Size().x > UiRect::Of(view)->Size().x) {
    scroll->SetFraction({0, 0});
  }
}

Ref<VideoClipUI> VideoStoriesPanel::CreateClip(std::shared_ptr<Clip> clip) {
  const Ref<VideoClipUI> slot = MakeCopy(_slot, _parent);
  slot->GetNode()->SetName(clip ? "Clip" : "Empty");
  slot->SetData(clip ? VideoClipData(clip, /*decoded=*/false) : VideoClipData());
  // All three events are connected for full and empty slots alike: a full slot whose clip is
  // removed turns into an empty one and then needs CreateVideo.
  slot->CreateVideo.Add(this, &VideoStoriesPanel::CreateNewVideo);
  slot->Click.Add(this, &VideoStoriesPanel::PlayVideo);
  slot->RemoveVideo.Add(this, &VideoStoriesPanel::RemoveClip);
  return slot;
}

void VideoStoriesPanel::PlayVideo(std::shared_ptr<Clip> clip) {
  HidePanel();
  PlayClip(std::move(clip));
}

// Nothing is removed yet. _removeClip carries the clip over to Remove, which runs when the
// question is answered with yes.
void VideoStoriesPanel::RemoveClip(std::shared_ptr<Clip> clip) {
  _removeClip = std::move(clip);
  _askPanel->Show(Question(kDeleteVideo), {this, &VideoStoriesPanel::Remove});
}

// The slot is found by the identity of its clip, and it is emptied in place, so the row keeps its
// length and the slot can be used to create a new video.
void VideoStoriesPanel::Remove() {
  if (!_removeClip) return;
  for (const Ref<VideoClipUI>& slot : _videoClipUIs) {
    if (slot && slot->Clip() == _removeClip) {
      slot->DefaultClipSettings();
      slot->Animate();
    }
  }
  // _removeClip is emptied in the same step, so a second call finds nothing and returns at the
  // top.
  _videoSaveManager->Remove(std::exchange(_removeClip, nullptr));
}

// Serves both the panel's own button and the create button in each slot. If the short create
// lesson is running, this press counts as its step.
void VideoStoriesPanel::CreateNewVideo() {
  if (_musicVideoTutorial && _musicVideoTutorial->CreateClip() &&
      _musicVideoTutorial->CreateClip()->IsTutorialActive()) {
    _musicVideoTutorial->CreateClip()->NextStep();
  }
  HidePanel();
  CreateVideo();
}

// The cameras.

void CamerasManager::OnCreated() { _defaultSize = _camera->half_height; }

void CamerasManager::CameraIfPanelOn() {
  ShowEditorLayers(true);
  ChangeCameraPosition(_offsetInSelect, _sizeInSelect, _moveTime);
}

void CamerasManager::CameraIfPanelOff() {
  ShowEditorLayers(false);
  ChangeCameraPosition(_defaultPosition, _defaultSize, _moveTime);
}

// Only the editor bits change. With layers 0011 and editor layers 0100, showing gives 0111 and
// hiding gives 0011 again. The UI camera's layers are not touched.
void CamerasManager::ShowEditorLayers(bool shown) {
  _camera->layers = shown ? _camera->layers | _editorLayers : _camera->layers & ~_editorLayers;
}

std::vector<Ref<Camera>> CamerasManager::Cameras() const {
  std::vector<Ref<Camera>> cameras{_camera};
  // The UI camera is left out when it is the same object as the main one; otherwise that camera
  // would get two sets of tweens.
  if (_cameraUI && _cameraUI != _camera) cameras.push_back(_cameraUI);
  return cameras;
}

void CamerasManager::ChangeCameraPosition(Vec3 position, float size, float time) {
  // Running moves are ended first, or a glide towards the editor view and one back from it would
  // both write to the same camera.
  for (const Tween& move : _moves) move.Kill();
  _moves.clear();
  for (const Ref<Camera>& camera : Cameras()) {
    _moves.push_back(Tween::Move(camera->GetNode(), position, time));
    _moves.push_back(Tween::Field(camera, &Camera::half_height, size, time));
  }
}

// Jumps instead of gliding. The tweens have to be killed before the values are set, since a
// running one would overwrite them as it goes on.
void CamerasManager::ReturnInDefaultPosition() {
  ShowEditorLayers(false);
  for (const Tween& move : _moves) move.Kill();
  _moves.clear();
  for (const Ref<Camera>& camera : Cameras()) {
    camera->half_height = _defaultSize;
    camera->GetNode()->SetPosition(_defaultPosition);
  }
}

// The transport buttons.

bool UIButtonsManager::InTutorial() const { return _musicVideoTutorial && _musicVideoTutorial->Unfinished(); }
// Outside the lesson the answer is -1, which matches no step.
int UIButtonsManager::TutorialStep() const { return InTutorial() ? _musicVideoTutorial->CurrentStepIndex() : -1; }
void UIButtonsManager::Click() { AudioController::PlaySound(kClick); }

void UIButtonsManager::OnCreated() {
  _recording->SetInteractive(true);
  for (const Ref<Button>& button : {_stopRecord, _playClip, _pauseClip}) button->SetInteractive(false);
}

void UIButtonsManager::Record() {
  // Once a clip is recorded, or while one records, only clearing it lets a new one start.
  if (_recordingVideoController->IsRecording() || _recordingVideoController->HoldsScript()) return;
  _recording->SetInteractive(false);
  _musicVideoController->RecordClip();
  _stopRecord->SetInteractive(true);
  Click();
}

void UIButtonsManager::StopRecord() {
  // In the lesson, index 16 is reached once ClickFinishRecord, index 15, is complete, so an
  // earlier press cannot cut the recording short.
  if (InTutorial() && TutorialStep() != 16) return;
  _panelMoverAnimation->HidePanel();
  _stopRecord->SetInteractive(false);
  // Recording stays off because a script is now held; ResetButton turns it on again when the clip
  // is cleared.
  _recording->SetInteractive(false);
  _musicVideoController->StopRecord();
  _playClip->SetInteractive(true);
  Click();
}

// Play and Pause hand over to each other: the one just pressed goes dead and the other comes
// alive. In the lesson, a press counts at index 16, ClickPlayButton.
void UIButtonsManager::Play() {
  if (InTutorial() && TutorialStep() != 16) return;
  if (!_playVideoController->HasClip()) return;
  _playClip->SetInteractive(false);
  _stopRecord->SetInteractive(false);
  _playVideoController->PlayButton();
  _pauseClip->SetInteractive(true);
  Click();
}

// Unlike Play, this has no step in the lesson, so it is ignored for as long as the lesson lasts.
void UIButtonsManager::Pause() {
  if (InTutorial() || !_playVideoController->HasClip()) return;
  _pauseClip->SetInteractive(false);
  _playVideoController->PauseButton();
  _playClip->SetInteractive(true);
  Click();
}

void UIButtonsManager::ResetClip() {
  if (InTutorial() || !_playVideoController->HasClip()) return;
  _playClip->SetInteractive(true);
  _playVideoController->ReplayButton();
  _pauseClip->SetInteractive(false);
}

void UIButtonsManager::ClearClip() {
  // Index 17 is ClickConfirmClear. Even then this merely asks; the clip goes when the question is
  // answered.
  if (InTutorial() && TutorialStep() != 17) return;
  _musicVideoController->AskToClearClip();
}

// All four come alive, whatever the state. Play and Pause check for a clip themselves, and Record
// checks for a held script, so those presses do nothing when there is nothing to act on.
void UIButtonsManager::ResetButton() {
  for (const Ref<Button>& button : {_recording, _stopRecord, _playClip, _pauseClip}) button->SetInteractive(true);
}

void UIButtonsManager::PlaySound() {
  // Pressing again while the line is being spoken does not start it a second time over itself.
  if (!AudioController::IsSoundPlaying("zumclub_47", StreamGroup::VOICE)) AudioController::PlayVoice("zumclub_47");
}

// The coordinator.

bool MusicVideoController::InTutorial() const { return _musicVideoTutorial && _musicVideoTutorial->Unfinished(); }

// The screen's paths meet here. The list leads to Init or to PlayVideoFromSave, the end of
// playback leads to ShowChoiceFrame, and a chosen photo leads to SaveClip.
void MusicVideoController::OnEnabled() {
  _photoFrameController->ChoiceFrame.Add(this, &MusicVideoController::SaveClip);
  _videoStoriesPanel->CreateVideo.Add(this, &MusicVideoController::Init);
  _videoStoriesPanel->PlayClip.Add(this, &MusicVideoController::PlayVideoFromSave);
  _playController->FinishedPlay.Add(this, &MusicVideoController::ShowChoiceFrame);
  _recordingController->DoPhoto.Add(this, &MusicVideoController::DoPhoto);
  _recordingController->Return.Add(this, &MusicVideoController::ResetState);
}

void MusicVideoController::OnDisabled() {
  QEL::KeyListener::RemoveHandler(this);
  // The handle is emptied too, because TakeBackKey registers nothing while one is held and the key
  // would stay dead after the screen is enabled again.
  _backKey = {};
  if (_photoFrameController) _photoFrameController->ChoiceFrame.Remove(this);
  if (_videoStoriesPanel) {
    _videoStoriesPanel->CreateVideo.Remove(this);
    _videoStoriesPanel->PlayClip.Remove(this);
  }
  if (_playController) _playController->FinishedPlay.Remove(this);
  if (_recordingController) {
    _recordingController->DoPhoto.Remove(this);
    _recordingController->Return.Remove(this);
  }
}

void MusicVideoController::OnFirstFrame() { _videoStoriesPanel->ShowPanel(); }

// The key is held while a clip is being made or played, and given up once it is saved or the list
// returns. Taking it twice keeps the first registration.
void MusicVideoController::TakeBackKey() {
  if (!_backKey) _backKey = QEL::KeyListener::TakeBackKey({this, &MusicVideoController::AskToReturn});
}

void MusicVideoController::ReleaseBackKey() { QEL::KeyListener::Release(std::exchange(_backKey, {})); }

// The cameras jump to their default before they glide to the editor view, so the move starts from
// the same place whatever was shown before.
void MusicVideoController::Init() {
  TakeBackKey();
  _isSavedVideo = false;
  _cameraManager->ReturnInDefaultPosition();
  ClearPreviousClip();
  _cameraManager->CameraIfPanelOn();
  _elementPanel->Init();
}

// The player's own clip is not touched here; ResetClipSettings clears that one separately.
void MusicVideoController::ClearPreviousClip() {
  _current = nullptr;
  _photoFrameController->HideFramePanel();
  _elementsInScene->ClearAll();
  _recordingController->ClearClip();
}

void MusicVideoController::RecordClip() { _recordingController->Recording(); }

void MusicVideoController::ShowRecording() {
  // If the recording has ended by the time this is called, the editor keeps its panels and its
  // camera.
  if (!_recordingController->IsRecording()) return;
  _rec->Activate();
  _elementPanel->HideBottomPanel();
  _panelMover->HidePanel();
  _cameraManager->CameraIfPanelOff();
}

void MusicVideoController::StopRecord() { _recordingController->StopRecording(); }

void MusicVideoController::PlayClip() {
  if (_recordingController->IsRecording()) return;
  _rec->Deactivate();
  _panelMoverStopRec->HidePanel();
  // This is the clip that SaveClip will store, taken from the recorder now, so the one played and
  // the one saved are the same object.
  _current = std::make_shared<Clip>(_recordingController->GetClip());
  _playController->SetClip(*_current, false);
}

void MusicVideoController::PauseClip() { _playController->PauseButton(); }

void MusicVideoController::Replay() { _playController->ReplayButton(); }

// Needs a clip from PlayClip. _saved is set before anything else, so a second choice neither saves
// nor rewards again. The photo is put into the clip before Save, so that it is stored along with
// it.
void MusicVideoController::SaveClip(std::string text) {
  if (!_current || _saved) return;
  _saved = true;
  ReleaseBackKey();  // the win panel's own
  _photoFrameController->HideFramePanel();
  _current->SetClipSprite(std::move(text));
  _videoSaveManager->Save(_current);
  _photoFrameController->Clear();
  ShowWinPanel();
}

void MusicVideoController::ShowWinPanel() {
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kReward);
  WinPanelFactory::CreateWinPanel<MusicVideoWinPanel>(Scenes::DanceClubLocation, kReward);
}

// A finished show ends in one of three ways: the lesson asks its question, a new clip offers its
// photos, and a stored clip goes back to the list. The back key is released here only for the
// stored clip; a new one keeps it until SaveClip or the return to the list.
void MusicVideoController::ShowChoiceFrame() {
  if (InTutorial()) {
    Log::Info("Final");
    AskTheLessonsQuestion();
  } else if (!_isSavedVideo) {
    Log::Info("Show Canvas Frame");
    _photoFrameController->ShowFramePanel();
  } else {
    _playController->HidePlayPanel();
    _videoStoriesPanel->ShowPanel();
    ClearPreviousClip();
    _isSavedVideo = false;
    ReleaseBackKey();
  }
}

// The lesson ends on its question, and its finger points at the answer. A question that she asked herself as the show
// ended ("Go to back?") is answered first: had the lesson asked then, the box would have kept the other question, and
// the finger would point at an answer that is not the lesson's, and at nothing once that box has closed.
void MusicVideoController::AskTheLessonsQuestion() {
  // The flag remembers that the lesson's turn was put off. When the open question is cancelled,
  // AskToReturn finds it set and calls this again.
  _lessonsQuestionWaits = _askPanel->Showing();
  if (_lessonsQuestionWaits) return;
  AskToClearClip();
  // CompleteStep does not advance past index 16, so this call is what takes the lesson on to 17,
  // ClickConfirmClear.
  if (InTutorial()) _musicVideoTutorial->NextStep();
}

void MusicVideoController::AskToClearClip() {
  if (InTutorial()) {
    _askPanel->Show(Question(kRemoveClip), {this, &MusicVideoController::ClearClip}, {});
  } else {
    _askPanel->Show(Question(kRemoveClip), {this, &MusicVideoController::ClearClip});
  }
}

void MusicVideoController::PlayVideoFromSave(std::shared_ptr<Clip> clip) {
  TakeBackKey();
  _cameraManager->ReturnInDefaultPosition();
  _elementPanel->HideBottomPanel();
  // Has to be set before the clip plays: ShowChoiceFrame reads it at the end to return to the list
  // instead of offering photos.
  _isSavedVideo = true;
  _playSavedVideo->PlayVideoFromSave(*clip);
}

void MusicVideoController::ReturnToVideoStories() {
  // A question of the editor's, left open as the lesson's recording ran out, does not stay over the list.
  _askPanel->Hide();
  // Leaving the editor ends the lesson for this visit; its steps and targets are dropped before it
  // is stopped.
  if (InTutorial()) {
    _musicVideoTutorial->ResetStates();
    _musicVideoTutorial->Stop();
  }
  ResetClipSettings();
  _isSavedVideo = false;
  _videoStoriesPanel->ShowPanel();
  ReleaseBackKey();
  AudioController::PlaySound(kClick);
}

void MusicVideoController::ResetClipSettings() {
  _lessonsQuestionWaits = false;
  // Playback is stopped before ClearPreviousClip empties the stage it is playing on.
  _playController->Stop();
  _panelMoverStopRec->HidePanel();
  _animatePanel->HidePanel();
  _elementPanel->HideBottomPanel();
  _panelMover->HidePanel();
  ClearPreviousClip();
  AudioController::Release(StreamGroup::FX);
  // ClearPreviousClip has already cleared the recorder, but here it is stopped after that, so it
  // is cleared once more to drop whatever the stop leaves behind.
  if (_recordingController->IsRecording()) {
    _recordingController->StopRecording();
    _recordingController->ClearClip();
  }
  _playController->HidePlayPanel();
  _playController->ClearClip();
  _photoFrameController->Clear();
  _cameraManager->ReturnInDefaultPosition();
  _rec->Deactivate();
}

void MusicVideoController::AskToReturn() {
  // The question is asked when there is something to lose: a recording in progress, or one with a
  // length above zero. Otherwise the list returns at once.
  if (_recordingController->IsRecording() || _recordingController->GetClip().ClipTime() > 0) {
    // Cancelling leaves every button as it was.
    _askPanel->Show(Question(kGoBack),
                    Callback<>(this,
                               [this] {
                                 _buttonsManager->ResetButton();
                                 ReturnToVideoStories();
                               }),
                    Callback<>(this, [this] {
                      // A lesson question put off by this one is asked now. With yes it is not
                      // needed, as ResetClipSettings drops the flag on the way out.
                      if (_lessonsQuestionWaits && InTutorial()) AskTheLessonsQuestion();
                    }));
  } else {
    _buttonsManager->ResetButton();
    ReturnToVideoStories();
  }
}

void MusicVideoController::ClearClip() {
  _buttonsManager->ResetButton();
  _cameraManager->CameraIfPanelOn();
  ResetClipSettings();
  // ResetClipSettings ends by putting the cameras back to their default and hiding the editor
  // layers, so the editor view has to be asked for again after it.
  _cameraManager->CameraIfPanelOn();
  _elementPanel->ResetState();
  _elementPanel->ShowBottomPanel();
}

// Answers the recorder's Return event. Unlike AskToReturn it puts no question, so the recording is
// lost.
void MusicVideoController::ResetState() {
  _buttonsManager->ResetButton();
  ResetClipSettings();
  ReturnToVideoStories();
}

void MusicVideoController::DoPhoto() { _photoFrameController->DoPhoto(); }

// The tutorial.

void MusicVideoTutorial::OnCreated() {
  TutorialBase::OnCreated();
  const Ref<QEL_Tutorials::Finger> finger = QEL_Tutorials::FingerManager::GetAvaliableFinger();
  SetFinger(finger);
  if (_tutorialBase) _tutorialBase->SetFinger(finger);
}

// One of the two controls is shown at a time: the lesson's finish button while it is unfinished,
// and the usual stop button afterwards.
void MusicVideoTutorial::ShowFinishControl() {
  if (_finishRecord) _finishRecord->ActivateIf(Unfinished());
  if (_stopButton) _stopButton->ActivateIf(!Unfinished());
}

// Replaces the steps of the short lesson with a single tap on the given button; Init comes after
// the steps are in place.
void MusicVideoTutorial::ClickToCreateButton(Ref<Node> target) {
  if (!_tutorialBase) return;
  _tutorialBase->Steps.clear();
  _tutorialBase->Steps.push_back(CreateClickStep(target, 0.5f, false, FingerAnimations::Tap, ""));
  _tutorialBase->Init();
}

// Any argument may be null. It is stored as an empty reference, and Check then declines to start
// the lesson.
void MusicVideoTutorial::SetPositions(Ref<UIDoll> firstDoll, Ref<UIDoll> secondDoll, Ref<UIElement> firstInstrument,
                                      Ref<UIElement> firstItem, Ref<UIElement> secondItem) {
  _firstTutorialDollTransform = firstDoll ? firstDoll->GetNode() : nullptr;
  _secondTutorialDollTransform = secondDoll ? secondDoll->GetNode() : nullptr;
  _firstInstrument = firstInstrument ? firstInstrument->GetNode() : nullptr;
  _firstOtherItem = firstItem ? firstItem->GetNode() : nullptr;
  _secondOtherItem = secondItem ? secondItem->GetNode() : nullptr;
  _uiBaseDoll = secondDoll;
  _uiBaseElement = secondItem;
  Check();
}

void MusicVideoTutorial::Check() {
  if (!_firstTutorialDollTransform || !_secondTutorialDollTransform || !_firstInstrument || !_firstOtherItem ||
      !_secondOtherItem || !_uiBaseDoll || !_uiBaseElement) {
    return;
  }
  // The second doll and the second item are marked as on the stage before they are there.
  // UnBlockDoll and UnLockElement take the marks off when their turn comes.
  _uiBaseDoll->OnScene = true;
  _uiBaseElement->OnScene = true;
  if (_dollSlot) _dollSlot->HideInTutorial(true);
  if (_scrollView) _scrollView->SetEnabled(false);
  // The finger points at the fourth child if there is one; with three or fewer it points at the
  // button itself.
  const Ref<Node> dance =
      _animationButton && _animationButton->ChildCount() > 3 ? _animationButton->Child(3) : _animationButton;
  using Tutorial = TutorialBase;
  // The order is fixed by numbers used elsewhere: CompleteStep, FinishState,
  // CheckCategoryInTutorial and the transport buttons compare the index with values such as 2, 5,
  // 9 and 16. A step added or removed in the middle shifts all that follow, and those numbers have
  // to move with them.
  std::vector<Game::Scripts::Tutorial::Step> steps{
      Tutorial::CreateClickStep(_dollType, 0.3f, true, FingerAnimations::Tap, "ClickDollType"),
      Tutorial::CreateDragStep(_firstTutorialDollTransform, _firstPutDollPosition, 0.2f, 1.5f, false,
                               "DragFirstTutorialDoll"),
      Tutorial::CreateDragStep(_secondTutorialDollTransform, _secondPutDollPosition, 0.2f, 1.5f, false,
                               "DragSecondTutorialDoll"),
      Tutorial::CreateClickStep(_instrumentType, 0.1f, true, FingerAnimations::Tap, "ClickInstrumentlType"),
      Tutorial::CreateDragStep(_firstInstrument, _instrumentPosition, 0.2f, 1.5f, false, "DragFirstInstrument"),
      Tutorial::CreateClickStep(_otherType, 0.1f, true, FingerAnimations::Tap, "ClickOtherType"),
      Tutorial::CreateDragStep(_firstOtherItem, _firstOtherItemPosition, 0.2f, 1.5f, false, "DragFirstOther"),
      Tutorial::CreateDragStep(_secondOtherItem, _secondOtherItemPosition, 0.2f, 1.5f, false, "DragSecondOther"),
      Tutorial::CreateClickStep(_recordButton, 0.3f, true, FingerAnimations::Tap, "ClickRecordButton"),
      Tutorial::CreateClickStep(_firstOtherItemPosition, 0.8f, true, FingerAnimations::Tap, "ClickFirstOtherItem"),
      Tutorial::CreateClickStep(_secondOtherItemPosition, 0.1f, true, FingerAnimations::Tap, "ClickSecondOtherItem"),
      Tutorial::CreateDragStep(_firstPutDollPosition, _instrumentPosition, 0.2f, 1, false, "DragFirstPutDoll"),
      Tutorial::CreateClickStep(_secondPutDollPosition, 0.3f, true, FingerAnimations::Tap, "ClickSecondPutDoll"),
      Tutorial::CreateClickStep(dance, 0.5f, true, FingerAnimations::Tap, "ClickAnimationButton"),
      Tutorial::CreateDragStep(_secondPutDollPosition, _movePosition, 0.1f, 1, false, "DragSecondPutDoll"),
      Tutorial::CreateClickStep(_finishRecord, 0.5f, true, FingerAnimations::Tap, "ClickFinishRecord"),
      Tutorial::CreateClickStep(_playButton, 0.2f, true, FingerAnimations::Point_Down, "ClickPlayButton"),
      Tutorial::CreateClickStep(_confirmClear, 0.1f, false, FingerAnimations::Tap, "ClickConfirmClear"),
  };
  // Handles from an earlier run are dropped, because SetTapElement and SetDoll go by how many have
  // arrived.
  _clipElements.clear();
  _clipDoll.clear();
  Steps = std::move(steps);
  Init();
  // Step 0 waits for the dolls' category, so that toggle alone is left enabled.
  UnBlockToogle(Category::Dolls);
}

void MusicVideoTutorial::CompleteStep(int index) {
  // A report for any step but the current one is ignored, so a late or repeated report cannot skip
  // ahead.
  if (!Unfinished() || index != CurrentStepIndex()) return;
  // At index 16 the lesson pauses while the clip plays. It does not advance; AskTheLessonsQuestion
  // does that once the show has ended.
  if (index == 16) {
    Stop();
    if (_scrollView) _scrollView->SetEnabled(true);
    if (fadeTutorial) fadeTutorial->Hide();
    return;
  }
  // Step 14 was built to point at the spot where the second doll was put. It is aimed at the doll
  // herself before NextStep begins it, since she may have moved.
  if (index == 13 && _secondDoll && std::ssize(Steps) > 14) Steps[14].Point = _secondDoll;
  // Step 9 taps the first item; the second light is freed here so that step 10 can tap it.
  if (index == 9) UnBlockElement(kSecondLight);
  NextStep();
  if (Unfinished() && CurrentStepIndex() == 16) {
    VoicePlayer::PlayVoiceAsSolo("zumclub_51");
    for (const Ref<CategoryToggle>& toggle : _toggles) toggle->Enadled(true);
  }
}

// The last step, the answer to the lesson's question. Any other question's answer leaves the lesson as it is.
void MusicVideoTutorial::FinalStep() {
  if (!Unfinished() || CurrentStepIndex() != kLastStep || std::ssize(Steps) <= kLastStep) return;
  NextStep();
  // Comes after NextStep, because the choice of control depends on whether the lesson is still
  // unfinished.
  ShowFinishControl();
}

// Choosing a category is a step in itself at three points: dolls at 0, elements at 3 and light at
// 5. Any other pairing leaves the lesson where it is.
void MusicVideoTutorial::CheckCategoryInTutorial(Category category) {
  if (!Unfinished()) return;
  const int step = CurrentStepIndex();
  if ((category == Category::Dolls && step == 0) || (category == Category::Elements && step == 3) ||
      (category == Category::Light && step == 5)) {
    NextStep();
  }
}

// Opens the category for the step that follows: at index 2 the elements, chosen at 3, and at index
// 4 the light, chosen at 5.
void MusicVideoTutorial::FinishState() {
  if (!Unfinished()) return;
  if (CurrentStepIndex() == 2) UnBlockToogle(Category::Elements);
  if (CurrentStepIndex() == 4) UnBlockToogle(Category::Light);
}

void MusicVideoTutorial::StartStepAction(Vec3 position) {
  if (fadeTutorial) fadeTutorial->Show(position);
}

void MusicVideoTutorial::EndStepAction() {
  if (fadeTutorial) fadeTutorial->Hide();
}

// Enables the toggles of one category and disables the rest, so an earlier category closes as the
// next one opens.
void MusicVideoTutorial::UnBlockToogle(Category category) {
  for (const Ref<CategoryToggle>& toggle : _toggles) toggle->Enadled(toggle->ItemCategory() == category);
}

void MusicVideoTutorial::BlockAllToggle() {
  for (const Ref<CategoryToggle>& toggle : _toggles) toggle->Enadled(false);
}

void MusicVideoTutorial::ShowRecordButton() {
  if (_recordPanel) _recordPanel->ShowPanel();
}

void MusicVideoTutorial::UnBlockDoll() {
  if (_uiBaseDoll) _uiBaseDoll->OnScene = false;
  if (_dollSlot) _dollSlot->HideInTutorial(false);
}

void MusicVideoTutorial::UnLockElement() {
  if (_uiBaseElement) _uiBaseElement->OnScene = false;
}

// Does not stop at the first match: each placed element with this id is freed.
void MusicVideoTutorial::UnBlockElement(int id) {
  for (const ClipElement& element : _clipElements) {
    if (element.Id == id) element.BlockTap(false);
  }
}

void MusicVideoTutorial::BlockElement(int id) {
  for (const ClipElement& element : _clipElements) {
    if (element.Id == id) element.BlockTap(true);
  }
}

// A doll whose action is missing is passed over. With no match the result is empty, which the two
// callers test before they use it.
Ref<DollAction> MusicVideoTutorial::TutorialDoll(Character character) const {
  for (const ClipDoll& doll : _clipDoll) {
    if (doll.Character == character && doll.DollAction) return doll.DollAction;
  }
  return {};
}

void MusicVideoTutorial::BlockDollMove(Character character) {
  if (const Ref<DollAction> doll = TutorialDoll(character)) {
    doll->BlockMoving(true);
    doll->BlockedAction(true);
  }
}

void MusicVideoTutorial::UnBlockDollMove(Character character) {
  if (const Ref<DollAction> doll = TutorialDoll(character)) {
    doll->BlockMoving(false);
    doll->BlockedAction(false);
  }
}

void MusicVideoTutorial::SetTapElement(const ClipElement& handle) {
  // The count is taken before the new element is added: the first two find 0 and 1 and stay free,
  // while the third finds 2 and is blocked, as are later ones.
  if (_clipElements.size() > 1) handle.BlockAction(true);
  _clipElements.push_back(handle);
}

void MusicVideoTutorial::SetDoll(const ClipDoll& handle) {
  _clipDoll.push_back(handle);
  // The second doll to arrive is kept for CompleteStep, which aims step 14 at her.
  if (_clipDoll.size() == 2) _secondDoll = handle.Object;
  // A step that shows a dancer points at her, wherever she has been taken since she landed, and not at her spot.
  const Ref<Node> body = handle.Object ? handle.Object->FindChild("Aim") : nullptr;
  // Without an "Aim" child the step goes on pointing at the spot on the stage.
  if (!body) return;
  const int step = handle.Character == kFirstDoll    ? kTakeFirstDoll
                   : handle.Character == kSecondDoll ? kTapSecondDoll
                                                     : -1;
  // The range test covers other characters, which give -1, and a list of steps that ResetStates
  // has emptied.
  if (step >= 0 && step < std::ssize(Steps)) Steps[step].Point = body;
}

// With the targets gone, Check cannot start the lesson until SetPositions supplies them again. The
// placed dolls and elements stay listed until Check clears them.
void MusicVideoTutorial::ResetStates() {
  Steps.clear();
  _firstOtherItem = _secondOtherItem = _firstInstrument = _secondTutorialDollTransform =
      _firstTutorialDollTransform = {};
  _uiBaseDoll = _uiBaseElement = {};
}

}  // namespace DanceClub::MusicVideo
