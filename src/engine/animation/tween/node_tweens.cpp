// The tweens of a node's position, rotation and scale.
#include "engine/animation/tween/motions.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Wobbles also use this as their kind, so those of one aspect of a node replace each other while
// those of different aspects run side by side.
enum Aspect { kPosition, kLocalPosition, kAngles, kLocalAngles, kScale };

// Masks with 1 for an axis that a tween changes and 0 for one that it leaves alone.
constexpr Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1}, kXY{1, 1, 0}, kXYZ{1, 1, 1};

Vec3 Read(const Node& node, Aspect aspect) {
  switch (aspect) {
    case kPosition:
      return node.Position();
    case kLocalPosition:
      return node.LocalPosition();
    case kAngles:
      return node.Angles();
    case kLocalAngles:
      return node.LocalAngles();
    case kScale:
      return node.LocalScale();
  }
}

// Must take the same aspect as Read, since a motion writes back values worked out from what it
// read.
void Write(Node& node, Aspect aspect, Vec3 value) {
  switch (aspect) {
    case kPosition:
      return node.SetPosition(value);
    case kLocalPosition:
      return node.SetLocalPosition(value);
    case kAngles:
      return node.SetAngles(value);
    case kLocalAngles:
      return node.SetLocalAngles(value);
    case kScale:
      return node.SetLocalScale(value);
  }
}

// The axes that `axes` has at 0 read as 0 and are left to others.
Property PropertyOf(Ref<Node> node, Aspect aspect, Vec3 axes = kXYZ) {
  // With kY, a position of (3, 5, 7) reads as (0, 5, 0).
  return {[=] { return Vec4(Read(*node, aspect) * axes, 0); },
          [=](Vec4 value) {
            // The other axes are read anew at each write, so tweens of x and of y can run on one
            // node together. Writing 9 with kY to (3, 5, 7) gives (3, 0, 7) + (0, 9, 0) = (3, 9,
            // 7).
            Write(*node, aspect, axes == kXYZ ? Vec3(value) : Read(*node, aspect) * (1.f - axes) + Vec3(value) * axes);
          }};
}

// `Kind` chooses how the way is taken: Motion goes straight from number to number, TurnMotion may
// shift the start by whole turns.
template <class Kind = Motion>
Tween Change(Ref<Node> node, Aspect aspect, Vec3 axes, Vec3 to, float seconds) {
  // The goal is masked like the readings, so an unused axis goes from 0 to 0. Otherwise it would
  // add to the distance from which a tween by speed gets its duration.
  return Timeline::Launch(std::make_shared<Kind>(node, PropertyOf(node, aspect, axes), Vec4(to * axes, 0), seconds));
}

// All three axes are written, and the height is added to y.
Tween Hop(Ref<Node> node, Aspect aspect, Vec3 to, float height, int hops, float seconds) {
  return Timeline::Launch(std::make_shared<JumpMotion>(node, PropertyOf(node, aspect), to, height, hops, seconds));
}

// The points are only stored here; the route is built when the motion begins, from where the node
// is then.
Tween Follow(Ref<Node> node, Aspect aspect, std::vector<Vec3> points, PathShape shape, float seconds) {
  return Timeline::Launch(
      std::make_shared<PathMotion>(node, PropertyOf(node, aspect), std::move(points), shape, seconds));
}

// `offset_of` gives the full offset of each swing; they shrink evenly to nothing.
Tween Wobble(Ref<Node> node, Aspect aspect, float seconds, float rate, const std::function<Vec3(int)>& offset_of) {
  // One swing is kept for the way back to rest: 0.5 seconds at a rate of 10 give 4 offsets and so
  // 5 even swings. However short the time, there is at least one offset.
  const int swings = std::max(static_cast<int>(seconds * rate) - 1, 1);
  std::vector<Vec3> offsets;
  // Four swings are scaled by 1, 0.75, 0.5 and 0.25. `offset_of` is called only here, before the
  // function returns, so callers may capture their arguments by reference.
  for (int swing = 0; swing < swings; ++swing) offsets.push_back(offset_of(swing) * (1 - float(swing) / float(swings)));
  return Timeline::Launch(
      std::make_shared<WobbleMotion>(node, PropertyOf(node, aspect), aspect, std::move(offsets), seconds));
}

Tween Punch(Ref<Node> node, Aspect aspect, Vec3 amount, float seconds, float rate, float recoil) {
  // Even swings go forwards and odd ones back. An amount of 10 with a recoil of 0.5 over 4 swings
  // gives 10, -3.75, 5 and -1.25 after shrinking.
  return Wobble(node, aspect, seconds, rate, [&](int swing) { return swing % 2 == 0 ? amount : -amount * recoil; });
}

// Each axis swings at its own odd pace. That looks random and draws no random numbers.
Tween Shake(Ref<Node> node, Aspect aspect, Vec3 strength, float seconds, float rate) {
  // Swing 0 has a cosine of 1, so it goes out by the full strength on each axis; from then on the
  // axes drift apart. Equal arguments give an equal shake.
  constexpr Vec3 kRadiansPerSwing{2.9f, 2.2f, 2.6f};
  return Wobble(node, aspect, seconds, rate,
                [&](int swing) { return strength * glm::cos(kRadiansPerSwing * float(swing)); });
}

}  // namespace

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds) { return Change(node, kPosition, kXYZ, to, seconds); }

