/*
 * Glides items to a point or onto an attachment, and shows or hides tips. A Moveable keeps its
 * latest motion in one tween, so a new MoveTo or Attach replaces whatever is still running.
 */
#include "minigames/art/shared/pieces.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/physics/body.h"

namespace ConeGame {

REGISTER(Attachment);
REGISTER(Moveable);
REGISTER(ItemHelper);
REGISTER(PointerClickHandlerBase);
REGISTER(PointerClickHandler);

void Moveable::OnCreated() { _rigidbody = Get<Body>(); }

Tween Moveable::MoveTo(Vec3 position, float time) {
  _tween.Kill();
  if (_moveSound) _moveSound->Play();
  _tween = Tween::Move(GetNode(), Vec2(position), time).Ease(Ease::Linear);
  // The body is optional; with one, the glide runs on physics time.
  if (_rigidbody) _tween = _tween.PhysicsTime();
  return _tween;
}

Tween Moveable::Attach(Ref<Attachment> attachment, float time, bool asParent) {
  _tween.Kill();
  if (_moveSound) _moveSound->Play();
  const Ref<Node> node = GetNode();
  if (asParent) node->SetParent(attachment->Transform());
  // The attachment's place and angle are read once, here, so moving it later does not change where
  // these tweens end.
  const Sequence sequence =
      Sequence(node)
          .Append(Tween::Move(node, Vec2(attachment->Transform()->Position()), time).Ease(Ease::Linear))
          .Join(Tween::Rotate(node, attachment->Transform()->Angle(), time).Ease(Ease::Linear));
  if (asParent) sequence.Join(Tween::Scale(node, 1, time).Ease(Ease::Linear));
  _tween = sequence;
  return _tween;
}

void ItemHelper::Show() {
  GetNode()->Activate();
  if (_animator) _animator->SetFlag("isActive", true);
  AudioController::PlaySound(_showClipName, StreamGroup::FX, 1, false);
}

void ItemHelper::Hide() {
  if (_animator) _animator->SetFlag("isActive", false);
  GetNode()->Deactivate();
}

}  // namespace ConeGame
