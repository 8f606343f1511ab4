// The stage of the pair game: podiums under spotlights, the dolls who stand on them, the disco ball and the lamps that
// the remote switches, and the lights that blink and sway by themselves.
#pragma once

#include "characters/skeleton_initializers.h"
#include "characters/skins/skin_setter.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "minigames/dance/connect_pair/pairs.h"
#include "toolkit/state_machine/state_machine.h"

namespace Game::DanceClub::ConnectPair::Scripts {

using ::Game::Scripts::Interfaces::ISelectable;

namespace CharacterModule {

using ::Game::Scripts::StateMachineModule::IState;
using ::Game::Scripts::StateMachineModule::IStateMachineHandler;
using ::Game::Scripts::StateMachineModule::StateType;

class EmptyState : public Object, public IState {
 public:
  void Enter() override {}
  void Exit() override {}
};

// Loops one of its animations, picked anew at each entry; leaving blends the doll back to her rest pose.
class LoopingState : public Object, public IState {
 public:
  LoopingState(Ref<Skeleton> skeleton, std::vector<std::string> animations)
      : _skeleton(skeleton), _animations(std::move(animations)) {}

  void Enter() override { _skeleton->Play(Random::Pick(_animations), true); }
  void Exit() override { _skeleton->FadeOut(0, kMixOutSeconds); }

 private:
  static constexpr float kMixOutSeconds = 0.5f;

  Ref<Skeleton> _skeleton;
  std::vector<std::string> _animations;
};

class IdleState : public LoopingState {
 public:
  explicit IdleState(Ref<Skeleton> skeleton) : LoopingState(skeleton, {"idle_1", "idle_2", "idle_3", "idle_4"}) {}
};

// The club's dances but the second, which the pair game never asks for.
class DanceState : public LoopingState {
 public:
  explicit DanceState(Ref<Skeleton> skeleton)
      : LoopingState(skeleton, {"dancing_1", "dancing_3", "dancing_4", "dancing_5", "dancing_6", "dancing_7",
                                "dancing_8", "dancing_9", "dancing_10", "dancing_11", "dancing_12"}) {}
};

// A doll of the pair game. Her states are ready from the moment she is made.
class Character : public Component, public ISelectable, public IStateMachineHandler {
 public:
  AUTHORED(Character, Component, _skeletonAnimationInitializer, _skeletonAnimation, _selectedColor, _deSelectedColor);

  int Identifier = -1;  // her pair, or -1

  // On the parent's origin, or unparented at her own place when there is none.
  void Initialize(int id, Ref<Node> parent);
  void SetSkin(const CharacterSkin& skin);
  void Select() override { _skeletonAnimation->color = _selectedColor; }
  void DeSelect() override { _skeletonAnimation->color = _deSelectedColor; }
  void EnterState(StateType state) override { _stateMachine.EnterState(state); }
  StateType CurrentState() const { return _stateMachine.CurrentState(); }
  Ref<Skeleton> SkeletonAnimation() const { return _skeletonAnimation; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ref<SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  Ref<Skeleton> _skeletonAnimation;
  Color _selectedColor{1, 1, 1, 1};
  Color _deSelectedColor{0.72f, 0.68f, 0.86f, 1};
  ::Game::Scripts::StateMachineModule::StateMachine _stateMachine;
  Owned<EmptyState> _emptyState;
  Owned<IdleState> _idleState;
  Owned<DanceState> _danceState;
  std::unique_ptr<SkinSetter> _skinSetter;
};

}  // namespace CharacterModule

// A spotlight's cone over a podium. It can also flicker, as a broken bulb does, and then go back to what it was.
class Light : public Component, public ISelectable {
 public:
  AUTHORED(Light, Component, _spriteRenderer);

  void Select() override { Switch(true); }
  void DeSelect() override { Switch(false); }
  void ActivateBrokenLight();
  bool IsActive() const { return _isActive; }

 private:
  static constexpr float kFlickerSeconds = 1;
  static constexpr int kFlashes = 3;

  // A flicker cut short gives the cone back its colour, as its own end does.
  void Switch(bool on);

  Ref<Sprite> _spriteRenderer;
  Tween _tween;
  bool _isActive = false;
  std::optional<Color> _colorBeforeFlicker;
};

// A part of the stage that glows while its podium is chosen.
class SpriteRendererColorIllumination : public Component, public ISelectable {
 public:
  AUTHORED(SpriteRendererColorIllumination, Component, _spriteRenderer, _illuminatedColor, _obscuredColor);

  void Select() override { _spriteRenderer->color = _illuminatedColor; }
  void DeSelect() override { _spriteRenderer->color = _obscuredColor; }

 private:
  Ref<Sprite> _spriteRenderer;
  Color _illuminatedColor{1, 1, 1, 1}, _obscuredColor{0.55f, 0.5f, 0.7f, 1};
};

// A podium, and the pair object of the buttons of its doll.
class Podium : public Component, public Core::IPairObject {
 public:
  AUTHORED(Podium, Component, ID, _place, _light, _spriteRendererColorIlluminations);

  int ID = 0;

  void Initialize(Ref<CharacterModule::Character> character, int pairId);
  int Identifier() const override { return _identifier; }
  void Select() override;
  void DeSelect() override;
  Ref<CharacterModule::Character> Character() const { return _character; }
  Ref<Node> Place() const { return _place; }

 private:
  Ref<Node> _place;
  Ref<Scripts::Light> _light;
  std::vector<Ref<SpriteRendererColorIllumination>> _spriteRendererColorIlluminations;
  int _identifier = -1;
  Ref<CharacterModule::Character> _character;
  std::vector<Ref<ISelectable>> _selectables;
};

class DiscoBall : public Component {
 public:
  AUTHORED(DiscoBall, Component, _particles);

  void Activate();
  void Deactivate();
  bool IsActive() const { return _isActive; }

 private:
  std::vector<Ref<Particles>> _particles;
  bool _isActive = false;
};

// A stage lamp that shows one picture lit and another dark.
class SpriteChangeLight : public Component {
 public:
  AUTHORED(SpriteChangeLight, Component, _spriteRenderer, _disabled, _activated);

  void Activate() { _spriteRenderer->picture = _activated; }
  void Disable() { _spriteRenderer->picture = _disabled; }

 private:
  Ref<Sprite> _spriteRenderer;
  Asset<Picture> _disabled, _activated;
};

namespace Environment {

class LightBlinking : public Component {
 public:
  AUTHORED(LightBlinking, Component, _spriteRenderer, _fadeTarget, _duration, _ease);

 private:
  void OnEnabled() override;
  void OnDisabled() override { _tween.Kill(); }

  Ref<Sprite> _spriteRenderer;
  float _fadeTarget = 0.25f;
  float _duration = 1;
  Ease _ease = Ease::InOutSine;
  Tween _tween;
};

class LightRotation : public Component {
 public:
  AUTHORED(LightRotation, Component, _to, _duration, _ease);

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override { _tween.Kill(); }

  float _to = 0;
  float _duration = 1;
  Ease _ease = Ease::InOutSine;
  Tween _tween;
};

}  // namespace Environment

}  // namespace Game::DanceClub::ConnectPair::Scripts
