/*
 * Turns the held finger into an aimed gun, a stretched jet with splash and sound, and hits on the
 * colliders under it. Gun hands its camera and its on and off state to the WaterJet, while Hitter
 * runs apart from both with a camera of its own. Gun::Initialize must come before the first held
 * frame, since both OnFrame methods then read the camera.
 */
#include "minigames/water/watergun/gun.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "media/audio/audio_controller.h"
#include "minigames/water/watergun/target.h"

namespace Game::WaterClub::WaterGun::Scripts {
namespace {

constexpr size_t kMostHitsInAStep = 4;

Vec2 Finger(Ref<Camera> camera) { return camera->ScreenToWorld(Input::Pointer()); }

}  // namespace

REGISTER(WaterJet);
REGISTER(Gun);
REGISTER(Hitter);

void WaterJet::Disable() {
  SetEnabled(false);
  Show(false);
}

void WaterJet::Show(bool spraying) {
  _waterJetRoot->ActivateIf(spraying);
  _splashRoot->ActivateIf(spraying);
  // The handle is empty until the first spray starts the loop; after that the same loop is paused
  // and resumed.
  if (_waterSound) {
    _waterSound.Pause(!spraying);
  } else if (spraying) {
    _waterSound = AudioController::Play("SFX_water_steam_loop").Loop(true).AllowDuplicate(false).Start();
  }
}

void WaterJet::OnFrame() {
  // By the held finger and not by its landing, since an eager one is down before the countdown ends.
  if (Input::PointerHeld() != _waterJetRoot->IsSelfActive()) Show(Input::PointerHeld());
  if (!Input::PointerHeld()) return;
  const Vec2 way = Finger(_camera) - Vec2(_waterJetRoot->Position());
  _splashRoot->SetPosition(Finger(_camera));
  _splashRoot->SetAngle(0);
  _waterJetRoot->SetAngle(AngleOf(way) + _angleDiff);
  // Only y carries the reach: a finger 5 units away with a modifier of 0.5 gives a y scale of 2.5.
  _waterJetRoot->SetLocalScale(Vec3(_waterJetRoot->LocalScale().x, glm::length(way) * _distanceModifier, 0));
}

void Gun::Initialize(Ref<Camera> camera) {
  _camera = camera;
  _waterJet->Initialize(camera);
}

void Gun::Enable() {
  SetEnabled(true);
  _waterJet->Enable();
}

void Gun::Disable() {
  SetEnabled(false);
  _waterJet->Disable();
}

void Gun::OnFrame() {
  if (Input::PointerHeld()) _gunRoot->SetLocalAngle(AngleOf(Finger(_camera) - Vec2(_gunRoot->Position())) + _angleDiff);
}

// Kept for OnPhysicsStep, which does not run in step with the frames.
void Hitter::OnFrame() { _isPressed = Input::PointerHeld(); }

void Hitter::OnPhysicsStep() {
  if (!_isPressed) return;
  const std::vector<Ref<Collider>> under = Physics::AtPoint(Finger(_camera));
  // The min keeps first() within the list: 2 colliders are both tried, of 7 only the first 4.
  for (const Ref<Collider>& collider : std::span(under).first(std::min(under.size(), kMostHitsInAStep))) {
    if (const Ref<IHittable> hittable = collider->Get<IHittable>()) hittable->OnHit();
  }
}

}  // namespace Game::WaterClub::WaterGun::Scripts
