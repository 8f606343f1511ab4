// What every part of the water slide race shares: who races, how far the race is, its layers, and sounds from afar.
#pragma once

#include "engine/prelude.h"
#include "toolkit/patterns/roles.h"

namespace Game::WaterClub::WaterSlide::Scripts {

namespace Interfaces = ::Game::Scripts::Interfaces;

NAMED_ENUM(Entity, Player, Enemy);
NAMED_ENUM(GameState, NotStarted, InProcess, Completed);

struct IGameStateProvider {
  virtual ~IGameStateProvider() = default;
  virtual GameState State() const = 0;
};

struct Layers {
  static Layer Player() { return "WaterSlide_Player"; }
  static Layer Enemy() { return "WaterSlide_Enemy"; }
  static Layer Bonus() { return "WaterSlide_Bonus"; }
  static Layer Obstacle() { return "WaterSlide_Obstacle"; }
};

class EntityIdentifier : public Component, public Interfaces::IIdentifier<Entity> {
 public:
  AUTHORED(EntityIdentifier, Component, _identifier);

  Entity Identifier() const override { return _identifier; }
  void SetIdentifier(Entity entity) { _identifier = entity; }

 private:
  Entity _identifier = Entity::Player;
};

// The ear of the scene: sounds are at full volume within the least distance of it, and silent beyond the greatest.
class FxSoundPlayer : public Component {
 public:
  AUTHORED(FxSoundPlayer, Component, _minDistance, _maxDistance);

  void PlaySound(std::string_view soundName, Vec3 positionCaller) const;

  static inline Ref<FxSoundPlayer> Instance;

 private:
  void OnCreated() override { Instance = this; }

  float _minDistance = 0, _maxDistance = 0;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts
