/*
 * Runs a round from the building of the scene to the leaderboard. When the countdown ends, a first
 * pillow is sent, and from then on each plain pillow that arrives, or that she lands on while it
 * is still moving, scores and sends the next. Landings and hits come in as events from the doll's
 * collision checker: a landing may set off a bonus, a hit costs a heart and sends a replacement at
 * the same height. _inGame gates taps, collisions and delayed spawns, so Lose clears it before
 * anything else.
 */
#include "minigames/sport/stack_jump/game_logic.h"

#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "framework/scenes/character_transfer_info.h"
#include "gameflow/flights/collector_counter_view.h"
#include "gameflow/rounds/countdown.h"
#include "minigames/shared/leaderboard_ending.h"
#include "minigames/sport/stack_jump/audio_materials.h"
#include "toolkit/shortcuts/coroutine_extensions.h"
#include "toolkit/shortcuts/ui_extensions.h"

namespace Game::SportClub::StackJump::Scripts {

REGISTER(Tutorial);
REGISTER(GameFactory);
REGISTER(UI);
REGISTER(GameLogic);
REGISTER(SceneInitializer);

namespace {

constexpr float kTileHeight = TileFactory::TILE_HEIGHT;
constexpr float kEntryDistance = 7;
constexpr float kSlowestSpeed = 3, kMostJumpHaste = 0.5f;  // her jump quickens with the pillows
constexpr float kCameraSeconds = 0.5f;
// Added to the height of the record, so the bow hangs over the stack's top rather than on it.
constexpr float kBowAboveTop = 3;
constexpr Vec2 kHintPlace{3, 1.5f};
constexpr Vec3 kAboveHerHeart{0, 2, 0};
constexpr float kPauseSeconds = 1, kPauseBetweenLines = 0.25f;
constexpr float kLossDimming = 0.5f, kLossFadeSeconds = 0.2f, kSecondsToPanel = 2;

}  // namespace

bool Tutorial::IsTutorialCompleted() const { return Settings::Has(STACK_JUMP_TUTORIAL_KEY); }

void Tutorial::Complete() {
  Settings::SetInt(STACK_JUMP_TUTORIAL_KEY, 1);
  Settings::Flush();
}

// Defined here and not in the class body, where UI is only declared and not yet a complete type.
Ref<UI> GameFactory::CreateUI() const { return MakeCopy(_ui); }

// The order matters: the doll and the UI must exist before they are handed on, and the tile
// factory needs its pool and speed source before the game logic starts the countdown that leads to
// the first pillow.
void SceneInitializer::OnFirstFrame() {
  _gameFactory->CreateEnvironment();
  const Ref<Character> doll = _gameFactory->CreateCharacter();
  doll->InitializeSkin();
  doll->Get<BonusCollector>()->Initialize(_gameLogic);
  _shadowTransfer->Target = doll->GetNode();
  const Ref<UI> ui = _gameFactory->CreateUI();
  _healthMediator->Initialize(ui->HeartsView);
  _tileFactory->Initialize(_gameLogic);
  _gameLogic->Initialize(doll, ui->ScoreView, ui->Countdown, ui->CollectorCounterView);
}

void GameLogic::Initialize(Ref<Character> character, Ref<ScoreView> scoreView, Ref<Countdown> countdown,
                           Ref<CollectorCounterView> collectorCounterView) {
  _character = character;
  _scoreView = scoreView;
  character->CollisionChecker->OnHit.Add(this, &GameLogic::CollisionChecker_OnHit);
  character->CollisionChecker->OnLanded.Add(this, &GameLogic::CollisionChecker_OnLanded);
  _camera->GetNode()->SetPosition(Vec3(_startPosition, 0) + CameraOffset);

  auto diamonds = MakeOwned<DiamondBonusActivator>(collectorCounterView, character->GetNode(), _diamondPickUp);
  // Kept apart from the list because Lose asks it for the total of diamonds; it is taken before
  // the move below empties the local owner.
  _diamondBonusActivator = diamonds.get();
  _bonusActivators.push_back(MakeOwned<MegaJumpBonusActivator>(_camera, character, this, scoreView));
  _bonusActivators.push_back(std::move(diamonds));
  _bonusActivators.push_back(MakeOwned<HeartBonusActivator>(_health, character->GetNode(), _heartPickUp));

  // A missing or negative record counts as 0, and then no bow is made.
  _prevScore = std::max(0, Settings::GetInt(RECORD_KEY));
  if (_prevScore > 0) {
    _bow = _gameFactory->CreateBow();
    // For a record of 10 the bow hangs at -2.6 + 10 * 0.6 + 3 = 6.4.
    _bow->GetNode()->SetPosition(_startPosition + Vec2(0, static_cast<float>(_prevScore) * kTileHeight + kBowAboveTop));
  }
  countdown->OnComplete.Add(this, &GameLogic::StartPlay);
  countdown->Activate();
}

void GameLogic::StartPlay() {
  _inGame = true;
  TileSpawn();
  if (!_tutorial->IsTutorialCompleted()) StartRoutine(ShowTutorial());
  AudioController::PlaySound(AudioController::Names{"zumclub_36", "zumclub_37"}, StreamGroup::VOICE, kPauseBetweenLines,
                             1, false);
}

// The first pillow slides for a second, about 3 of its 7 units at speed 3. Then the flag turns
// Multiplier to 0 and it stands still until the tap.
Routine GameLogic::ShowTutorial() {
  co_await WaitForFixedUpdateSeconds(kPauseSeconds);
  _isTutorialAllowedInput = true;
  _fingerTutorial = MakeOwned<QEL_Tutorials::FingerTutorial>(QEL_Tutorials::Tap(kHintPlace).SetLoops(kForever));
  _fingerTutorial->Play();
}

// A tap counts only in play, off the UI and while she isn't jumping. On a first game, taps before
// the hint do nothing, as the tutorial is neither completed nor open for input yet.
void GameLogic::OnFrame() {
  if (!_inGame || !Input::PointerPressed() || _character->IsJumping()) return;
  if (Game::Scripts::Utils::PointerUtils::IsPointerOverUIObject()) return;
  // Clearing the flag also sets the pillows moving again, and the same tap goes on to start her
  // jump.
  if (std::exchange(_isTutorialAllowedInput, false)) {
    _tutorial->Complete();
    _fingerTutorial->Stop();
  }
  if (_tutorial->IsTutorialCompleted()) _character->Enter<DefaultJumpState>();
}

void GameLogic::SendTile(bool withBonus, bool fromLeft, float speed) {
  CurrentTile = TileFactory->CreateTile(withBonus);
  CurrentTile->GetNode()->SetPosition(TileTargetPosition + Vec2(fromLeft ? -kEntryDistance : kEntryDistance, 0));
  CurrentTile->PlayAppearanceParticle();
  CurrentTile->MoveTo(TileTargetPosition, speed);
  // Raised at once, not on arrival, so several pillows can be sent in a row and still stack:
  // targets go -2.6, -2.0, -1.4.
  TileTargetPosition.y += kTileHeight;
}

void GameLogic::TileSpawn() {
  const bool fromLeft = Random::Float() < 0.5f;
  SendTile(/*withBonus=*/true, fromLeft, _speed);
  fromLeft ? _character->Sight->Left() : _character->Sight->Right();
  // A bonus pillow doesn't score by arriving; the round waits for her to land on it.
  if (!CurrentTile->HasBonus()) CurrentTile->OnTargetReached().Add(this, &GameLogic::IncreaseScoreAndSpawnTile);

  // Comes after SendTile, so this pillow still moves at the old speed and the next is the first to
  // be faster.
  _speed = std::clamp(_speed * _speedMultiplier, 0.f, _maxSpeed);
  // Haste runs from 0 at speed 3 to 1 at the top speed. With a top of 8, speed 5.5 gives 0.5 and a
  // TimeScale of 1.25, so a jump of 2 seconds takes 1.6. The test avoids dividing by zero when the
  // top speed is 3.
  const float haste = _maxSpeed == kSlowestSpeed ? 0 : Saturate((_speed - kSlowestSpeed) / (_maxSpeed - kSlowestSpeed));
  _character->DefaultJump->TimeScale = 1 + kMostJumpHaste * haste;
  LookAt(TileTargetPosition);
}

void GameLogic::LookAt(Vec2 top) {
  Tween::Move(_camera->GetNode(), Vec3(top, 0) + CameraOffset, kCameraSeconds).Ease(Ease::Linear);
}

Routine GameLogic::SpawnAfter(float seconds) {
  IsTileSpawnProhibited = true;
  co_await WaitForFixedUpdateSeconds(seconds);
  IsTileSpawnProhibited = false;
  // The round may have been lost during the wait.
  if (_inGame) TileSpawn();
}

void GameLogic::Activate(BonusType type) {
  for (const Owned<IBonusActivator>& activator : _bonusActivators) {
    // The first activator that accepts the type takes it, and the rest aren't asked.
    if (activator->IsCanActivate(type)) return activator->Activate(type);
  }
}

void GameLogic::IncreaseScore() {
  _scoreView->SetScore(_scoreView->Score() + 1);
  // Without a record _bow is empty, but a score counted up from 0 is at least 1 here and can't
  // equal a _prevScore of 0.
  if (_scoreView->Score() == _prevScore) _bow->Activate();
}

void GameLogic::IncreaseScoreAndSpawnTile() {
  if (IsTileSpawnProhibited) return;
  IncreaseScore();
  TileSpawn();
}

void GameLogic::CollisionChecker_OnLanded(Ref<Tile> tile) {
  if (!_inGame) return;
  tile->OnLand();
  if (tile->HasBonus()) {
    // Read before ClearBonus, which drops the pillow's reference to the bonus.
    const BonusType type = tile->Bonus()->BonusType;
    tile->ClearBonus();
    Activate(type);
    // Once a bonus pillow is at rest, no arrival will send the next one, so this pause does it.
    if (type != BonusType::MegaJump) StartRoutine(SpawnAfter(kPauseSeconds));
  }
  // A pillow already at rest scored on arrival and isn't counted again. One caught on its way is
  // stopped first, so its arrival event can't follow and score a second time.
  if (tile->IsMoving()) {
    tile->StopMovement();
    if (tile == CurrentTile) IncreaseScoreAndSpawnTile();
  }
  _reactions.Say(Random::Pick(_correctSounds));
}

void GameLogic::CollisionChecker_OnHit(Ref<Tile> tile) {
  if (!_inGame) return;
  const Vec3 doll = _character->GetNode()->Position();
  tile->StopMovement();
  // It tumbles back to the side it came from: a pillow left of her falls left.
  tile->GetNode()->Position().x < doll.x ? tile->FallLeft() : tile->FallRight();
  // Undoes the step made in SendTile, so the replacement aims at the height of the lost pillow.
  TileTargetPosition.y -= kTileHeight;

  _health->RemoveHealth();
  Tween::After(this, kPauseSeconds, [] { AudioController::PlaySound(AudioMaterials::LOSS_HEART); });
  _lostHeartParticle->GetNode()->SetPosition(doll + kAboveHerHeart);
  _lostHeartParticle->Play();
  if (_health->CurrentHealth <= 0) return void(StartRoutine(Lose()));

  _character->PlaySadAnimationOnHit->PlayAnimations();
  Tween::After(this, kPauseSeconds, [this] {
    if (_inGame && !IsTileSpawnProhibited) TileSpawn();
  });
}

// Clearing _inGame first keeps pending spawns and late collisions from going on with the round.
// The record is written only when beaten, not when equalled.
Routine GameLogic::Lose() {
  _inGame = false;
  if (_scoreView->Score() > _prevScore) {
    Settings::SetInt(RECORD_KEY, _scoreView->Score());
    Settings::Flush();
  }
  Tween::Fade(_lossFade, kLossDimming, kLossFadeSeconds);
  AudioController::PlaySound("ex_slight_fright_3");
  _character->Sight->Release();
  // Has to precede the entry into IdleState, which picks its clip as it is entered.
  _character->SetSadIdleAnimations();
  _character->Enter<IdleState>();
  VoicePlayer::PlayVoiceAsSolo("zumclub_21");

  co_await Seconds(kSecondsToPanel);
  EndWithLeaderboard<StackJumpWinPanel>(_scoreService,
                                        {CharacterTransferInfo::SkinVariant->Name(), _scoreView->Score()},
                                        _diamondBonusActivator->TotalCountCollected, Scenes::SportClubLocation);
}

}  // namespace Game::SportClub::StackJump::Scripts
