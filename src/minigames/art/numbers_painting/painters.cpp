/*
 * Turns the pointer into painted parts in three ways: a tap, a brush that is dragged, and a bomb
 * with a fuse. The tap looks up the parts under one point and respects the chosen number, while
 * the brush and the bomb rely on trigger contacts and do not check it. The bomb runs in stages,
 * from fuse to explosion animation to painting, and AnimationController links the skeleton's
 * events to the actions of those stages. Brush and bomb start their work when enabled and stop
 * their looping sounds when disabled.
 */
#include "minigames/art/numbers_painting/painters.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "media/audio/audio_controller.h"
#include "minigames/art/numbers_painting/camera_touch_zoom.h"
#include "minigames/art/numbers_painting/game.h"
#include "minigames/art/numbers_painting/puzzle.h"

namespace Game::DrawClub::NumbersPainting::Scripts {
namespace {

// Gives null for a collider whose node has no SublayerPart, which is how callers tell parts from
// other shapes. The pointer is not owned and should not be kept beyond the part's life.
IColorable* ColorableOf(const Ref<Collider>& collider) {
  const Ref<SublayerPart> part = collider->GetNode()->Get<SublayerPart>();
  return part ? static_cast<IColorable*>(&*part) : nullptr;
}

}  // namespace

REGISTER(TapPainter);
REGISTER(AnimationController);
REGISTER(BrushPainter);
REGISTER(BombPainter);

void TapPainter::OnFrame() {
  // A press that begins over the interface never sets _isTouching, so its release paints nothing,
  // even if it ends over the picture.
  if (Input::PointerPressed() && !UIUtil::IsPointerOverUIObject()) {
    _touchStartPosition = _touchLastPosition = Input::Pointer();
    _touchStartTime = Clock::Now();
    _isTouching = true;
  }
  if (Input::PointerHeld()) _touchLastPosition = Input::Pointer();
  if (Input::PointerReleased() && _isTouching) {
    _isTouching = false;
    // Both limits are inclusive. Distance is measured from the press to the release, not along the
    // path between them.
    if (Clock::Now() - _touchStartTime <= _maxDurationForTap &&
        glm::distance(Input::Pointer(), _touchStartPosition) <= _maxDistanceForTap) {
      PaintUnder(Input::Pointer());
    }
  }
}

void TapPainter::PaintUnder(Vec2 pointer) {
  // An ID of -1 means that no number is chosen yet.
  if (!_currentColor || _currentColor->ID() == -1 || !_camera) return;
  std::vector<IColorable*> hits;
  for (const Ref<Collider>& collider : Physics::AtPoint(_camera->ScreenToWorld(pointer))) {
    IColorable* colorable = ColorableOf(collider);
    if (colorable && colorable->ID() == _currentColor->ID() && !colorable->IsPainted()) hits.push_back(colorable);
  }
  if (hits.empty()) return;
  // Parts can overlap at the point. If three lie there, two of them with the chosen number and one
  // of those painted already, the list holds one; if several remain, a random one is painted, so a
  // tap paints at most one part.
  Random::Pick(hits)->Paint();
}

// The bomb's skeleton

void AnimationController::OnCreated() {
  if (!_skeleton) _skeleton = Get<Skeleton>();
  _skeleton->completed.Add(this, &AnimationController::Skeleton_OnCompleted);
  _skeleton->signalled.Add(this, &AnimationController::Skeleton_OnEvent);
}

void AnimationController::SetAnimation(const std::string& name, bool loop, Callback<> callback) {
  if (callback) {
    // One action can wait for each animation name. The check comes before Play, so a refused call
    // leaves the current animation running. An empty callback skips all this and leaves an action
    // that is already waiting in place.
    if (m_Callbacks.contains(name)) throw std::logic_error(fmt::format("{} has an action waiting already", name));
    m_Callbacks[name] = std::move(callback);
  }
  _skeleton->Play(name, loop);
}

void AnimationController::AddEventToHandler(const std::string& eName, Callback<> callback) {
  if (m_Events.contains(eName)) throw std::logic_error(fmt::format("the event {} has an action already", eName));
  m_Events[eName] = std::move(callback);
}

// The name becomes free again when its event fires, since Skeleton_OnEvent removes the entry.
void AnimationController::AddEventToOneUsageHandler(const std::string& eName, Callback<> callback) {
  if (m_OneUsageEvents.contains(eName)) {
    throw std::logic_error(fmt::format("the event {} has an action waiting already", eName));
  }
  m_OneUsageEvents[eName] = std::move(callback);
}

std::string AnimationController::AnimationName() const { return _skeleton->PlayingName(); }

void AnimationController::Skeleton_OnCompleted() {
  const std::string name = AnimationName();
  if (const auto found = m_Callbacks.find(name); found != m_Callbacks.end()) {
    // The action is moved out and its entry erased before the call, so the action may itself call
    // SetAnimation with the same name and a new callback without meeting the exception or a dead
    // iterator.
    const Callback<> callback = std::move(found->second);
    m_Callbacks.erase(found);
    callback();
  }
}

void AnimationController::Skeleton_OnEvent(const std::string& name) {
  // Lasting actions run first and stay registered; the one-time action follows and is removed
  // before it is called.
  if (const auto found = m_Events.find(name); found != m_Events.end()) found->second();
  if (const auto found = m_OneUsageEvents.find(name); found != m_OneUsageEvents.end()) {
    const Callback<> callback = std::move(found->second);
    m_OneUsageEvents.erase(found);
    callback();
  }
}

// The brush

void BrushPainter::OnEnabled() { AudioController::PlaySound(AudioMaterials::BRUSH_USAGE, StreamGroup::FX, 1, true); }

void BrushPainter::OnDisabled() {
  if (AudioController::IsSoundPlaying(AudioMaterials::BRUSH_USAGE, StreamGroup::FX)) {
    AudioController::StopSound(AudioMaterials::BRUSH_USAGE, StreamGroup::FX);
  }
}

void BrushPainter::OnFrame() {
  // Only moves the brush. The painting follows from the trigger contacts that the movement causes.
  if (Input::PointerHeld() && _camera) GetNode()->SetPosition(Vec3(_camera->ScreenToWorld(Input::Pointer()), 0));
}

void BrushPainter::OnCreated() { _onTriggerEnter2D->OnEnter.Add(this, &BrushPainter::Brush_OnTriggerEnter); }

void BrushPainter::Brush_OnTriggerEnter(Ref<Collider> other) {
  // Any part that is touched gets the call, whatever number is chosen; other colliders are
  // ignored.
  if (const Ref<SublayerPart> part = other->GetNode()->Get<SublayerPart>()) part->PartPaintPart();
}

// The bomb

void BombPainter::OnEnabled() { StartUsingBomb(); }

void BombPainter::StartUsingBomb() {
  AudioController::PlaySound(AudioMaterials::BOMB_APPEARANCE);
  GetNode()->SetPosition(Vec3(0, 0, 0));
  if (_fill) _fill->Deactivate();
  if (_crossChairImage) _crossChairImage->Deactivate();
  // Forgets what an earlier bomb had under it, so that those parts are not painted by this one.
  _colorables.clear();
  _animationController->SetAnimation(_bombJumpIdle, false);
  BombExplodingStart();
}

void BombPainter::BombExplodingStart() {
  AudioController::PlaySound(AudioMaterials::BOMB_FIRE, StreamGroup::FX, 1, true);
  if (_fill) {
    _fill->Activate();
    _fill->SetLocalScale(Vec3(1, 1, 1));
  }
  if (_crossChairImage) _crossChairImage->Activate();
  if (_fireParticle) _fireParticle->Play();
  _isCanUseBomb = true;
  // An earlier fuse is stopped first, or two of them could each set off an explosion.
  _counter.Kill();
  // The shrinking bar is itself the timer: its end calls BombExploding. Without a bar, an empty
  // delay of the same length does the job.
  _counter = (_fill ? Tween::ScaleX(_fill, 0, _fuseSeconds) : Tween::After(this, _fuseSeconds, [] {}))
                 .DiesWith(this)
                 .Then(this, &BombPainter::BombExploding);
}

void BombPainter::OnFrame() {
  if (_isCanUseBomb && Input::PointerHeld() && !UIUtil::IsPointerOverUIObject()) InputHandle(Input::Pointer());
}

void BombPainter::InputHandle(Vec2 screen) {
  if (_worldCamera) GetNode()->SetPosition(Vec3(_worldCamera->ScreenToWorld(screen), 0));
}

void BombPainter::OnTriggerEnter(Ref<Collider> other) {
  // Only the shapes of parts count: anything else under the bomb is no place to paint.
  if (ColorableOf(other) && std::ranges::find(_colorables, other) == _colorables.end()) _colorables.push_back(other);
}

void BombPainter::OnTriggerExit(Ref<Collider> other) { std::erase(_colorables, other); }

void BombPainter::BombExploding() {
  if (_crossChairImage) _crossChairImage->Deactivate();
  // From here the pointer no longer moves the bomb, so it explodes where the fuse ran out.
  _isCanUseBomb = false;
  // The skeleton fires "FireEnd" and then "Explode" once in each explosion.
  _animationController->AddEventToOneUsageHandler("FireEnd", {this, [this] {
                                                                if (_fireParticle) _fireParticle->Stop();
                                                              }});
  _animationController->AddEventToOneUsageHandler("Explode",
                                                  {this, [this] {
                                                     if (_explodeParticle) {
                                                       _explodeParticle->GetNode()->SetPosition(GetNode()->Position());
                                                       _explodeParticle->Play();
                                                     }
                                                     StopFireSound();
                                                     Paint();
                                                   }});
  _animationController->SetAnimation(_explodeBombEndJump, false);
}

void BombPainter::Paint() {
  // Works on a copy, because OnTriggerExit erases from _colorables and a change to it during the
  // loop would break the iteration.
  const std::vector<Ref<Collider>> under = _colorables;
  _colorables.clear();
  for (const Ref<Collider>& collider : under) {
    if (!collider) continue;
    if (IColorable* colorable = ColorableOf(collider)) colorable->Paint();
  }
  GetNode()->Deactivate();
  AudioController::PlaySound(AudioMaterials::BOMB_EXPLODE);
  // Comes last, when the parts are painted and the bomb's node is inactive, so listeners see the
  // finished state.
  OnCompleted();
}

void BombPainter::StopFireSound() {
  if (AudioController::IsSoundPlaying(AudioMaterials::BOMB_FIRE, StreamGroup::FX)) {
    AudioController::StopSound(AudioMaterials::BOMB_FIRE, StreamGroup::FX);
  }
}

void BombPainter::OnDisabled() {
  StopFireSound();
  // If the bomb is switched off while the fuse burns, this keeps BombExploding from running later.
  _counter.Kill();
  _isCanUseBomb = false;
}

}  // namespace Game::DrawClub::NumbersPainting::Scripts
