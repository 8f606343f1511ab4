/*
 * Carries out the three bonuses and chooses the pick-up animation. Touching a bonus only proposes
 * a landing animation; the reward comes separately, through Activate. Diamonds and hearts pay at
 * once with a sound and a burst, while the mega jump changes the doll's state and starts a routine
 * that sends the tiles itself.
 */
#include "minigames/sport/stack_jump/bonus_activators.h"

#include "engine/render/camera.h"
#include "gameflow/flights/collector_counter_view.h"
#include "minigames/sport/stack_jump/audio_materials.h"
#include "minigames/sport/stack_jump/game_logic.h"
#include "toolkit/shortcuts/coroutine_extensions.h"

namespace Game::SportClub::StackJump::Scripts {

REGISTER(BonusCollector);

namespace {

constexpr Vec3 kChest{0, 1, 0}, kBesideHer{2.5f, 1.2f, 0};
constexpr float kFlightDelay = 1;
constexpr int kMegaTiles = 8;
constexpr float kMegaSpeed = 12, kMegaInterval = 0.1f, kRestSeconds = 2, kZoomOut = 2, kZoomSeconds = 1;

void Celebrate(std::string_view sound, Ref<Particles> particles, Ref<Node> doll) {
  AudioController::PlaySound(sound);
  particles->GetNode()->SetPosition(doll->Position() + kChest);
  particles->Play();
}

}  // namespace

void BonusCollector::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Bonus> bonus = other->Get<Bonus>();
  // The transition keeps the first name it is offered, so the pick-up animation replaces the
  // ordinary landing only because she touches the bonus before she lands.
  if (bonus && _bonusActivator->IsCanActivate(bonus->BonusType))
    _animatedTransitionToIdle->TryToSetNextTransition(Random::Pick(_pickUpAnimations));
}

void DiamondBonusActivator::Activate(BonusType) {
  Celebrate(AudioMaterials::TAKE_DIAMOND, _particleSystem, _character);
  // The total grows at once, while the counter's animation follows a second later. Her position is
  // read at that later moment, so the flight starts beside where she is by then.
  TotalCountCollected += _count;
  Tween::After(this, kFlightDelay,
               [this] { _collectorCounterView->PlayCollectAnimation(_count, _character->Position() + kBesideHer); });
}

void HeartBonusActivator::Activate(BonusType) {
  _health->AddHealth();
  Celebrate(AudioMaterials::TAKE_HEART, _particleSystem, _character);
}

void MegaJumpBonusActivator::Activate(BonusType) {
  AudioController::PlaySound(AudioMaterials::JET);
  _character->Enter<MegaJumpState>();
  _gameLogic->StartRoutine(StackUp());
}

Routine MegaJumpBonusActivator::StackUp() {
  _scoreView->PowerMode = true;
  _gameLogic->IsTileSpawnProhibited = true;
  _gameLogic->LookAt(_gameLogic->TileTargetPosition + Vec2(0, kMegaTiles * TileFactory::TILE_HEIGHT));
  // Two loops there and back: the view widens by 2 in one second and returns in the next, ending
  // at the height it had.
  Tween::Field(_camera, &Camera::half_height, _camera->half_height + kZoomOut, kZoomSeconds)
      .Loops(2, Loop::BackAndForth);
  // Tiles come from alternate sides, the left first, and each scores as it is sent, without a
  // landing. Eight waits of 0.1 s make about 0.8 s in all.
  for (int i = 0; i < kMegaTiles; ++i) {
    _gameLogic->SendTile(/*withBonus=*/false, /*fromLeft=*/i % 2 == 0, kMegaSpeed);
    _gameLogic->IncreaseScore();
    co_await WaitForFixedUpdateSeconds(kMegaInterval);
  }
  _scoreView->PowerMode = false;
  co_await _gameLogic->SpawnAfter(kRestSeconds);
}

}  // namespace Game::SportClub::StackJump::Scripts
