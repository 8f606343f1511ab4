/*
 * Drags a paddle by the pointer and plays particles where a tagged ball hits. Grab fixes the depth
 * and offset that Follow needs, and Follow stores a clamped goal to which the release snaps.
 */
#include "toolkit/components/table_pieces.h"

namespace {

constexpr float kMostSmoothing = 0.95f;

}  // namespace

REGISTER(PlayerMoving);
REGISTER(TableEffect);

void PlayerMoving::OnCreated() {
  _camera = Camera::Main();
  _expectedPosition = GetNode()->Position();
}

void PlayerMoving::OnFrame() {
  if (Input::PointerPressed()) {
    Grab();
  } else if (Input::PointerHeld()) {
    Follow();
  } else if (Input::PointerReleased()) {
    _material->material.color = kWhite;
    GetNode()->SetPosition(_expectedPosition);
  }
}

void PlayerMoving::Grab() {
  const Vec3 position = GetNode()->Position();
  _ZPosition = _camera->WorldToScreen(position).z;
  // Taking y off z balances Follow, which adds drag.y to drag.z: with the pointer unmoved, drag.z
  // is z - y and the goal comes out at z.
  _Offset = position - UnderPointer() - Vec3(0, 0, position.y);
}

void PlayerMoving::Follow() {
  const Vec3 from = GetNode()->Position(), drag = UnderPointer() + _Offset;
  _expectedPosition = {Clamp(drag.x, _xBounds[0], _xBounds[1]), from.y,
                       Clamp(drag.z + drag.y, _zBounds[0], _zBounds[1])};
  // Smoothing 0 reaches the goal at once; smoothing 1 covers 0.05 of the remaining way each frame.
  const Vec3 to = Lerp(from, _expectedPosition, 1 - kMostSmoothing * m_smoothing);
  GetNode()->SetPosition(to);
  GetNode()->SetAngle(_rotation * Clamp(to.x, _xBounds[0], _xBounds[1]));
  _direction = Normalized(to - from);
  _material->material.color = kWhite.WithAlpha(_touchAlfa);
}

void TableEffect::OnSolidCollision(const SolidContact& contact) {
  if (!contact.other->GetNode()->HasTag(_ball)) return;
  _particle->GetNode()->SetPosition(contact.point);
  _particle->Play();
}
