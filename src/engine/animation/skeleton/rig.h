// A rig is the fixed build of a skeleton: its bones, its two-bone limbs, and its slots in drawing order.
// A pose gives a value to each channel of every bone and slot; the rig turns it into where the bones are.
// Rigs and poses are in pixels, as the art is, with y up and angles in degrees, anticlockwise.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A flat transform: where something's origin and its two axes lie.
struct Placement {
  Vec2 origin{0, 0};
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};

  static Placement Of(Vec2 origin, float turn, Vec2 scale);

  Vec2 Along(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  Vec2 operator*(Vec2 point) const { return origin + Along(point); }
  Placement operator*(const Placement& inner) const {
    return {*this * inner.origin, Along(inner.x_axis), Along(inner.y_axis)};
  }
  float Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
  // The inner point that lands on `point`; the origin when the placement is squashed flat.
  Vec2 Undo(Vec2 point) const;
};

using Pose = std::vector<float>;  // by channel

// x and y move a bone from where it was drawn; for the end of a limb they are the point that it reaches for.
// Bend says which way the middle joint points (1 as built, -1 the other side, 0 at the viewer), and pin whether
// the point stays on the ground (1) or is carried along by the bone that the limb hangs from (0).
enum class BoneChannel { X, Y, Turn, ScaleX, ScaleY, Bend, Pin, Count };
// Choice is the number of the placeholder shown, depth the place in the drawing order.
enum class SlotChannel { Choice, Depth, Alpha, Count };

// How two values of a channel are mixed.
enum class ChannelKind { Linear, Angle, Switch };

struct ChannelValue {
  int channel = 0;
  float value = 0;
};

struct Rig {
  static constexpr int kNone = -1;
  static constexpr int kRootBone = 0;
  static constexpr int kUsualChoice = 0;  // the placeholder that bears the slot's own name

  struct Bone {
    std::string name;
    int parent = kNone;
    int level_with = kNone;  // a bone whose axes it takes in place of its parent's: a cup stays upright
    int limb = kNone;        // set on all three bones of a limb
    Vec2 at;                 // as drawn, from the skeleton's pivot
  };

  // Three consecutive bones, of which the first two are turned so that the third gets to a point.
  struct Limb {
    int upper = kNone;
    int ground = kRootBone;  // the bone in whose space a pinned point lies
    Vec2 towards;            // where the middle joint likes to point
    float stretch = 1;       // how much longer than drawn it may get

    int End() const { return upper + 2; }
  };

  struct Slot {
    std::string name;  // also the name of the placeholder that it shows at rest
    int bone = kRootBone;
    bool mirrored = false;  // the right one of a pair shows the left one's pictures
  };

  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;

  int Channel(int bone, BoneChannel channel) const { return bone * int(BoneChannel::Count) + int(channel); }
  int Channel(int slot, SlotChannel channel) const {
    return int(bones.size()) * int(BoneChannel::Count) + slot * int(SlotChannel::Count) + int(channel);
  }
  ChannelKind KindOf(int channel) const;
  // Every bone and slot as drawn.
  Pose PoseAsDrawn() const;
  // `from` becomes its mix with `to`; angles go the short way round.
  void Mix(Pose& from, const Pose& to, float share) const;
  // Works out the placement of each bone, from the skeleton's pivot.
  void Solve(const Pose& pose, std::span<Placement> placements) const;

  std::vector<Bone> bones;  // parents first
  std::vector<Limb> limbs;
  std::vector<Slot> slots;                    // back to front
  std::vector<std::string> placeholders{""};  // by choice
  Pose rest;
};

}  // namespace engine
