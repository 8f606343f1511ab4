/*
 * Sets up the race on the first frame, then keeps the camera on the player at each physics step.
 * The track and interface are created first, because the racers take their places and directions
 * from the track and the player takes her on-screen controls from the interface. The game comes
 * last, since it is handed both racers, the countdown and the finish checker.
 */
#include "minigames/water/slide/scene_initializer.h"

#include "characters/character_config.h"
#include "engine/render/camera.h"
#include "framework/scenes/character_transfer_info.h"
#include "minigames/shared/game_doll.h"

namespace Game::WaterClub::WaterSlide::Scripts {

REGISTER(FollowSmoothCamera);
REGISTER(GameFactory);
REGISTER(SceneInitializer);

void FollowSmoothCamera::OnPhysicsStep() {
  if (!Target) return;
  const Ref<Node> eye = Camera->GetNode();
  // Covers a fixed share of the remaining gap per step: at 0.1, a gap of 10 shrinks to 9, then
  // 8.1. Depth is followed too, so Offset has to hold the camera's distance.
  eye->SetPosition(Lerp(eye->Position(), Target->Position() + Offset, SmoothSpeed));
}

void SceneInitializer::OnFirstFrame() {
  _track = _gameFactory->CreateTrack();
  _ui = _gameFactory->CreateUI();
  // Picked once and passed on twice, so the opponent on the slide and the one the game knows are
  // the same.
  const ::Character rival = GameDoll::RivalAmong(_enemies);
  const Ref<Character> player = BringPlayer(), enemy = BringOpponent(rival);
  _ui->Initialize(player->Collector, ProgressOf(player), ProgressOf(enemy), player->Magnet);
  _followSmoothCamera->Target = player->GetNode();
  _game->Initialize(player, enemy, _ui->Countdown, _track->FinishChecker, rival);
}

Ref<Character> SceneInitializer::BringPlayer() {
  const Ref<Character> player = _gameFactory->CreateCharacter(_track->PlayerSpawnPosition());
  // Kept in a member because the player is given only a plain pointer to it.
  _playerInput =
      MakeOwned<CombinedInputSystem>(std::vector<Ref<IInputSystem>>{_keyboardInputSystem, _ui->UIInputSystem});
  // The skin variant must be set before this scene starts, as it is dereferenced unchecked.
  player->Initialize(Entity::Player, CharacterTransferInfo::Character, *CharacterTransferInfo::SkinVariant,
                     _playerInput.get(), _track->BeginMovementDirectionCalculation(), /*magnet=*/true,
                     /*collector=*/true, Layers::Player());
  return player;
}

Ref<Character> SceneInitializer::BringOpponent(::Character doll) {
  const Ref<Character> enemy = _gameFactory->CreateCharacter(_track->EnemySpawnPosition());
  // The game is not initialized yet; the tree only keeps the reference and asks for the state
  // later.
  _enemyInputSystem->Initialize(_game);
  enemy->Initialize(Entity::Enemy, doll, CharactersSkeletonDataAssetLoader::GetInitialSkin(doll), _enemyInputSystem,
                    _track->BeginMovementDirectionCalculation(), /*magnet=*/false, /*collector=*/false,
                    Layers::Enemy());
  return enemy;
}

ProgressSource SceneInitializer::ProgressOf(Ref<Character> racer) const {
  return std::make_unique<ProgressCalculation>(racer->GetNode(), _track->StartXPosition(), _track->EndXPosition());
}

}  // namespace Game::WaterClub::WaterSlide::Scripts