// The mask leaves z as it is, whatever z the widened goal has.
Tween Tween::Move(Ref<Node> node, Vec2 to, float seconds) { return Change(node, kPosition, kXY, WithZ(to), seconds); }

// The number fills all three axes of the goal, and the mask keeps x alone.
Tween Tween::MoveX(Ref<Node> node, float to, float seconds) { return Change(node, kPosition, kX, Vec3(to), seconds); }

Tween Tween::MoveY(Ref<Node> node, float to, float seconds) { return Change(node, kPosition, kY, Vec3(to), seconds); }

Tween Tween::MoveZ(Ref<Node> node, float to, float seconds) { return Change(node, kPosition, kZ, Vec3(to), seconds); }

Tween Tween::MoveLocal(Ref<Node> node, Vec3 to, float seconds) {
  return Change(node, kLocalPosition, kXYZ, to, seconds);
}

Tween Tween::MoveLocal(Ref<Node> node, Vec2 to, float seconds) {
  return Change(node, kLocalPosition, kXY, WithZ(to), seconds);
}

Tween Tween::MoveLocalX(Ref<Node> node, float to, float seconds) {
  return Change(node, kLocalPosition, kX, Vec3(to), seconds);
}

Tween Tween::MoveLocalY(Ref<Node> node, float to, float seconds) {
  return Change(node, kLocalPosition, kY, Vec3(to), seconds);
}

Tween Tween::MoveLocalZ(Ref<Node> node, float to, float seconds) {
  return Change(node, kLocalPosition, kZ, Vec3(to), seconds);
}

// `to` is the landing point; each hop rises above the straight way there and comes down onto it.
Tween Tween::Jump(Ref<Node> node, Vec3 to, float height, int hops, float seconds) {
  return Hop(node, kPosition, to, height, hops, seconds);
}

Tween Tween::Path(Ref<Node> node, std::vector<Vec3> points, float seconds, PathShape shape) {
  return Follow(node, kPosition, std::move(points), shape, seconds);
}

Tween Tween::JumpLocal(Ref<Node> node, Vec3 to, float height, int hops, float seconds) {
  return Hop(node, kLocalPosition, to, height, hops, seconds);
}

Tween Tween::PathLocal(Ref<Node> node, std::vector<Vec3> points, float seconds, PathShape shape) {
  return Follow(node, kLocalPosition, std::move(points), shape, seconds);
}

// Takes the shorter way round on each axis, unless the options ask for a relative turn or the long
// way.
Tween Tween::Rotate(Ref<Node> node, Vec3 to, float seconds) {
  return Change<TurnMotion>(node, kAngles, kXYZ, to, seconds);
}

// Turns about z only. The masked axes stay at 0 on both ends, so the shift by whole turns does not
// touch them.
Tween Tween::Rotate(Ref<Node> node, float to, float seconds) {
  return Change<TurnMotion>(node, kAngles, kZ, Vec3(to), seconds);
}

Tween Tween::RotateLocal(Ref<Node> node, Vec3 to, float seconds) {
  return Change<TurnMotion>(node, kLocalAngles, kXYZ, to, seconds);
}

Tween Tween::RotateLocal(Ref<Node> node, float to, float seconds) {
  return Change<TurnMotion>(node, kLocalAngles, kZ, Vec3(to), seconds);
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds) { return Change(node, kScale, kXYZ, to, seconds); }

// Scales z along with x and y.
Tween Tween::Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }

Tween Tween::ScaleX(Ref<Node> node, float to, float seconds) { return Change(node, kScale, kX, Vec3(to), seconds); }

Tween Tween::ScaleY(Ref<Node> node, float to, float seconds) { return Change(node, kScale, kY, Vec3(to), seconds); }

// Writes its start plus an offset to all three axes, so it competes with other tweens of the local
// position while it runs.
Tween Tween::PunchPosition(Ref<Node> node, Vec3 amount, float seconds, float rate, float recoil) {
  return Punch(node, kLocalPosition, amount, seconds, rate, recoil);
}

// A wobble is not a TurnMotion: its offsets are played in full, even beyond half a turn.
Tween Tween::PunchRotation(Ref<Node> node, Vec3 amount, float seconds, float rate, float recoil) {
  return Punch(node, kLocalAngles, amount, seconds, rate, recoil);
}

// The amount is added to the scale and does not multiply it: 0.2 on a scale of 2 reaches 2.2.
Tween Tween::PunchScale(Ref<Node> node, Vec3 amount, float seconds, float rate, float recoil) {
  return Punch(node, kScale, amount, seconds, rate, recoil);
}

// Has the same kind as PunchPosition, so each replaces the other on a node.
Tween Tween::ShakePosition(Ref<Node> node, Vec3 strength, float seconds, float rate) {
  return Shake(node, kLocalPosition, strength, seconds, rate);
}

Tween Tween::ShakeRotation(Ref<Node> node, Vec3 strength, float seconds, float rate) {
  return Shake(node, kLocalAngles, strength, seconds, rate);
}

Tween Tween::ShakeScale(Ref<Node> node, Vec3 strength, float seconds, float rate) {
  return Shake(node, kScale, strength, seconds, rate);
}

}  // namespace engine
