// The course of a race: versus screen, countdown, finish and reward. Winning and losing pay alike.
#pragma once

#include "minigames/water/slide/character.h"
#include "minigames/water/slide/track.h"

class CharactersPreview;
class Countdown;

namespace Game::WaterClub::WaterSlide::Scripts {

class Game : public Component, public IGameStateProvider {
 public:
  AUTHORED(Game, Component, _charactersPreview);

  void Initialize(Ref<Character> player, Ref<Character> enemy, Ref<Countdown> countdown,
                  Ref<FinishChecker> finishChecker, ::Character enemyType);
  GameState State() const override { return _state; }

 private:
  void OnCreated() override;
  void Start();
  void Finish(Entity entity);
  Routine Reward(bool won);

  Ref<CharactersPreview> _charactersPreview;
  std::vector<Entity> _gameEntities{Entity::Player, Entity::Enemy};  // those still racing
  Ref<Character> _player, _enemy;
  Ref<Countdown> _countdown;
  Ref<FinishChecker> _finishChecker;
  std::optional<Entity> _winner;
  GameState _state = GameState::NotStarted;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts
