/*
 * Turns a pose, a flat array of channel values, into one placement per bone. Solve walks the bones
 * parents first: an ordinary bone hangs from its parent's placement, while the three bones of a
 * limb are placed together by SolveLimb. That works in the space of the limb's parent, where
 * MiddleJoint finds the bend and Laid lays the segments along it. Poses share one channel layout,
 * in which all the bones' channels come before those of the slots.
 */
#include "engine/animation/skeleton/rig.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-4f;
// How quickly a middle joint swings over as the limb passes the way it points. While it does, the limb is
// foreshortened, as if the joint pointed at the viewer, so it never snaps from one side to the other.
constexpr float kBendSharpness = 2.5f;

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

template <class Named>
std::optional<int> IndexByName(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? std::nullopt : std::optional(int(found - items.begin()));
}

// The channels of one bone in a pose.
class BoneValues {
 public:
  BoneValues(const Rig& rig, const Pose& pose, int bone) : _values(&pose[rig.Channel(bone, BoneChannel::X)]) {}

  float operator[](BoneChannel channel) const { return _values[int(channel)]; }
  Vec2 Point() const { return {(*this)[BoneChannel::X], (*this)[BoneChannel::Y]}; }
  Placement At(Vec2 origin) const {
    return Placement::Of(origin, (*this)[BoneChannel::Turn],
                         {(*this)[BoneChannel::ScaleX], (*this)[BoneChannel::ScaleY]});
  }

 private:
  const float* _values;
};

// Lays a segment that was drawn along `drawn` along `span`, `length` times as long and no thicker.
Placement Laid(Vec2 origin, Vec2 drawn, Vec2 span, float length) {
  const Vec2 from = Normalized(drawn);
  const Vec2 to = glm::length(span) > kTiny ? Normalized(span) : from;
  const Vec2 along = to * length, across = Perpendicular(to);
  // Sends `from` to `along` and its perpendicular to `across`. Drawn (0, -10), span (20, 0) and
  // length 2 give the axes (0, 1) and (-2, 0), so the drawn end lands on (20, 0).
  return {origin, along * from.x - across * from.y, along * from.y + across * from.x};
}

// Where the middle joint of a limb lies when its end is at `reach`, both from its first joint.
Vec2 MiddleJoint(Vec2 reach, float upper, float lower, Vec2 towards) {
  const float distance = glm::length(reach);
  // Out of reach, the limb is straight and the joint divides it in the drawn proportion.
  if (distance >= upper + lower) return reach * (upper / (upper + lower));
  const Vec2 folded = Normalized(towards) * upper;
  if (distance < kTiny) return folded;
  const Vec2 direction = reach / distance, side = Perpendicular(direction);
  // The law of cosines: with both segments 5 long and the end 6 away, the joint is 3 along and 4
  // aside. An end nearer than the difference of the lengths would make the root below negative;
  // the clamp prevents that.
  const float along = Clamp((upper * upper - lower * lower + distance * distance) / (2 * distance), -upper, upper);
  const float aside = std::sqrt(upper * upper - along * along);
  const Vec2 exact = direction * along + side * aside * Clamp(glm::dot(side, towards) * kBendSharpness, -1, 1);
  // As a hand passes close to its shoulder the exact elbow whirls round; it is kept where it likes to be instead.
  return Lerp(folded, exact, glm::smoothstep(0.f, upper, distance));
}

// What a bone's own values count from: its joint, with the axes of its parent or of the bone it is level with.
Placement Basis(const Rig::Bone& bone, Placement joint, std::span<const Placement> placements) {
  // The bone it is level with must have its placement already, which the order of parents alone
  // does not ensure.
  if (bone.level_with == Rig::kNone) return joint;
  return {joint.origin, placements[bone.level_with].x_axis, placements[bone.level_with].y_axis};
}

void SolveLimb(const Rig& rig, const Rig::Limb& limb, const Pose& pose, std::span<Placement> placements) {
  const Rig::Bone &upper = rig.bones[limb.upper], &lower = rig.bones[limb.upper + 1], &end = rig.bones[limb.End()];
  // Turn, scale, bend and pin are those of the end bone. The upper bone adds just its x and y, and
  // the lower one's channels are not read.
  const BoneValues values(rig, pose, limb.End());
  const Placement& parent = placements[upper.parent];
  const Vec2 parent_at = rig.bones[upper.parent].at;

  const Vec2 start = upper.at - parent_at + BoneValues(rig, pose, limb.upper).Point();
  // The pinned point goes out of the ground bone's space and into that of the parent, where the
  // limb is worked out. Pin 0 takes the carried point, 1 the pinned one.
  const Vec2 pinned = parent.Undo(placements[limb.ground] * (values.Point() - rig.bones[limb.ground].at));
  Vec2 reach = Lerp(values.Point() - parent_at, pinned, values[BoneChannel::Pin]) - start;

  const Vec2 first = lower.at - upper.at, second = end.at - lower.at;
  const float first_length = glm::length(first), second_length = glm::length(second);
  // Segments of 30 and 20 with a stretch of 1.1 reach 55 at most; the joint is then at 33, and
  // both are laid 1.1 times as long.
  reach = Approach(Vec2(), reach, (first_length + second_length) * limb.stretch);
  const Vec2 towards(limb.towards.x * values[BoneChannel::Bend], limb.towards.y);
  const Vec2 middle = MiddleJoint(reach, first_length, second_length, towards);
  const Vec2 rest = reach - middle;

  placements[limb.upper] = parent * Laid(start, first, middle, glm::length(middle) / first_length);
  placements[limb.upper + 1] = parent * Laid(start + middle, second, rest, glm::length(rest) / second_length);
  // The end turns with the lower segment but is laid with length 1, so a stretched arm does not
  // stretch its hand. Its x and y were spent on the reach, hence the empty origin.
  placements[limb.End()] = Basis(end, parent * Laid(start + reach, second, rest, 1), placements) * values.At({});
}

}  // namespace

