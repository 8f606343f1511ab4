/*
 * Runs one hunt from countdown to win or lose panel. When the countdown ends, Init makes the head
 * slots and the crowd. Each dressed doll then reports her skin through AfterEquip, and once enough
 * are in, the panel shows the heads and its ActivateTimer event opens the search. Taps arrive
 * through DollClickHandler::Selected and are matched to heads by ID. Finding every head raises
 * Complete and an empty clock raises TimeOff, and _isFinishGame lets only one ending through.
 * Without the tutorial key in Settings, a one-doll lesson comes first and ResetGame turns it into
 * the full game.
 */
#include "minigames/art/find_the_doll/find_the_doll_controller.h"

#include "characters/character_config.h"
#include "characters/skeleton_initializers.h"
#include "engine/animation/skeleton/ui_skeleton.h"
#include "engine/animation/tween/tween.h"
#include "engine/platform/settings.h"
#include "engine/render/particles/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameflow/finger/finger.h"
#include "gameflow/rounds/countdown.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "media/audio/background_sound.h"
#include "toolkit/widgets/panels.h"

namespace ArtClub::FindTheDoll {
namespace {

constexpr float kHeadStepSeconds = 0.2f;
constexpr float kFoundAlpha = 0.5f;
constexpr float kMissionDelay = 0.5f;
constexpr float kFingerDelay = 1.5f;
constexpr float kFullGameDelay = 2;
constexpr float kEndSeconds = 3;
constexpr float kFingerAbove = 1.5f;
constexpr float kFingerPace = 5;
constexpr float kFingerScale = 0.4f;
constexpr int kFingerOrder = 11;
constexpr int kWinReward = 30, kTimeOutReward = 10;
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

REGISTER(UIHead);
REGISTER(TaskDollHeadPanel);
REGISTER(SearchTimer);
REGISTER(FindTheDollController);

void UIHead::OnCreated() {
  _skeletonGraphicInitializer->Initialize(Character::Avatar);
  _skinSetter = std::make_unique<SkinSetter>(
      GraphicSkinHandler(_skeletonGraphic), std::make_unique<ResourcesSkinDataProvider>(
                                                CharactersSkeletonDataAssetLoader::GetSkinsCatalog(Character::Avatar)));
}

void UIHead::OnDestroyed() {
  if (_skinSetter) _skinSetter->ReleaseAllSkins();
}

// The skin is kept because ID() reads it when a tap is matched to a slot. Old skins are released
// before the new slots are set, and one ApplySkin covers them all.
void UIHead::SetHead(const CharacterSkin& skin) {
  _characterSkin = skin;
  _skinSetter->ReleaseAllSkins();
  for (const SkinSlot& slot : skin.SkinSlots()) _skinSetter->SetSkin(slot.SkinName);
  _skinSetter->ApplySkin();
  if (_showHeadParticle) _showHeadParticle->Play();
}

// The mark is also the record of the find: IsFinded reads whether this image is enabled, so hiding
// it for looks alone would make the head wanted again.
void UIHead::Finded() {
  _findedImage->SetEnabled(true);
  _skeletonGraphic->color.a = kFoundAlpha;
}

void UIHead::ResetState() {
  _findedImage->SetEnabled(false);
  _skeletonGraphic->color.a = 1;
}

bool UIHead::IsFinded() const { return _findedImage->IsEnabled(); }

// Adds to the slots already there and numbers on from them: five on an empty panel are Head0 to
// Head4. Call ResetState first to start over.
void TaskDollHeadPanel::CreateHeads(int count) {
  for (int i = 0; i < count; ++i) {
    const Ref<UIHead> head = MakeCopy(_head, _parent);
    head->GetNode()->SetName(fmt::format("Head{}", _heads.size()));
    _heads.push_back(head);
  }
}

Routine TaskDollHeadPanel::Showing(std::vector<CharacterSkin> heads) {
  _panelMover->ShowPanel();
  _sound->PanelMove();
  co_await Seconds(kHeadStepSeconds);
  for (size_t i = 0; i < heads.size() && i < _heads.size(); ++i) {
    _heads[i]->SetHead(heads[i]);
    _sound->FaceInPanel();
    co_await Seconds(kHeadStepSeconds);
  }
  ActivateTimer();
}

void TaskDollHeadPanel::OnClicked(const Ref<DollClickHandler>& doll) {
  const auto head = std::ranges::find_if(_heads, [&](const Ref<UIHead>& each) { return each->ID() == doll->ID(); });
  // A doll who is not on the panel changes nothing: no selection, no photo.
  if (head == _heads.end()) return;
  doll->Select();
  _content->OnCameraScaleTo(doll->GetNode()->Position());
  (*head)->Finded();
  if (std::ranges::all_of(_heads, &UIHead::IsFinded)) Complete();
}

void TaskDollHeadPanel::ResetState() {
  for (const Ref<UIHead>& head : _heads) head->GetNode()->Destroy();
  _heads.clear();
  _sound->PanelMove();
  _panelMover->HidePanel();
}

void SearchTimer::OnFirstFrame() {
  _time = _gameStartTime;
  Display(_time);
}

// Starting again never adds a second tick: the clock goes on from where it stands.
void SearchTimer::Init() {
  _isActive = true;
  // Cleared together with the colour so that Display can redden the text again. Restarted with 8
  // seconds left and the default threshold of 10, the clock is white until the next tick shows
  // 00:07 in red.
  _isRedZone = false;
  _timerText->color = Color(1, 1, 1, 1);
  RestartRoutine(_ticking, Ticking());
}

Routine SearchTimer::Ticking() {
  while (true) {
    co_await Seconds(1);
    UpdateSecond();
  }
}

void SearchTimer::UpdateSecond() {
  if (!_isActive) return;
  _time -= 1;
  if (_time > 0) return Display(_time);
  // Lowered before the event, so later ticks of the endless loop return early and TimeOff is
  // raised once per start.
  _isActive = false;
  _time = 0;
  TimeOff();
}

void SearchTimer::Display(float time) {
  if (_isActive && time <= _startTimerSound && !_isRedZone) {
    _isRedZone = true;
    _timerText->color = kRed;
  }
  // Whole seconds, rounded down: 75 gives 01:15.
  const int seconds = static_cast<int>(std::floor(time));
  _timerText->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void FindTheDollController::OnEnabled() {
  _dolls->AfterEquip.Add(this, &FindTheDollController::SetSettingHead);
  _headPanels->Complete.Add(this, &FindTheDollController::Win);
  _headPanels->ActivateTimer.Add(this, &FindTheDollController::ActivateTimer);
  _searchTimer->TimeOff.Add(this, &FindTheDollController::Loose);
  _countdown->OnComplete.Add(this, &FindTheDollController::Init);
  DollClickHandler::Selected.Add(this, &FindTheDollController::Selected);
}

void FindTheDollController::OnDisabled() {
  _dolls->AfterEquip.Remove(this);
  _headPanels->Complete.Remove(this);
  _headPanels->ActivateTimer.Remove(this);
  _searchTimer->TimeOff.Remove(this);
  _countdown->OnComplete.Remove(this);
  // This event belongs to the class and not to one doll, so it can outlive the controller; a
  // handler left in it would be called on a dead object.
  DollClickHandler::Selected.Remove(this);
}

void FindTheDollController::OnFirstFrame() { _countdown->Activate(); }

void FindTheDollController::Init() {
  _backgroundSound->PlayMusic();
  if (Settings::Has(_tutorialKey)) {
    // The slots must exist by the time ShowMission runs, since it cuts the list to HeadCount().
    _headPanels->CreateHeads(kHeads);
    _dolls->Init();
    AudioController::PlayVoice("zumclub_56");
    return;
  }
  // Raised before the crowd is made, because SetSettingHead counts the reported skins differently
  // in the tutorial.
  _inTutorial = true;
  _headPanels->CreateHeads(1);
  _tutorialDoll = _dolls->TutorialInit();
  if (_tutorialDoll) _doll = _tutorialDoll->Get<DollController>()->DollSkinSetter();
  AudioController::PlayVoice("zumclub_56");
  _routine = Tween::After(this, kFingerDelay, [this] { ShowFinger(); }).RealTime();
}

// Only while she is still to be found: once she is, there is nothing to point at.
void FindTheDollController::ShowFinger() {
  if (!_inTutorial || !_tutorialDoll) return;
  _finger =
      MakeOwned<QEL_Tutorials::FingerTutorial>(QEL_Tutorials::Tap(_tutorialDoll).SetLoops(kForever, Loop::Restart));
  _finger->Play();
  const Ref<QEL_Tutorials::Finger> finger = _finger->GetFinger();
  finger->SetSortingOrder(kFingerOrder);
  finger->SetSortingLayer(SortingLayer::UI);
  finger->SetScale(Vec3(kFingerScale, kFingerScale, 1));
}

void FindTheDollController::OnFrame() {
  if (!_inTutorial || !_tutorialDoll || !_finger || !_finger->IsPlaying()) return;
  const Vec3 doll = _tutorialDoll->Position();
  const Ref<Node> finger = _finger->GetFinger()->GetNode();
  const Vec3 above(doll.x, doll.y + kFingerAbove, 0);
  // Limited to 1 so that a long frame lands on the target and not beyond it: 0.02 seconds gives
  // 0.1 of the way, 0.5 seconds would give 2.5.
  const float t = std::clamp(Clock::Delta() * kFingerPace, 0.0f, 1.0f);
  finger->SetPosition(finger->Position() + (above - finger->Position()) * t);
  _cameraMoving->target_position = doll;
  _cameraMoving->TutorialMove = true;
}

// In the tutorial each doll of the crowd brings her head, but the panel is shown once, for the first of them.
void FindTheDollController::SetSettingHead(CharacterSkin headSkin) {
  // Read before the push below, which would make the list non-empty. In the tutorial later skins
  // are dropped, so this is true just once.
  const bool first = _headList.empty();
  if (!_inTutorial || first) _headList.push_back(std::move(headSkin));
  const bool full = std::ssize(_headList) == _dolls->DollsCount();
  if (_inTutorial ? first : full) _mission = Tween::After(this, kMissionDelay, [this] { ShowMission(); });
}

void FindTheDollController::ShowMission() {
  if (!_inTutorial) {
    // The cut comes before the shuffle: the wanted dolls are the first ones that reported, and the
    // shuffle only changes their places on the panel.
    _headList.resize(std::min<size_t>(_headList.size(), _headPanels->HeadCount()));
    Random::Shuffle(_headList);
  }
  _headPanels->ShowHeads(_headList);
}

void FindTheDollController::ActivateTimer() {
  _gameCameraHendlerContent->Show();
  // By now the list is cut to the heads on the panel, so the handler gets the wanted dolls and not
  // the whole crowd.
  _colliderHandler->Init(_headList);
  _searchTimer->Init();
}

void FindTheDollController::Selected(Ref<DollClickHandler> doll) {
  if (_isFinishGame) return;
  if (!doll->IsActive()) {
    AudioController::PlayVoice("zumclub_11");
    return;
  }
  if (!_inTutorial) return _headPanels->OnClicked(doll);
  if (!_doll || doll->ID() != _doll->ID()) return;
  // Cleared first: it keeps OnFrame from setting TutorialMove again and a finger still waiting in
  // ShowFinger from appearing.
  _tutorialDoll = nullptr;
  _cameraMoving->TutorialMove = false;
  // The lesson has one slot, so this find raises Complete at once. Win ignores it because
  // _inTutorial stays set until ResetGame.
  _headPanels->OnClicked(doll);
  AudioController::PlayVoice("zumclub_57");
  // Saved at the find, not after the delay, so that leaving during the next two seconds does not
  // bring the lesson back.
  Settings::SetText(_tutorialKey, "Complete");
  Settings::Flush();
  // The clock waits for the full game, so that it cannot run out under the new crowd.
  _searchTimer->StopTimer();
  _selectroutine = Tween::After(this, kFullGameDelay, [this] { ResetGame(); }).RealTime();
  if (_finger && _finger->IsPlaying()) {
    _finger->Stop();
    _finger.reset();
  }
}

void FindTheDollController::Win() {
  if (_isFinishGame || _inTutorial) return;
  _searchTimer->StopTimer();
  StartRoutine(HideUICameraCanvas(true));
}

void FindTheDollController::Loose() {
  if (_isFinishGame) return;
  StartRoutine(HideUICameraCanvas(false));
}

Routine FindTheDollController::HideUICameraCanvas(bool isWin) {
  // Set before the wait, so that taps and a second ending are ignored while the last photo plays
  // out.
  _isFinishGame = true;
  co_await Seconds(kEndSeconds);
  _gameCameraHendlerContent->Hide();
  const int reward = isWin ? kWinReward : kTimeOutReward;
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
  if (isWin) {
    WinPanelFactory::CreateWinPanel<FindTheDollWinPanel>(Scenes::DrawClubLocation, reward);
  } else {
    WinPanelFactory::CreateWinPanel<FindTheDollLosePanel>(Scenes::DrawClubLocation, reward);
  }
}

void FindTheDollController::ResetGame() {
  // Lowered before the new crowd is made, so that SetSettingHead gathers every skin again.
  _inTutorial = false;
  _dolls->RemoveDolls();
  // A head left from the lesson would count towards the new crowd: with 20 dolls the mission would
  // start at the 19th.
  _headList = {};
  // Must come before CreateHeads, or the found tutorial slot would stay as a sixth.
  _headPanels->ResetState();
  _searchTimer->StopTimer();
  _headPanels->CreateHeads(kHeads);
  _dolls->Init();
}

}  // namespace ArtClub::FindTheDoll
