// A tween carries something to a new value over time, by itself. Tween is a weak handle to one: copy it, keep it or
// drop it as you like. Once its tween is gone, and when it never had one, everything on it does nothing.
//
//   _flight = Tween::Move(ball, hoop, 0.3f).Ease(Ease::OutBack).Then(this, [this] { Score(); });
//   co_await Tween::Scale(star, 0, 0.2f);
//   Sequence(this).Append(Tween::MoveY(lid, 2, 0.2f)).Join(Tween::Fade(glow, 1, 0.2f)).Wait(1).Call(this, &Box::Shut);
//
// A tween reads its start value when it begins, after its delay, and ends exactly on its target. It never completes
// inside the call that made it. Of two on one property the later writes last. It runs on while its node is inactive,
// and dies silently with its target. Times are seconds, angles degrees; the default ease is OutQuad.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween/ease.h"
#include "engine/animation/tween/route.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace engine {

class Curve;
class SequenceTimeline;
class Timeline;

// How a lap follows the one before: from the start again, the way back, or on from where it ended.
NAMED_ENUM(Loop, Restart, BackAndForth, Incremental);
inline constexpr int kForever = -1;

enum class TweenClock { Scaled, Real, Physics };

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                    std::same_as<T, Color>;

class Tween {
 public:
  Tween() = default;

  // Position. A Vec2 leaves z alone, and a single axis the other two.
  static Tween Move(Ref<Node> node, Vec3 to, float seconds);
  static Tween Move(Ref<Node> node, Vec2 to, float seconds);
  static Tween MoveX(Ref<Node> node, float to, float seconds);
  static Tween MoveY(Ref<Node> node, float to, float seconds);
  static Tween MoveZ(Ref<Node> node, float to, float seconds);
  static Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds);
  static Tween MoveLocal(Ref<Node> node, Vec2 to, float seconds);
  static Tween MoveLocalX(Ref<Node> node, float to, float seconds);
  static Tween MoveLocalY(Ref<Node> node, float to, float seconds);
  static Tween MoveLocalZ(Ref<Node> node, float to, float seconds);

  // Hops there in `hops` arcs of `height` above the straight line. Linear by default.
  static Tween Jump(Ref<Node> node, Vec3 to, float height, int hops, float seconds);
  static Tween JumpLocal(Ref<Node> node, Vec3 to, float height, int hops, float seconds);
  // From where it is through all the points, at a constant speed before easing.
  static Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Straight);
  static Tween PathLocal(Ref<Node> node, std::vector<Vec3> points, float seconds,
                         PathShape shape = PathShape::Straight);

  // Rotation, each angle the shortest way unless LongWay or Relative. A single angle is the one about z.
  static Tween Rotate(Ref<Node> node, Vec3 to, float seconds);
  static Tween Rotate(Ref<Node> node, float to, float seconds);
  static Tween RotateLocal(Ref<Node> node, Vec3 to, float seconds);
  static Tween RotateLocal(Ref<Node> node, float to, float seconds);

  // Local scale. A single number is for all three axes.
  static Tween Scale(Ref<Node> node, Vec3 to, float seconds);
  static Tween Scale(Ref<Node> node, float to, float seconds);
  static Tween ScaleX(Ref<Node> node, float to, float seconds);
  static Tween ScaleY(Ref<Node> node, float to, float seconds);

  // A punch springs out by `amount` and swings itself out; `recoil` is how much of that shows on the other side.
  // A shake jitters within `strength` and dies down. Both are local and end where they began, and both first settle
  // an earlier one on the same property, so that quick taps never add up. `rate` is in swings a second.
  static Tween PunchPosition(Ref<Node> node, Vec3 amount, float seconds, float rate = 10, float recoil = 1);
  static Tween PunchRotation(Ref<Node> node, Vec3 amount, float seconds, float rate = 10, float recoil = 1);
  static Tween PunchScale(Ref<Node> node, Vec3 amount, float seconds, float rate = 10, float recoil = 1);
  static Tween ShakePosition(Ref<Node> node, Vec3 strength, float seconds, float rate = 10);
  static Tween ShakeRotation(Ref<Node> node, Vec3 strength, float seconds, float rate = 10);
  static Tween ShakeScale(Ref<Node> node, Vec3 strength, float seconds, float rate = 10);

  // Anything else: from what `get` gives when it begins, from a given value, or a field of an object.
  template <Tweenable T>
  static Tween To(Owner target, std::type_identity_t<std::function<T()>> get,
                  std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    return Channels(
        target, [get] { return Pack(get()); }, [set](Vec4 value) { set(Unpack<T>(value)); }, Pack(to), seconds);
  }
  template <Tweenable T>
  static Tween Value(Owner target, T from, std::type_identity_t<T> to, float seconds,
                     std::type_identity_t<std::function<void(T)>> set) {
    return To<T>(target, [from] { return from; }, std::move(set), to, seconds);
  }
  template <class Pointer, class Class, Tweenable T>
  static Tween Field(const Pointer& object, T Class::* field, std::type_identity_t<T> to, float seconds) {
    return Variable(object, *object.*field, to, seconds);
  }

  // The colour, or only its alpha, of anything that has a `color`; Fade also takes what has just an `alpha`.
  template <class Pointer>
  static Tween Tint(const Pointer& object, Color to, float seconds) {
    return Variable(object, object->color, to, seconds);
  }
  template <class Pointer>
  static Tween Fade(const Pointer& object, float to, float seconds) {
    if constexpr (requires { object->alpha; }) {
      return Variable(object, object->alpha, to, seconds);
    } else {
      return Variable(object, object->color.a, to, seconds);
    }
  }

  // A delayed call.
  static Tween After(float seconds, Callback<> callback);
  template <class Self, class Function>
  static Tween After(const Self& owner, float seconds, Function function) {
    return After(seconds, Callback<>(owner, std::move(function)));
  }

  // Every tween whose target is exactly this: a node's own, not those of its components or children. A sequence's
  // target is its owner, and its parts are reached only through it.
  static void KillAll(Owner target);
  static void CompleteAll(Owner target);
  static void PauseAll(Owner target);
  static void ResumeAll(Owner target);
  static bool AnyOn(Owner target);

  // Options, to be set before it begins or joins a sequence.
  Tween Ease(engine::Ease ease) const;
  Tween Ease(const Curve& curve) const;
  Tween Flashes(int count) const;  // an ease: there, back, there... `count` times
  Tween Delay(float seconds) const;
  Tween Loops(int count, Loop loop = Loop::Restart) const;  // or kForever; there and back is two
  Tween Relative() const;                                   // the target is an amount to add
  Tween BySpeed() const;                                    // the seconds given were units a second
  Tween LongWay() const;                   // turns to the angles as they are given: 0 to 720 is two turns
  Tween RealTime(bool real = true) const;  // goes on while the game is paused
  Tween PhysicsTime() const;               // moves in physics steps
  Tween TimeScale(float scale) const;      // may change while it plays
  Tween DiesWith(Owner owner) const;       // as well as with its target
  Tween Keep() const;                      // stays after completing, to be restarted

  // Callbacks. Each adds to those it has, and is dropped when its owner has gone.
  Tween OnStart(Callback<> callback) const;
  template <class Self, class Function>
  Tween OnStart(const Self& owner, Function function) const {
    return OnStart(Callback<>(owner, std::move(function)));
  }
  Tween OnUpdate(Callback<> callback) const;
  template <class Self, class Function>
  Tween OnUpdate(const Self& owner, Function function) const {
    return OnUpdate(Callback<>(owner, std::move(function)));
  }
  Tween OnLoop(Callback<> callback) const;  // at the end of each lap, the last too
  template <class Self, class Function>
  Tween OnLoop(const Self& owner, Function function) const {
    return OnLoop(Callback<>(owner, std::move(function)));
  }
  Tween OnWaypoint(Callback<int> callback) const;  // with the index in the path's points
  template <class Self, class Function>
  Tween OnWaypoint(const Self& owner, Function function) const {
    return OnWaypoint(Callback<int>(owner, std::move(function)));
  }
  Tween Then(Callback<> callback) const;  // on completion; never after Kill
  template <class Self, class Function>
  Tween Then(const Self& owner, Function function) const {
    return Then(Callback<>(owner, std::move(function)));
  }

  bool IsActive() const;   // not yet gone: playing, paused or kept
  bool IsPlaying() const;  // active, unfinished and not paused; waiting out its delay counts
  float Elapsed() const;
  float Length() const;  // of all laps, without the delay

  Tween Pause() const;
  Tween Resume() const;
  void Restart() const;  // from the start values it first read
  void Rewind() const;   // back to them, paused
  void Kill() const;     // stays where it is
  // Go to the end at once and call Then; the second also makes the callbacks on the way there. An endless tween
  // takes no notice.
  void Complete() const;
  void CompleteWithCallbacks() const;

  // Resumes a routine when the tween has completed or is gone.
  Wait operator co_await() const;

 protected:
  explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

 private:
  friend class Sequence;
  friend class Timeline;

  // `value` lies in the target, so it is there for as long as the tween is.
  template <class T>
  static Tween Variable(Owner target, T& value, T to, float seconds) {
    return To<T>(target, [&value] { return value; }, [&value](T next) { value = next; }, to, seconds);
  }
  static Tween Channels(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

  static Vec4 Pack(float value) { return {value, 0, 0, 0}; }
  static Vec4 Pack(int value) { return Pack(static_cast<float>(value)); }
  static Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
  static Vec4 Pack(Vec3 value) { return {value, 0}; }
  static Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
  template <class T>
  static T Unpack(Vec4 value) {
    if constexpr (std::same_as<T, Color>) {
      return {value.x, value.y, value.z, value.w};
    } else if constexpr (std::same_as<T, int>) {
      return Rounded(value.x);
    } else if constexpr (std::same_as<T, float>) {
      return value.x;
    } else {
      return T(value);
    }
  }

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<Timeline> _timeline;
};

// Tweens and calls laid out in time and played as one tween, linear by default. Fill it in the frame that made it,
// and set its options last. A part whose target has gone is skipped; the way back of a back-and-forth loop is silent.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  Sequence Append(const Tween& tween) const;  // after all that it has
  Sequence Join(const Tween& tween) const;    // together with the last appended
  Sequence Insert(float at, const Tween& tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Callback<> callback) const;
  template <class Self, class Function>
  Sequence Call(const Self& owner, Function function) const {
    return Call(Callback<>(owner, std::move(function)));
  }
  Sequence CallAt(float at, Callback<> callback) const;
  template <class Self, class Function>
  Sequence CallAt(float at, const Self& owner, Function function) const {
    return CallAt(at, Callback<>(owner, std::move(function)));
  }

 private:
  std::shared_ptr<SequenceTimeline> Parts() const;
};

}  // namespace engine
