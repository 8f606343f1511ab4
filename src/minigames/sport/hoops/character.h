// The two racers, who take their jumps in the order given, and the pace of the opponent.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "minigames/sport/hoops/track.h"
#include "model/character.h"
#include "model/character_skin.h"

namespace Game::SportClub::Hoops::Scripts {

struct JumpAnimationData {
  std::string JumpStart, JumpFly, JumpEnd;
  RECORD(JumpStart, JumpFly, JumpEnd);
};

class Character : public Component, public Racer {
 public:
  AUTHORED(Character, Component, _skeletonAnimation, _jumpTimeScale, _jumpAnimationData, Score);

  void Initialize(::Character character, CharacterSkin characterSkin, Entities entity, bool isPlayJumpSound);
  void MoveTo(Vec3 position, float speed, Callback<> callback);
  void JumpTo(Ref<Hoop> hoop, Callback<> callback = {});

  // After the jump under way, which still counts. Those that wait are dropped.
  void ActivateNextAnimation(std::string_view animationName);
  void ActivateFunAnimation() { ActivateNextAnimation(_funAnimationName); }
  void ActivateSadAnimation() { ActivateNextAnimation(_sadAnimationName); }

  const std::string& Name() const { return _name; }
  Entities Identifier() const override { return _identifier; }

  int Score = 0;  // jumps finished

 private:
  struct Order {
    Ref<Hoop> hoop;
    Callback<> done;
  };
  static constexpr std::array _jumpSounds{"SFX_color_jump_1", "SFX_color_jump_2", "SFX_color_jump_3"};
  static constexpr std::string_view _funAnimationName = "joy_1", _sadAnimationName = "sad";

  Routine TakeJumps();
  Routine Leap(Ref<Hoop> hoop);
  TrackHandle PlayQuickly(std::string_view animation);

  Ref<Skeleton> _skeletonAnimation;
  float _jumpTimeScale = 2;
  std::vector<JumpAnimationData> _jumpAnimationData;
  bool _isPlayJumpSound = false;
  std::deque<Order> _jumps;  // not yet begun
  RoutineHandle _jumping;
  std::string _name;
  Entities _identifier{};
  std::string _animationAfterJump = "idle_1";
};

// She never misses a colour, but hurries only while she is behind.
class EnemyGameProcess : public Component {
 public:
  AUTHORED(EnemyGameProcess, Component, _delayForJump, _rowIndex, _hoopsFactory);

  void Initialize(Ref<Character> enemy, Ref<Node> player);
  void Begin() { RestartRoutine(_racing, Race()); }
  void Stop() { _racing.Stop(); }

 private:
  Routine Race();
  void AdjustEnemyDelayForJump();

  float _delayForJump = 2;
  int _rowIndex = 1;
  Ref<HoopsFactory> _hoopsFactory;
  Ref<Character> _enemy;
  Ref<Node> _player;
  RoutineHandle _racing;
};

}  // namespace Game::SportClub::Hoops::Scripts
