/*
 * Turns the one racer template into the player or the opponent, according to the arguments of
 * Initialize. It sets the identity, dresses the doll, connects input and direction, fits or
 * removes the bonuses and ends in idling on the right layer. The racer does not set off here; that
 * waits for BeginMovement.
 */
#include "minigames/water/slide/character.h"

#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"
#include "engine/animation/clips/clip_player.h"

namespace Game::WaterClub::WaterSlide::Scripts {

REGISTER(Character);

void Character::Initialize(Entity entity, ::Character character, CharacterSkin characterSkin,
                           Ref<IInputSystem> inputSystem, DirectionSource movementDirectionCalculation, bool magnet,
                           bool collector, Layer layer) {
  if (entity == Entity::Player) _characterShine->Trigger("Start");
  _entityIdentifier->SetIdentifier(entity);
  Dress(character, std::move(characterSkin));
  _inputController->Initialize(inputSystem);
  _movementDirectionSetter->SetMovementDirectionCalculation(std::move(movementDirectionCalculation));
  // Only the node is switched off; the reference stays set.
  if (!magnet) Magnet->GetNode()->Deactivate();
  if (collector) {
    // Added at run time, so a diamond finds no collector on a racer created without one.
    Collector = GetNode()->Add<Scripts::Collector>();
    Collector->Initialize(_animationStateMachine);
  }
  _animationStateMachine->Enter<IdleState>();
  for (const Ref<Node>& node : _layerObjects) node->SetLayer(layer);
}

void Character::Dress(::Character character, CharacterSkin outfit) {
  _skeletonAnimationInitializer->Initialize(character);
  // Changes the local copy, and must come before the next two calls so that both get the
  // three-quarter outfit.
  CharacterSkinExtensions::ChangeStandingTo(outfit, StandingPose::ThreeQuarters);
  _skinVariantSetter->SetSkinVariant(character, outfit, "props/lifebuoy");
  _fliper->Flip(outfit);
}

}  // namespace Game::WaterClub::WaterSlide::Scripts
