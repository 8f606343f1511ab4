// The two animations of a currency counter, and their sounds. All of these stand on the counter's own node.
#pragma once

#include "engine/prelude.h"

namespace GameResources {

class ResourceItemFactory;
class ResourceView;

struct ISoundCaller {
  virtual ~ISoundCaller() = default;

  Event<> OnResourceSpawn, OnResourceCollected;
};

// The number rises as each icon arrives, or falls as each leaves. Points are in the counter's own space.
class AnimatedState : public Component, public ISoundCaller {
 public:
  AUTHORED(AnimatedState, Component, _spawnPosition, _maxItemsNumber, _delayBetweenItems, _pathDuration, _dropDuration,
           _dropRadius);

  void Accrue(int count, Vec3 spawnPosition);
  void Consume(int count, Vec3 target);

  Event<> OnAnimationStart, OnAnimationComplete;

 private:
  enum class AnimationType { Consume, Accrue };

  void OnCreated() override;
  void Animate(AnimationType type, int count, Vec3 start, Vec3 finish);
  void ChangeNumber(int by);

  Ref<Node> _spawnPosition;  // the counter's own icon
  int _maxItemsNumber = 10;
  float _delayBetweenItems = 0.1f, _pathDuration = 1, _dropDuration = 0.3f, _dropRadius = 1;
  Ref<ResourceView> _resourceView;
  Ref<ResourceItemFactory> _factory;
};

class Accrual : public AnimatedState {
 public:
  AUTHORED(Accrual, AnimatedState);
};

class Consumption : public AnimatedState {
 public:
  AUTHORED(Consumption, AnimatedState);
};

// Both as one.
class ResourceViewAnimation : public Component {
 public:
  AUTHORED(ResourceViewAnimation, Component);

  void Accrue(int count, Vec3 spawnPosition) { _accrueState->Accrue(count, spawnPosition); }
  void Consume(int count, Vec3 target) { _consumeState->Consume(count, target); }

  Event<> OnAnimationStart, OnAnimationComplete;

 private:
  void OnCreated() override;

  Ref<AnimatedState> _consumeState, _accrueState;
};

class SoundPlayer : public Component {
 public:
  AUTHORED(SoundPlayer, Component);

 private:
  static constexpr int MAX_NUMBER_OF_PLAYABLE_SOUNDS = 12;

  void OnCreated() override;
  void Play(std::string_view sound) const;

  std::vector<Ref<ISoundCaller>> _soundCallers;  // a counter's gain and loss animations
};

}  // namespace GameResources
