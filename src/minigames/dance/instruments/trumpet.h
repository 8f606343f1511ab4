// The trumpet scene, and the small effects that the instrument scenes share: puffs of particles from a pool, a line
// that fills along a curve and empties again, a tiled sprite whose pattern runs, and a sound that fades out.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"
#include "toolkit/components/sound_components.h"
#include "toolkit/pointer/pointer_system.h"
#include "toolkit/pools/particles_pool.h"

namespace engine {
class ClipPlayer;
class Line;
class Sprite;
}  // namespace engine

class CubicBezierSpline;

namespace Game::DanceClub::Music_Instruments::Scripts {

class PlayParticleCommand : public Component {
 public:
  AUTHORED(PlayParticleCommand, Component, _camera, _particlesPool);

  void PlayAtMousePosition();
  void PlayParticleAtPosition(Vec3 position);

 private:
  Ref<Camera> _camera;
  Ref<Game::Scripts::PoolModule::ParticlesPool> _particlesPool;
};

// The scene's one context, for what every part of it may want.
class SceneContext : public Component {
 public:
  AUTHORED(SceneContext, Component, PlayParticleCommand);

  static Ref<SceneContext> Instance;

  Ref<Scripts::PlayParticleCommand> PlayParticleCommand;

 private:
  void OnCreated() override { Instance = this; }
};

class ParticlesCaller : public Component {
 public:
  AUTHORED(ParticlesCaller, Component);
  BINDABLE(CallParticleAtMousePosition);

  void CallParticleAtMousePosition();
  void CallParticleAtPosition(Vec3 position);
};

// Puffs at its spawn point whenever a finger lands on its node or slides onto it.
class ParticlesCallerAtPositionByPointer : public Component {
 public:
  AUTHORED(ParticlesCallerAtPositionByPointer, Component, _spawnPoint);

 private:
  void OnCreated() override;
  void Call();

  Ref<Node> _spawnPoint;
  Ref<ParticlesCaller> _particlesCaller;
};

// The bell: a puff and its own little jump.
class TrumpetPipe : public Component {
 public:
  AUTHORED(TrumpetPipe, Component, _particlePosition, _particlesCaller, _animator);
  BINDABLE(Play);

  void Play();

 private:
  const std::string _playTrigger = "Play";
  Ref<Node> _particlePosition;
  Ref<ParticlesCaller> _particlesCaller;
  Ref<ClipPlayer> _animator;
};

// A valve: down while a finger is on it, and each press blows the bell.
class TrumpetButton : public Component {
 public:
  AUTHORED(TrumpetButton, Component, _animator, _trumpetPipe);

 private:
  void OnCreated() override;
  void Press();
  void Release();

  const std::string _pressedBoolean = "Pressed";
  Ref<Game::Scripts::PointerSystem::PointerEventRelay> _pointerEventsRelay;
  Ref<ClipPlayer> _animator;
  Ref<TrumpetPipe> _trumpetPipe;
};

// A line that grows along its curve while it is active and shrinks back when it is not, each in its duration.
class LineRendererSlider : public Component {
 public:
  AUTHORED(LineRendererSlider, Component, _lineRenderer, _cubicBezierSpline, _duration);
  BINDABLE(Activate, Deactivate, InstantFill);

  static constexpr int kPoints = 100;

  void Activate();
  void Deactivate();
  void InstantFill();
  float Fill() const { return _t; }
  int ShownPoints() const { return _index; }

 private:
  void OnFirstFrame() override;
  Routine Filling();
  Routine Emptying();

  Ref<engine::Line> _lineRenderer;
  Ref<CubicBezierSpline> _cubicBezierSpline;
  float _duration = 1;
  RoutineHandle _fillRoutine, _lossRoutine;
  std::vector<Vec3> _points;
  float _t = 0, _step = 0;
  int _index = 0;
};

// Grows a tiled sprite towards its target size and starts again, so that its pattern runs.
class SpriteRendererPatternAnimation : public Component {
 public:
  AUTHORED(SpriteRendererPatternAnimation, Component, _targetSize, _duration);

 private:
  void OnFirstFrame() override;

  Vec2 _targetSize;
  float _duration = 1;
  Vec2 _initialSize;
  float _value = 0;
  Tween _tween;
};

// Fades out what the sound component on its node plays, and then stops it.
class VolumeFader : public Component {
 public:
  AUTHORED(VolumeFader, Component, _targetValue, _duration);
  BINDABLE(Fade);

  void Fade();

 private:
  void OnCreated() override { _playSoundComponent = Get<Game::Scripts::Components::PlaySoundComponent>(); }

  float _targetValue = 0, _duration = 0.3f;
  Ref<Game::Scripts::Components::PlaySoundComponent> _playSoundComponent;
};

}  // namespace Game::DanceClub::Music_Instruments::Scripts
