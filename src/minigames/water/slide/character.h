// A racer: a doll on a lifebuoy. One template serves the player and the opponent.
#pragma once

#include "minigames/water/slide/bonuses.h"
#include "minigames/water/slide/jump.h"
#include "model/character.h"
#include "model/character_skin.h"

namespace engine {
class ClipPlayer;
}
class Fliper;
class SkeletonAnimationInitializer;
class SkinVariantSetter;

namespace Game::WaterClub::WaterSlide::Scripts {

// Gathers the parts of a racer so that the race can deal with one object. Initialize comes first;
// BeginMovement follows once the countdown is over.
class Character : public Component {
 public:
  AUTHORED(Character, Component, _entityIdentifier, _skeletonAnimationInitializer, _fliper, _skinVariantSetter,
           _inputController, _movementDirectionSetter, _movement, _animationStateMachine, _characterShine, Magnet,
           _layerObjects);

  void Initialize(Entity entity, ::Character character, CharacterSkin characterSkin, Ref<IInputSystem> inputSystem,
                  DirectionSource movementDirectionCalculation, bool magnet, bool collector, Layer layer);
  // Opens the movement and leaves it open: no method here takes the permission back.
  void BeginMovement() { _movement->IsMovementAllowed = true; }
  Ref<AnimationStateMachine> Animations() const { return _animationStateMachine; }

  // Set even for a racer without a magnet, whose magnet node is merely inactive. From here on the
  // member's name hides the type's, hence the Scripts:: in front.
  Ref<Scripts::Magnet> Magnet;
  // Null unless Initialize was told to add one. The player needs it, since Game reads the reward
  // from it.
  Ref<Scripts::Collector> Collector;

 private:
  void Dress(::Character character, CharacterSkin outfit);

  Ref<EntityIdentifier> _entityIdentifier;
  Ref<SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  Ref<Fliper> _fliper;
  Ref<SkinVariantSetter> _skinVariantSetter;
  Ref<InputController> _inputController;
  Ref<MovementDirectionSetter> _movementDirectionSetter;
  Ref<VelocityMovement> _movement;
  Ref<AnimationStateMachine> _animationStateMachine;
  Ref<ClipPlayer> _characterShine;
  // The nodes that Initialize moves to the racer's own layer.
  std::vector<Ref<Node>> _layerObjects;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts
