/*
 * Runs the pair game from the opening of its scene to the payment of diamonds. SceneInitializer
 * makes the remote and the UI and hands them to Game, which creates the dolls once and deals them
 * anew behind shuffled buttons in each round. Events carry a won round onward: the click handler
 * reports it, WinEffect cheers, CompleteRoundPresentation dances, and Game then starts the next
 * round or ends. The button mapping and the data repository belong to the current round and are
 * cleared before they are filled again.
 */
#include "minigames/dance/connect_pair/game.h"

#include "engine/ui/label.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "media/localization/localization_manager.h"
#include "toolkit/cameras/camera_components.h"

namespace Game::DanceClub::ConnectPair::Scripts {

REGISTER(RoundsDataProvider);
REGISTER(CompositeSkinsHolder);
REGISTER(WinEffect);
REGISTER(CompleteRoundPresentation);
REGISTER(SceneMusic);
REGISTER(UI);
REGISTER(GameFactory);
REGISTER(Game);
REGISTER(SceneInitializer);

using CharacterModule::DanceState;
using CharacterModule::EmptyState;
using CharacterModule::IdleState;
using Core::InputType;
using RemoteControlModule::ActiveInputButton;
using RemoteControlModule::InputButton;
using RemoteControlModule::NotActiveInputButtonState;

// StartNewRound indexes the shuffled buttons by podium without a bounds check and relies on this
// one. A round of 3 pairs needs exactly 6 podium ids and at least 6 button ids.
void RoundsDataProvider::CheckAuthoring() {
  if (Rounds.empty()) throw std::invalid_argument("the pair game needs a round");
  for (const RoundData& round : Rounds) {
    if (round.PairsCount < 1 || std::ssize(round.PodiumIds) != Game::PAIR * round.PairsCount ||
        round.PodiumIds.size() > round.ButtonIds.size() || round.MovesCount < 1)
      throw std::invalid_argument("a round of the pair game needs two podiums for each pair, and a button for each");
  }
}

// Takes about two seconds: 1.5 with the flag up and 0.5 after it drops. OnCompleted comes last
// because it starts the dance. With no congratulations authored, the label keeps its text.
Routine WinEffect::Show() {
  if (!_congratulations.empty()) _text->text = LocalizationManager::GetString(Random::Pick(_congratulations));
  AudioController::PlaySound("ex_delight_2");
  AudioController::PlaySound("SFX_well_splash");
  _particleSystem->Play();
  co_await NextFrame();
  _animator->SetFlag("Show", true);
  co_await Seconds(1.5f);
  _animator->SetFlag("Show", false);
  co_await Seconds(0.5f);
  OnCompleted();
}

Routine CompleteRoundPresentation::Present() {
  // The player may have switched the ball on from the remote, so it is put out afterwards only if
  // it was off before.
  const bool wasOn = _discoBall->IsActive();
  if (!wasOn) _discoBall->Activate();
  std::vector<Ref<Podium>> dancing;
  for (const Ref<Podium>& podium : _podiums) {
    // Podiums that the round leaves out were given a null doll by StartNewRound.
    if (!podium->Character()) continue;
    podium->Select();
    podium->Character()->Enter<DanceState>();
    dancing.push_back(podium);
  }
  co_await Seconds(kDanceSeconds);
  for (const Ref<Podium>& podium : dancing) {
    podium->DeSelect();
    podium->Character()->Enter<EmptyState>();
  }
  if (!wasOn) _discoBall->Deactivate();
  OnPresentationCompleted();
}

void SceneMusic::Initialize(::Game::Scripts::Observable::IObservableValue<float>& volume) {
  volume.OnChanged().Add(this, &SceneMusic::Volume_OnChanged);
  // The tune must be playing before the value is set, since setting it raises the change at once
  // and the handler adjusts this sound. The subscription comes first for the same reason.
  _playingSound = AudioController::PlayMusic(kMusic, 1, true);
  volume.SetValue(1);
}

// The fader may tell a value outside 0 to 1, so loudness and note rate use the clamped one, while
// the speakers get it as it came. With the default bounds, 0.5 gives a volume of 0.1 + 0.5 * 0.9 =
// 0.55 and a rate of 1.5.
void SceneMusic::Volume_OnChanged(float value) {
  const float a = Saturate(value);
  _playingSound.Volume(_minMusicVolume + a * (_maxMusicVolume - _minMusicVolume));
  for (const Ref<Particles>& notes : _notesParticles) notes->rate = _minNotesRate + a * (_maxNotesRate - _minNotesRate);
  for (const Ref<AnimatedSpeaker>& speaker : _animatedSpeakers) speaker->StartAnimation(value);
}

void UI::Initialize(Ref<Camera> camera) {
  for (const Ref<Canvas>& canvas : _canvases) canvas->camera = camera;
}

void Game::Initialize(Ref<RemoteControlModule::RemoteControl> remote, Ref<UserInterface::MovesProgressBar> bar,
                      Ref<CollectorCounterView> counter) {
  _remoteControl = remote;
  _collectorCounterView = counter;
  // Each button's initializer needs the repository before StartNewRound, which has it read skins
  // from there.
  for (const Ref<InputButton>& button : remote->MainInputButtons)
    button->InputButtonInitializer->Construct(_dataRepository);
  if (!Core::Tutorial::IsTutorialCompleted()) _tutorial->Initialize(remote->MainInputButtons);
  _movesProgressBar = bar;
  _inputButtonClickHandler->Initialize(remote->MainInputButtons, bar);
  _inputButtonClickHandler->OnRoundComplete.Add(this, &Game::InputButtonClickHandler_OnRoundComplete);
  _inputButtonClickHandler->OnGameComplete.Add(this, &Game::CompleteGame);
  _completeRoundPresentation->Initialize(_podiums);
  _completeRoundPresentation->OnPresentationCompleted.Add(this, &Game::Presentation_OnCompleted);
  _winEffect->OnCompleted.Add(_completeRoundPresentation, &CompleteRoundPresentation::ActivatePresentation);
  CreateCharacters();
  StartNewRound();
  VoicePlayer::PlayVoiceAsSolo("zumclub_52");
}

void Game::OnDestroyed() {
  if (_inputButtonClickHandler) {
    _inputButtonClickHandler->OnRoundComplete.Remove(this);
    _inputButtonClickHandler->OnGameComplete.Remove(this);
  }
  if (_completeRoundPresentation) _completeRoundPresentation->OnPresentationCompleted.Remove(this);
}

// Makes enough dolls for the largest round, and later rounds reuse them. Rounds of 2, 3 and 3
// pairs give 6 dolls: 0 and 1 wear skin 0, 2 and 3 skin 1, 4 and 5 skin 2. StartNewRound deals
// them by the same index, so a doll's skin always matches her pair. Skins must hold an entry for
// each pair of the largest round, or at() throws.
void Game::CreateCharacters() {
  int most = 0;
  for (const RoundData& round : _roundsDataProvider->Rounds) most = std::max(most, round.PairsCount);
  for (int i = 0; i < PAIR * most; ++i) {
    const Ref<CharacterModule::Character> doll = _gameFactory->CreateCharacter();
    doll->Initialize(i / PAIR, nullptr);
    doll->GetNode()->SetPosition(kOffStage);
    doll->SetSkin(_compositeSkinsHolder->Skins.at(i / PAIR)->CharacterSkin());
    _characters.push_back(doll);
  }
}

void Game::StartNewRound() {
  const RoundData& round = _roundsDataProvider->Rounds.at(_currentRound);
  _remoteControl->DeactivateBlocker();
  _movesProgressBar->Initialize(round.MovesCount);
  // Must come before the skins are registered below, because registering an id twice throws.
  _dataRepository->ClearAllData();
  for (const Ref<Podium>& podium : _podiums) podium->Initialize(nullptr, -1);
  for (const Ref<CharacterModule::Character>& doll : _characters) {
    doll->Enter<IdleState>();
    doll->DeSelect();
    doll->Initialize(-1, nullptr);
    doll->GetNode()->SetPosition(kOffStage);
  }
  _buttonAndPairMapping.Clear();
  std::vector<int> buttonIds = round.ButtonIds;
  // A copy is shuffled, so the authored round stays as it is. The first ids take the podiums and
  // the rest are left for bonuses: with 8 buttons and 6 podiums, the last 2 ids hide no doll.
  Random::Shuffle(buttonIds);
  for (int index = 0; index < std::ssize(round.PodiumIds); ++index) {
    // Every podium id of the round must belong to one of _podiums, as the result is used at once.
    const Ref<Podium> podium = *std::ranges::find(_podiums, round.PodiumIds[index], &Podium::ID);
    const Ref<CharacterModule::Character> doll = _characters.at(index);
    const int pair = index / PAIR;
    doll->Initialize(pair, podium->Place());
    podium->Initialize(doll, pair);
    _buttonAndPairMapping.Add(buttonIds[index], podium);
  }
  for (const Ref<InputButton>& button : _remoteControl->MainInputButtons) {
    if (std::ranges::find(round.ButtonIds, button->ID) != round.ButtonIds.end())
      button->Enter<ActiveInputButton>();
    else
      button->Enter<NotActiveInputButtonState>();
    if (const Ref<Core::IPairObject> podium = _buttonAndPairMapping.Find(button->ID)) {
      // The skin has to be registered first, since Initialize reads it back by the button's id.
      _dataRepository->RegisterCharacterSkin(button->ID,
                                             _compositeSkinsHolder->Skins.at(podium->Identifier())->CharacterSkin());
      button->InputButtonInitializer->Initialize(InputType::Pair);
    } else {
      // Buttons outside the round also come here, because they have no podium either.
      _buttonBonusInitializer->InitializeBonus(button);
    }
  }
  _inputButtonClickHandler->UpdateState(round.PairsCount, round.MovesCount, _buttonAndPairMapping);
  if (!Core::Tutorial::IsTutorialCompleted()) _tutorial->Handle(_buttonAndPairMapping);
}

// The blocker stays up through cheer and dance until StartNewRound lowers it. _currentRound still
// points at the round just won, so its own reward flies.
void Game::InputButtonClickHandler_OnRoundComplete() {
  _remoteControl->ActivateBlocker();
  _winEffect->Play();
  _collectorCounterView->PlayCollectAnimation(_roundsDataProvider->Rounds.at(_currentRound).Reward, Vec3(0));
}

void Game::Presentation_OnCompleted() {
  // With 3 rounds the index runs 0, 1, 2; after the last dance it becomes 3 and the game ends.
  if (++_currentRound < std::ssize(_roundsDataProvider->Rounds))
    StartNewRound();
  else
    CompleteGame();
}

// Only what has reached the counter is paid; the end comes once.
void Game::CompleteGame() {
  // Both the click handler's OnGameComplete and the last round's dance lead here, so a second call
  // must not pay again.
  if (std::exchange(_isCompleted, true)) return;
  _inputButtonClickHandler->DisableInputs();
  // Read once and captured by value, so the panel shows the same sum that was paid, even if the
  // counter changes during the delay.
  const int reward = _collectorCounterView->Count();
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
  Tween::After(this, kSecondsToPanel,
               [reward] { WinPanelFactory::CreateWinPanel<ConnectPairWinPanel>(Scenes::DanceClubLocation, reward); });
}

void SceneInitializer::OnCreated() {
  using namespace ::Game::Scripts::Common;
  // The remote stands at the middle of the view's lower edge, with its depth set to 0.
  const Vec3 bottom = _camera->ViewportToWorld({0.5f, 0, 0});
  const Ref<RemoteControlModule::RemoteControl> remote = _gameFactory->CreateRemoteControl();
  _activityButtonsHandler->Initialize(remote->ActivityButtons);
  remote->Initialize(std::make_shared<ScreenToWorldPositionConversion>(_camera), Vec3(bottom.x, bottom.y, 0));
  const Ref<Scripts::UI> ui = _gameFactory->CreateUI();
  _game->Initialize(remote, ui->MovesProgressBar, ui->CollectorCounterView);
  ui->Initialize(_camera);
  _sceneMusic->Initialize(*remote->VolumeFader());
  _diamondInputTypeHandler->Initialize(ui->CollectorCounterView, kDiamondBonus);
}

}  // namespace Game::DanceClub::ConnectPair::Scripts
