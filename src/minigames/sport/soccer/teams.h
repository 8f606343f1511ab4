// The two dolls as wholes: the one that the child steers, and her opponent.
#pragma once

#include "characters/skeleton_initializers.h"
#include "minigames/sport/soccer/ai_input_system.h"

namespace Game::SportClub::Soccer::Scripts {

// Holds what both dolls share; the subclasses differ in where the input comes from and in who
// reacts to the match's status.
class Footballer : public Component, public IPositionGetter {
 public:
  AUTHORED(Footballer, Component, _soccerPlayer, _playerPositionReset, _skeletonAnimationInitializer,
           _skinVariantSetter, _directionFlipper);

  void Dress(Character character, CharacterSkin outfit);
  // Read from the node on each call, so whoever holds her as an IPositionGetter follows her as she
  // moves.
  Vec3 Position() const override { return GetNode()->Position(); }

 protected:
  // She goes back to where she stands now after each goal.
  void TakePlace(Ref<IInputSystem> inputSystem, Ref<Collider> ground, Direction direction);

  // Open to the subclasses because Player enables it on a pause and Enemy hands it to her AI
  // input.
  Ref<PlayerPositionReset> _playerPositionReset;

 private:
  Ref<SoccerPlayer> _soccerPlayer;
  Ref<SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  Ref<SkinVariantSetter> _skinVariantSetter;
  Ref<DirectionFlipper> _directionFlipper;
};

class Player : public Footballer {
 public:
  AUTHORED(Player, Footballer);

  void Initialize(Owned<CombinedInputSystem> combinedInputSystem, Ref<Collider> ground,
                  Ref<IGameStatusProvider> gameStatusProvider);

 private:
  void GameStatusProvider_OnChanged(GameStatus status);

  // Owned here and lent to SoccerPlayer, which keeps a reference in its list of sources, so it has
  // to live as long as she is steered by it.
  Owned<CombinedInputSystem> _combinedInputSystem;
};

class Enemy : public Footballer {
 public:
  AUTHORED(Enemy, Footballer, _aiInputSystem);

  void Initialize(Ref<Collider> ground, AiModule::AiTargets aiTargets, Ref<IGameStatusProvider> gameStatusProvider,
                  std::shared_ptr<const IDifficultyProvider> difficultyProvider);

 private:
  // Authored on the template, whereas the player's input is built at run time and passed in.
  Ref<AiInputSystem> _aiInputSystem;
};

}  // namespace Game::SportClub::Soccer::Scripts
