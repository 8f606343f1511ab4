// Fountains and whirlpools, which hold a racer for a while: she neither slides nor jumps until they let go.
#pragma once

#include "minigames/water/slide/jump.h"

namespace engine {
class ClipPlayer;
}

namespace Game::WaterClub::WaterSlide::Scripts::inline Obstacles {

// The racer's side of a hold.
class HoldHandler : public Component {
 public:
  AUTHORED(HoldHandler, Component, _movement, _inputController, _animationStateMachine);

 protected:
  void Seize(std::string_view sound, StateType state);
  void Release();

 private:
  Ref<VelocityMovement> _movement;
  Ref<InputController> _inputController;
  Ref<AnimationStateMachine> _animationStateMachine;
};

class FountainHandler : public HoldHandler {
 public:
  AUTHORED(FountainHandler, HoldHandler, _collider);

  void Handle(Ref<Node> tempParent, float duration) { StartRoutine(Ride(tempParent, duration)); }

 private:
  Routine Ride(Ref<Node> anchor, float seconds);

  Ref<Collider> _collider;
};

class WhirlPoolHandler : public HoldHandler {
 public:
  AUTHORED(WhirlPoolHandler, HoldHandler, _centerOffset);

  void Handle(Vec3 whirlCenter, float duration) { StartRoutine(Whirl(whirlCenter, duration)); }

 private:
  Routine Whirl(Vec3 center, float seconds);

  Vec3 _centerOffset{0, 0.8f, 0};
};

// Carries one racer on its animated anchor, and then rests.
class Fountain : public Component, public ContactListener {
 public:
  AUTHORED(Fountain, Component, _duration, _animator, _parent, _collider, _cooldown);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Routine Spout(Ref<FountainHandler> racer);

  float _duration = 0, _cooldown = 4;
  Ref<ClipPlayer> _animator;
  Ref<Node> _parent;
  Ref<Collider> _collider;
};

// Its rest is for each racer: it may catch the other meanwhile.
class WhirlPool : public Component, public ContactListener {
 public:
  AUTHORED(WhirlPool, Component, _duration, _cooldown);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Routine Catch(Ref<WhirlPoolHandler> racer);

  float _duration = 2, _cooldown = 4;
  std::vector<Ref<WhirlPoolHandler>> _cooldownHandler;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline Obstacles
