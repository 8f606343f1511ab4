/*
 * Runs the dance battle from the building of the scene to the reward. The scene initializer makes
 * the interface, the stage and both dancers and hands them to the game; when the characters'
 * preview completes, both processes, the opponent's input, the timer and the bonuses start
 * together. Each process passes move ids from its input system to a handler that judges them
 * against the current card, and reports the result to the game, which keeps the scores. Clicked
 * bonuses add time, and when the timer runs out the finish handler stops both sides and settles
 * the result.
 */
#include "minigames/dance/battle/game.h"

#include "characters/character_config.h"
#include "framework/scenes/character_transfer_info.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"

namespace Game::DanceClub::DanceBattle::Scripts {

REGISTER(Core::Timer);
REGISTER(Core::Game);
REGISTER(BonusModule::Bonus);
REGISTER(BonusModule::BonusFactory);
REGISTER(UserInterface::UI);
REGISTER(Environment);
REGISTER(GameFactory);
REGISTER(SceneInitializer);

namespace {

constexpr int kWinReward = 30, kLoseReward = 10;
constexpr float kSecondsToPanel = 3;
constexpr float kHighlightAlpha = 0.3f;
constexpr int kEnemyOrder = -5;
constexpr std::array kLossLines{"zumclub_14", "zumclub_15"};

}  // namespace

namespace Core {

void Timer::Initialize(Ref<UserInterface::TimerView> timerView) {
  _timerView = timerView;
  // Shows the full time at once, though the countdown waits for Begin.
  _timerView->SetTime(_timeForRound);
}

void Timer::Begin() {
  _time = _timeForRound;
  _isActive = true;
}

void Timer::OnPhysicsStep() {
  if (!_isActive) return;
  const float t = _time, dt = Clock::Delta();
  // Whole seconds before and after the step: going from 5.01 to 4.99 gives 5 and 4, so the tick
  // sounds once as a second is crossed, and only from _timeForTick down. The cast cuts towards
  // zero, so the step that passes zero itself is silent.
  const int before = static_cast<int>(t), after = static_cast<int>(t - dt);
  if (after < before && after <= _timeForTick) AudioController::PlaySound(_tickSound);
  _time = t - dt;
  _timerView->SetTime(_time);
  if (_time > 0) return;
  // Cleared before the event, so listeners find the timer already stopped and later steps do not
  // raise it again.
  _isActive = false;
  OnCompleted();
}

// Both dancers run on this class. They differ in the input system that feeds them and in whether
// the spoken hint may play.
GameProcess::GameProcess(Ref<CharacterModule::Character> character,
                         Ref<UserInterface::ActionsViewContainer> actionsViewContainer,
                         InputSystems::IInputSystem& inputSystem, Ref<ActionsProvider> actionsProvider,
                         Ref<Component> runner, Ref<ActionInfoProvider> actionInfoProvider, bool isNeedSpeaker)
    : _character(character),
      _actionsViewContainer(actionsViewContainer),
      _actionsProvider(actionsProvider),
      _actionInfoProvider(actionInfoProvider),
      _inputsHandler(MakeOwned<InputsHandler>(runner)),
      _isNeedSpeaker(isNeedSpeaker) {
  inputSystem.OnInput.Add(this, &GameProcess::InputSystem_OnInput);
  _character->Enter<CharacterModule::IdleState>();
  _inputsHandler->OnSucceededInput.Add(this, &GameProcess::InputsHandler_OnSucceededInput);
  _inputsHandler->OnWrongInput.Add(this, &GameProcess::InputsHandler_OnWrongInput);
}

void GameProcess::Begin() {
  // Puts START_NUMBER cards on show. Next adds one for each card answered, so the row stays
  // equally long ahead of the dancer.
  for (int index = 0; index < START_NUMBER; ++index)
    _actionsViewContainer->CreateAndRegisterActionView(_actionsProvider->GetAction(index));
  _actionsViewContainer->SetInitialPosition();
  const Card& current = _actionsProvider->GetAction(_actionIndex);
  _actionsViewContainer->SnapTo(current, false);
  _inputsHandler->SetAction(current);
}

void GameProcess::Stop() {
  // From here on InputSystem_OnInput drops whatever arrives.
  _isCompleted = true;
  _inputsHandler->Cancel();
}

void GameProcess::InputSystem_OnInput(int actionID) {
  if (_isCompleted) return;
  _inputsHandler->Handle(actionID);
}

void GameProcess::InputsHandler_OnSucceededInput(Card card) {
  // The moves have to be queued before the state is entered, because Perform goes straight back to
  // idle when it finds the queue empty.
  for (const int id : card->IDs)
    _character->ActionState()->AddActionAnimation(_actionInfoProvider->GetAnimationName(id));
  // If she is already performing, the running loop picks up the new moves by itself, and
  // restarting it would cut the current one short.
  if (_character->CurrentState() != ::Game::Scripts::StateMachineModule::TypeOf<CharacterModule::ActionState>())
    _character->Enter<CharacterModule::ActionState>();
  // Comes before the report, so listeners find the next card current and the answered one behind
  // it. The score effect and the delayed hint in Game both count on that.
  Next();
  OnSucceededInput(card);
}

void GameProcess::Next() {
  // Uses the index before it is raised: cards 0 to START_NUMBER - 1 are there from the start, so
  // the first answer adds card START_NUMBER.
  _actionsViewContainer->CreateAndRegisterActionView(_actionsProvider->GetAction(_actionIndex + START_NUMBER));
  const Card answered = _actionsProvider->GetAction(_actionIndex);
  ++_actionIndex;
  const Card current = _actionsProvider->GetAction(_actionIndex);
  _actionsViewContainer->SnapTo(answered, true);
  _actionsViewContainer->SnapTo(current, false);
  _inputsHandler->SetAction(current);
  // The line is spoken once, at the first card with two moves. Begin needs no such test, since the
  // first card dealt asks for one move.
  if (_isNeedSpeaker && !_isSpeakerWasUsed && current->IDs.size() > 1) {
    _isSpeakerWasUsed = true;
    VoicePlayer::PlayVoiceAsSolo("zumclub_43");
  }
}

void GameProcess::InputsHandler_OnWrongInput(Card card) {
  // Sets the same card again, so a mistake costs time but does not move the sequence on.
  _inputsHandler->SetAction(card);
  OnWrongInput(card);
}

void Game::OnEnabled() {
  _timer->OnCompleted.Add(this, &Game::Timer_OnCompleted);
  _charactersPreview->Complete.Add(this, &Game::CharactersPreview_OnComplete);
}

// Undoes OnEnabled, so that enabling the game again does not leave a second subscription. Either
// component may be null by now, hence the tests.
void Game::OnDisabled() {
  if (_timer) _timer->OnCompleted.Remove(this);
  if (_charactersPreview) _charactersPreview->Complete.Remove(this);
}

void Game::Initialize(Ref<CharacterModule::Character> playerCharacter,
                      Ref<UserInterface::ActionsViewContainer> playerActionsViewContainer,
                      Ref<InputSystems::UiInputSystem> playerInputSystem,
                      Ref<CharacterModule::Character> enemyCharacter,
                      Ref<UserInterface::ActionsViewContainer> enemyActionsViewContainer,
                      Ref<UserInterface::ScoreView> playerScoreView, Ref<UserInterface::ScoreView> enemyScoreView,
                      Ref<UserInterface::ParticleToScoreEffect> particleToScoreEffect, Ref<Node> inputPanel) {
  _playerCharacter = playerCharacter;
  _enemyCharacter = enemyCharacter;
  _playerActionsViewContainer = playerActionsViewContainer;
  _enemyActionsViewContainer = enemyActionsViewContainer;
  _playerInputSystem = playerInputSystem;
  _playerScoreView = playerScoreView;
  _enemyScoreView = enemyScoreView;
  _particleToScoreEffect = particleToScoreEffect;
  _inputPanel = inputPanel;
  // Both processes draw from the same provider, which is what deals them the same cards.
  _playerGameProcess = MakeOwned<GameProcess>(playerCharacter, playerActionsViewContainer, *playerInputSystem,
                                              _actionsProvider, this, _actionInfoProvider, true);
  _enemyGameProcess = MakeOwned<GameProcess>(enemyCharacter, enemyActionsViewContainer, *_aiInputSystem,
                                             _actionsProvider, this, _actionInfoProvider, false);
  // The opponent's input gets a plain pointer, so the process has to exist first and must stay
  // alive for as long as that input uses it. This class owns the process.
  _aiInputSystem->Initialize(_enemyGameProcess.get());
  _playerGameProcess->OnWrongInput.Add(this, &Game::Player_OnWrongInput);
  _playerGameProcess->OnSucceededInput.Add(this, &Game::Player_OnSucceededInput);
  // Only the opponent's right answers are listened to here; its mistakes change neither score.
  _enemyGameProcess->OnSucceededInput.Add(this, &Game::Enemy_OnSucceededInput);
}

void Game::CharactersPreview_OnComplete(::Character) {
  // The cards are dealt before the opponent's input and the clock start, so each side has a
  // current card from the first moment.
  _playerGameProcess->Begin();
  _enemyGameProcess->Begin();
  _aiInputSystem->Activate();
  _timer->Begin();
  _bonusFactory->Activate();
  ActivateTutorial();
  AudioController::PlayVoice("zumclub_42");
}

void Game::Player_OnSucceededInput(Card card) {
  PlayVoiceReaction(Random::Pick(_correctSounds));
  ++_scorePlayer;
  // The process has already moved on, so the answered card is now the previous view. The new score
  // is handed to the effect, while the opponent's goes directly to its view.
  if (const Ref<UserInterface::ActionView> answered = _playerActionsViewContainer->PrevActionView())
    _particleToScoreEffect->Activate(answered, _scorePlayer);
  // A card with two moves takes the colour of its first.
  Color highlight = _actionInfoProvider->GetColor(card->IDs.front());
  highlight.a = kHighlightAlpha;
  _actionHighlightParticle->colors = {highlight};
  _actionHighlightParticle->Play();
  ActivateTutorial();
}

void Game::Player_OnWrongInput(Card) {
  PlayVoiceReaction(Random::Pick(_wrongSounds));
  _playerInputSystem->ShuffleButtons();
  // Leaving the action state clears its queue, so moves earned earlier but not yet danced are
  // dropped.
  _playerCharacter->Enter<CharacterModule::NoState>();
  ActivateTutorial();
}

void Game::Enemy_OnSucceededInput(Card) { _enemyScoreView->SetScore(++_scoreEnemy); }

void Game::ActivateTutorial() {
  // Each right or wrong answer starts the wait again, so the hint appears only after
  // _tutorialDelay seconds without one. The card is read when the wait ends, and is therefore the
  // one current at that moment.
  StopTutorial();
  _tutorial = Tween::After(this, _tutorialDelay, [this] {
    _playerInputSystem->ActivateTutorial(*_playerGameProcess->CurrentActionDanceBattle());
  });
}

void Game::StopTutorial() {
  _tutorial.Kill();
  _playerInputSystem->StopTutorial();
}

void Game::Timer_OnCompleted() {
  // Kills a hint still waiting, which would otherwise appear over the finished match.
  StopTutorial();
  _gameFinishHandler.Handle(*_playerGameProcess, *_enemyGameProcess, _playerActionsViewContainer,
                            _enemyActionsViewContainer, _scorePlayer, _scoreEnemy, _playerCharacter, _enemyCharacter,
                            this, _winParticle, _loseParticle, _inputPanel);
}

void GameFinishHandler::Handle(GameProcess& playerGameProcess, GameProcess& enemyGameProcess,
                               Ref<UserInterface::ActionsViewContainer> playerActionsViewContainer,
                               Ref<UserInterface::ActionsViewContainer> enemyActionsViewContainer, int scorePlayer,
                               int scoreEnemy, Ref<CharacterModule::Character> playerCharacter,
                               Ref<CharacterModule::Character> enemyCharacter, Ref<Component> runner,
                               Ref<Particles> winParticle, Ref<Particles> /*loseParticle: a loss shows none*/,
                               Ref<Node> inputPanel) {
  // Both processes stop before the dancers change state, or a late answer could put one back into
  // her moves in the middle of her joy or sadness.
  playerGameProcess.Stop();
  enemyGameProcess.Stop();
  playerActionsViewContainer->Hide();
  enemyActionsViewContainer->Hide();
  inputPanel->Deactivate();
  // A draw goes to the player: 12 against 12 is a win.
  const bool won = scorePlayer >= scoreEnemy;
  if (won) {
    playerCharacter->Enter<CharacterModule::FunState>();
    enemyCharacter->Enter<CharacterModule::SadState>();
    winParticle->Play();
    AudioController::PlaySound("SFX_like_end");
    VoicePlayer::PlayVoiceAsSolo("zumclub_24");
  } else {
    playerCharacter->Enter<CharacterModule::SadState>();
    enemyCharacter->Enter<CharacterModule::FunState>();
    AudioController::PlaySound("SFX_dislike_end");
    VoicePlayer::PlayVoiceAsSolo(Random::Pick(kLossLines));
  }
  const int reward = won ? kWinReward : kLoseReward;
  // The reward is added now and does not depend on the delayed call below, which passes the same
  // amount to the panel.
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
  // The result and the reward are copied, since the call runs after this method has returned.
  Tween::After(runner, kSecondsToPanel, [won, reward] {
    if (won)
      WinPanelFactory::CreateWinPanel<DanceBattleWinPanel>(Scenes::DanceClubLocation, reward);
    else
      WinPanelFactory::CreateWinPanel<DanceBattleLosePanel>(Scenes::DanceClubLocation, reward);
  });
}

}  // namespace Core

namespace BonusModule {

void Bonus::OnFrame() {
  GetNode()->MoveBy({0, _speed * Clock::Delta(), 0});
  // Going inactive at the top is also what hands the bonus back to Take for another use.
  if (GetNode()->Position().y >= _heightForDisable) GetNode()->Deactivate();
}

Routine BonusFactory::Spawn() {
  // Has no end of its own and runs until the timer's completion stops it. The wait comes first, so
  // no bonus appears before the first delay is over.
  while (true) {
    co_await Seconds(_delay);
    const Ref<Bonus> bonus = Take();
    // The border narrows the view on both sides: edges at -8 and 8 with a border of 1 give -7 to
    // 7, and a draw of -7.6 is moved to -7. The clamp needs left not to exceed right, so the
    // border must not be more than half the view's width.
    const float left = _camera->ViewportToWorld({0, 0, 0}).x + _spawnBorderHorizontal;
    const float right = _camera->ViewportToWorld({1, 0, 0}).x - _spawnBorderHorizontal;
    const Vec3 bottom = _camera->ViewportToWorld({Random::Float(), 0, 0});
    bonus->GetNode()->SetPosition(Vec3(std::clamp(bottom.x, left, right), bottom.y, 0));
  }
}

// Reuses the first inactive bonus and makes a copy only when all are out. The click handler is
// added only to new copies, so a reused bonus does not report one click twice.
Ref<Bonus> BonusFactory::Take() {
  for (const Ref<Bonus>& bonus : _bonuses) {
    if (!bonus->GetNode()->IsSelfActive()) {
      bonus->GetNode()->Activate();
      return bonus;
    }
  }
  const Ref<Bonus> bonus = _bonuses.emplace_back(MakeCopy(_template));
  bonus->GetNode()->Activate();
  bonus->OnClicked.Add(this, &BonusFactory::Bonus_OnClicked);
  return bonus;
}

void BonusFactory::Bonus_OnClicked(Ref<Bonus> bonus) {
  bonus->GetNode()->Deactivate();
  _timer->AddTime(kBonusSeconds);
  AudioController::PlaySound("SFX_take_time_up");
}

void BonusFactory::Timer_OnCompleted() {
  // Ends the spawning and takes away the bonuses still rising, so none is left to click for more
  // time once the timer has run out.
  _spawning.Stop();
  for (const Ref<Bonus>& bonus : _bonuses) bonus->GetNode()->Deactivate();
}

}  // namespace BonusModule

namespace UserInterface {

void UI::Initialize(Ref<Camera> camera) {
  for (const Ref<Canvas>& canvas : _canvases) canvas->camera = camera;
}

}  // namespace UserInterface

void SceneInitializer::CheckAuthoring() {
  if (_enemyCharacters.empty()) throw std::invalid_argument("the dance battle needs an opponent to choose");
}

void SceneInitializer::OnCreated() {
  using namespace CharactersSkeletonDataAssetLoader;
  const Ref<UserInterface::UI> ui = _gameFactory->CreateUI();
  ui->Initialize(_camera);
  ui->PlayerActionsViewContainer->Initialize(_actionInfoProvider);
  ui->EnemyActionsViewContainer->Initialize(_actionInfoProvider);
  _timer->Initialize(ui->TimerView);
  // Tests each id the factory can deal, the highest included, so a gap in the data or the buttons
  // stops the scene here and not in mid-battle when that card comes up.
  for (int id = 0; id <= _actionsFactory->MaxActionID(); ++id) {
    if (!_actionInfoProvider->Has(id) || !ui->UiInputSystem->HasButtonFor(id))
      throw std::invalid_argument("move " + std::to_string(id) + " of the dance battle lacks its data or button");
  }

  const Ref<Environment> stage = _gameFactory->CreateEnvironment();

  const ::Character doll = CharacterTransferInfo::Character;
  // A copy, so turning the doll to the front does not alter the outfit held in the transfer info.
  // SkinVariant has to be set by now, as it is dereferenced here.
  CharacterSkin outfit = *CharacterTransferInfo::SkinVariant;
  CharacterSkinExtensions::ChangeStandingTo(outfit, StandingPose::Front);
  const Ref<CharacterModule::Character> player = _gameFactory->CreateCharacter();
  player->InitializeCharacter(doll, outfit);
  player->GetNode()->SetParent(stage->PlayerParent);
  // Set after the parent, so zero means the dancer's own spot on the stage.
  player->GetNode()->SetLocalPosition(Vec3(0));
  ui->PlayerScoreView->Initialize(doll, outfit);

  // Takes the first doll of the list, or the last when the first is the player's own: from {A, B},
  // a player with A meets B, and one with any other doll meets A.
  const ::Character opponent = _enemyCharacters.front() == doll ? _enemyCharacters.back() : _enemyCharacters.front();
  CharacterSkin opponentOutfit = GetInitialSkin(opponent);
  CharacterSkinExtensions::ChangeStandingTo(opponentOutfit, StandingPose::Front);
  const Ref<CharacterModule::Character> enemy = _gameFactory->CreateCharacter();
  enemy->InitializeCharacter(opponent, opponentOutfit);
  enemy->GetNode()->SetParent(stage->EnemyParent);
  enemy->GetNode()->SetLocalPosition(Vec3(0));
  enemy->GetNode()->SetLocalScale(1);
  enemy->SetCharacterColor(_enemyColor);
  enemy->SortingGroup()->order = kEnemyOrder;
  ui->EnemyScoreView->Initialize(opponent, opponentOutfit);

  _game->Initialize(player, ui->PlayerActionsViewContainer, ui->UiInputSystem, enemy, ui->EnemyActionsViewContainer,
                    ui->PlayerScoreView, ui->EnemyScoreView, ui->ParticleToScoreEffect, ui->InputPanel);
  // Comes last, because Initialize makes the two processes that start when the preview completes.
  _game->Begin(opponent);
}

}  // namespace Game::DanceClub::DanceBattle::Scripts
