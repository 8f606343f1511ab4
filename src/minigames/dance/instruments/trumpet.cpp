/*
 * Turns a finger on a trumpet valve into a pressed pose, a trigger on the bell and a puff of
 * particles, and holds a few small effects that work apart from that. A press goes from the
 * pointer relay to TrumpetButton, on to TrumpetPipe and ParticlesCaller, and through
 * SceneContext::Instance to PlayParticleCommand, which takes particles from a pool. The line
 * slider has two routines that share one fill level and one point count, so they must not run
 * together.
 */
#include "minigames/dance/instruments/trumpet.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "toolkit/splines/spline.h"

namespace Game::DanceClub::Music_Instruments::Scripts {

using Game::Scripts::PointerSystem::PointerEventRelay;

REGISTER(PlayParticleCommand);
REGISTER(SceneContext);
REGISTER(ParticlesCaller);
REGISTER(ParticlesCallerAtPositionByPointer);
REGISTER(TrumpetPipe);
REGISTER(TrumpetButton);
REGISTER(LineRendererSlider);
REGISTER(SpriteRendererPatternAnimation);
REGISTER(VolumeFader);

// Set when a SceneContext is created, and a later one replaces it; ParticlesCaller reads it on
// each call, so a context must exist before the first puff.
Ref<SceneContext> SceneContext::Instance;

void PlayParticleCommand::PlayParticleAtPosition(Vec3 position) {
  const Ref<Particles> particles = _particlesPool->GetObject();
  if (!particles) return;
  particles->GetNode()->SetPosition(position);
  particles->Play();
}

void PlayParticleCommand::PlayAtMousePosition() {
  const Vec2 point = _camera->ScreenToWorld(Input::Pointer());
  PlayParticleAtPosition(Vec3(point, 0));
}

void ParticlesCaller::CallParticleAtMousePosition() {
  SceneContext::Instance->PlayParticleCommand->PlayAtMousePosition();
}

void ParticlesCaller::CallParticleAtPosition(Vec3 position) {
  SceneContext::Instance->PlayParticleCommand->PlayParticleAtPosition(position);
}

void ParticlesCallerAtPositionByPointer::OnCreated() {
  _particlesCaller = Get<ParticlesCaller>();
  const Ref<PointerEventRelay> relay = Get<PointerEventRelay>();
  relay->OnPointerDownEvent.Add(this, &ParticlesCallerAtPositionByPointer::Call);
  relay->OnPointerEnterEvent.Add(this, &ParticlesCallerAtPositionByPointer::Call);
}

void ParticlesCallerAtPositionByPointer::Call() { _particlesCaller->CallParticleAtPosition(_spawnPoint->Position()); }

void TrumpetPipe::Play() {
  _particlesCaller->CallParticleAtPosition(_particlePosition->Position());
  _animator->Trigger(_playTrigger);
}

// Enter and exit count like down and up, so a finger that slides from one valve to the next
// releases the first and presses the second without lifting.
void TrumpetButton::OnCreated() {
  _pointerEventsRelay = Get<PointerEventRelay>();
  _pointerEventsRelay->OnPointerDownEvent.Add(this, &TrumpetButton::Press);
  _pointerEventsRelay->OnPointerEnterEvent.Add(this, &TrumpetButton::Press);
  _pointerEventsRelay->OnPointerUpEvent.Add(this, &TrumpetButton::Release);
  _pointerEventsRelay->OnPointerExitEvent.Add(this, &TrumpetButton::Release);
}

void TrumpetButton::Press() {
  _animator->SetFlag(_pressedBoolean, true);
  _trumpetPipe->Play();
}

void TrumpetButton::Release() { _animator->SetFlag(_pressedBoolean, false); }

void LineRendererSlider::OnFirstFrame() {
  _points.clear();
  for (int i = 0; i < kPoints; ++i) {
    _points.push_back(_cubicBezierSpline->GetPointInCurveWorldCoordinates(static_cast<float>(i) / (kPoints - 1)));
  }
  // The samples lie at i / 99, which takes in both ends of the curve, but the step is 1 / 100:
  // point 99 is due above a fill of 0.99, just before the fill reaches 1.
  _step = 1.f / static_cast<float>(_points.size());
  _lineRenderer->world_space = true;
  _lineRenderer->points.clear();
}

void LineRendererSlider::Activate() {
  // Stopped first, since both routines change _t and _index; the fill then goes on from wherever
  // the emptying left it.
  _lossRoutine.Stop();
  if (!_fillRoutine.IsRunning()) _fillRoutine = StartRoutine(Filling());
}

void LineRendererSlider::Deactivate() {
  _fillRoutine.Stop();
  if (!_lossRoutine.IsRunning()) _lossRoutine = StartRoutine(Emptying());
}

Routine LineRendererSlider::Filling() {
  while (_t < 1) {
    _t += Clock::Delta() / _duration;
    // Several points may be due in one frame: from _index 10, a _t of 0.255 adds points 10 to 25
    // and leaves _index at 26. The size check ends the loop once _t has passed 1.
    while (_t > _step * static_cast<float>(_index) && _index < static_cast<int>(_points.size())) {
      _lineRenderer->points.push_back(_points[_index]);
      ++_index;
    }
    co_await NextFrame();
  }
}

Routine LineRendererSlider::Emptying() {
  while (_t > 0) {
    _t -= Clock::Delta() / _duration;
    // The fill in reverse: at _t 0.255 and _index 26 one point goes, as 0.255 is below 0.26 but
    // not below 0.25.
    while (_index > 0 && _t < _step * static_cast<float>(_index)) {
      _lineRenderer->points.pop_back();
      --_index;
    }
    co_await NextFrame();
  }
}

void LineRendererSlider::InstantFill() {
  _lineRenderer->points.clear();
  for (int i = 0; i < kPoints; ++i) {
    _lineRenderer->points.push_back(
        _cubicBezierSpline->GetPointInCurveWorldCoordinates(static_cast<float>(i) / (kPoints - 1)));
  }
}

void SpriteRendererPatternAnimation::OnFirstFrame() {
  const Ref<Sprite> sprite = Get<Sprite>();
  _initialSize = sprite->size;
  _tween = Tween::Value<float>(this, 0.f, 1.f, _duration,
                               [this, sprite](float value) {
                                 _value = value;
                                 // Worked out from the stored start and not from the current size,
                                 // so the steps do not add up: from 2 to 4 wide, a value of 0.25
                                 // gives 2.5.
                                 sprite->size =
                                     _initialSize + (_targetSize - _initialSize) * std::clamp(value, 0.f, 1.f);
                               })
               .Ease(Ease::Linear)
               .Loops(kForever, Loop::Restart);
}

void VolumeFader::Fade() {
  const PlayingSound& sound = _playSoundComponent->PlayingSound;
  if (!sound.IsPlaying()) return;
  // The callback holds its own copy of the sound, as the component's member may stand for another
  // one by the time the fade ends.
  sound.FadeVolume(_targetValue, _duration, {this, [sound] { sound.Stop(); }});
}

}  // namespace Game::DanceClub::Music_Instruments::Scripts
