// The words that the parts of the football match use with each other.
#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "toolkit/patterns/roles.h"

namespace Game::SportClub::Soccer::Scripts {

using Game::Scripts::Interfaces::IIdentifier;
using Game::Scripts::Interfaces::IPositionGetter;

NAMED_ENUM(GameStatus, None, Paused, Running, Completed);
NAMED_ENUM(Entities, Ball, Player, Enemy);
NAMED_ENUM(Direction, Left = -1, Right = 1);

struct IGameStatusProvider {
  virtual ~IGameStatusProvider() = default;
  virtual Scripts::GameStatus GameStatus() const = 0;

  Event<Scripts::GameStatus> OnChanged;
};

// Whatever steers a doll.
struct IInputSystem {
  virtual ~IInputSystem() = default;
  virtual float HorizontalInput() const = 0;  // -1 to 1

  Event<> OnJump, OnForwardKick, OnUpKick;
};

// The match's sounds, all in the effects group.
struct AudioMaterials {
  static constexpr std::string_view GOAL = "SFX_goal";

  struct BallSounds {
    static constexpr std::array BallHits{"SFX_ball_hit_1", "SFX_ball_hit_2", "SFX_ball_hit_3", "SFX_ball_hit_4",
                                         "SFX_ball_hit_5"};
    static constexpr std::array BallLandings{"SFX_ball_landing_1", "SFX_ball_landing_2"};
    static constexpr std::string_view CROSSBAR_BALL_HIT = "SFX_crossbar_hit";
  };
};

struct IKickable {
  virtual ~IKickable() = default;
  virtual void Kick(Vec2 force) = 0;  // it acts for one physics step
};

// Whose body a collider is. Zones and scenery are nobody's.
inline std::optional<Entities> EntityOf(const Ref<Collider>& collider) {
  const auto identity = collider->Get<IIdentifier<Entities>>();
  return identity ? std::optional(identity->Identifier()) : std::nullopt;
}

struct IGoalRegistrator {
  virtual ~IGoalRegistrator() = default;

  Event<Entities> OnGoalRegistered;  // with the side that defends the goal
};

struct IScore {
  virtual ~IScore() = default;
  virtual int PlayerScore() const = 0;
  virtual void SetPlayerScore(int score) = 0;
  virtual int EnemyScore() const = 0;
  virtual void SetEnemyScore(int score) = 0;
};

struct IDifficultyProvider {
  virtual ~IDifficultyProvider() = default;
  virtual float Difficulty() const = 0;  // 0 to 1
};

// How well the opponent plays, kept from match to match: it follows the player's goals.
class GameDifficulty : public IDifficultyProvider {
 public:
  static constexpr float DEFAULT_DIFFICULTY = 0;

  float Difficulty() const override;
  void SetDifficulty(float difficulty);  // clamped to 0 to 1
};

}  // namespace Game::SportClub::Soccer::Scripts