Placement Placement::Of(Vec2 origin, float turn, Vec2 scale) {
  const Vec2 direction = turn == 0 ? Vec2(1, 0) : Direction(turn);
  return {origin, direction * scale.x, Perpendicular(direction) * scale.y};
}

Vec2 Placement::Undo(Vec2 point) const {
  const float determinant = Determinant();
  if (std::abs(determinant) < kTiny) return {};
  const Vec2 v = point - origin;
  // The inverse of the two axes. With axes (2, 0) and (0, 3) from (1, 1), the point (5, 7) gives
  // (12 / 6, 12 / 6) = (2, 2).
  return Vec2(v.x * y_axis.y - v.y * y_axis.x, v.y * x_axis.x - v.x * x_axis.y) / determinant;
}

std::optional<int> Rig::FindBone(std::string_view name) const { return IndexByName(bones, name); }
std::optional<int> Rig::FindSlot(std::string_view name) const { return IndexByName(slots, name); }

ChannelKind Rig::KindOf(int channel) const {
  // With two bones the slots' channels start at 14: channel 9 is 9 % 7 = 2, a turn, and 15 is the
  // first slot's depth.
  const int of_slots = channel - Channel(0, SlotChannel::Choice);
  if (of_slots < 0) {
    return BoneChannel(channel % int(BoneChannel::Count)) == BoneChannel::Turn ? ChannelKind::Angle
                                                                               : ChannelKind::Linear;
  }
  return SlotChannel(of_slots % int(SlotChannel::Count)) == SlotChannel::Alpha ? ChannelKind::Linear
                                                                               : ChannelKind::Switch;
}

Pose Rig::PoseAsDrawn() const {
  // The channel just past the last slot is the count of them all. What is not set below stays
  // zero, which is also the usual choice.
  Pose pose(Channel(int(slots.size()), SlotChannel::Choice));
  for (int bone = 0; bone < int(bones.size()); ++bone) {
    for (BoneChannel channel : {BoneChannel::ScaleX, BoneChannel::ScaleY, BoneChannel::Bend}) {
      pose[Channel(bone, channel)] = 1;
    }
  }
  for (const Limb& limb : limbs) {
    // An end's x and y are a point from the pivot and not an offset, so zero would not be its
    // drawn place.
    pose[Channel(limb.End(), BoneChannel::X)] = bones[limb.End()].at.x;
    pose[Channel(limb.End(), BoneChannel::Y)] = bones[limb.End()].at.y;
  }
  for (int slot = 0; slot < int(slots.size()); ++slot) {
    pose[Channel(slot, SlotChannel::Depth)] = float(slot);
    pose[Channel(slot, SlotChannel::Alpha)] = 1;
  }
  return pose;
}

void Rig::Mix(Pose& from, const Pose& to, float share) const {
  for (int channel = 0; channel < int(from.size()); ++channel) {
    float& value = from[channel];
    if (value == to[channel]) continue;
    switch (KindOf(channel)) {
      case ChannelKind::Linear:
        value = Lerp(value, to[channel], share);
        break;
      case ChannelKind::Angle:
        // From 350 to 10 the turn is 20, so halfway is 360 and not 180.
        value += TurnBetween(value, to[channel]) * share;
        break;
      case ChannelKind::Switch:
        if (share >= 0.5f) value = to[channel];
        break;
    }
  }
}

void Rig::Solve(const Pose& pose, std::span<Placement> placements) const {
  placements[kRootBone] = BoneValues(*this, pose, kRootBone).At(BoneValues(*this, pose, kRootBone).Point());
  for (int index = kRootBone + 1; index < int(bones.size()); ++index) {
    const Bone& bone = bones[index];
    if (bone.limb != kNone) {
      // The upper bone places all three, so the other two are passed over when their index comes.
      if (limbs[bone.limb].upper == index) SolveLimb(*this, limbs[bone.limb], pose, placements);
      continue;
    }
    const BoneValues values(*this, pose, index);
    Placement joint = placements[bone.parent];
    joint.origin = joint * (bone.at - bones[bone.parent].at);
    placements[index] = Basis(bone, joint, placements) * values.At(values.Point());
  }
}

}  // namespace engine
