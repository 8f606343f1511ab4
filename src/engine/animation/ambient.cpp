/*
 * Adds gentle periodic movement to a node's position, angles and scale. A clock started at a phase
 * offset drives sine waves and steady movement each frame. Each of the three values keeps its own
 * rest, so that other code can still move, turn or scale the node meanwhile.
 */
#include "engine/animation/ambient.h"

#include "engine/core/clock.h"

namespace engine {

REGISTER(Ambient);

// Suppose the rest is 5 and the offset 0.1, so 5.1 was shown. If other code then sets 7.1, the
// rest becomes (7.1 - 0.1) / 1 = 7. A factor of 0 cannot be divided out, so the old rest is kept.
Vec3 Ambient::Resting::Show(Vec3 now, Vec3 new_offset, float new_factor) {
  // Only after a change, so that rounding cannot creep; and less our own share, or each change would add that again.
  if (now != shown && factor != 0) rest = (now - offset) / factor;
  offset = new_offset;
  factor = new_factor;
  return rest * factor + offset;
}

void Ambient::OnFirstFrame() {
  const Vec3 place = RawNode().Position();
  // At (2, 1) the sum is 0.74 + 0.61 = 1.35, which wraps to 0.35; with a period of 3 the clock
  // starts at 1.05.
  _time = period * (phase >= 0 ? phase : Wrap(place.x * 0.37f + place.y * 0.61f, 1));
}

void Ambient::OnFrame() {
  _time += real_time ? Clock::RealDelta() : Clock::Delta();
  Node& node = RawNode();
  const auto cycle = [this](double slowness) { return static_cast<float>(std::fmod(_time / (period * slowness), 1)); };
  const auto wave = [&](double slowness) { return std::sin(2 * kPi * cycle(slowness)); };
  if (bob != 0 || drift != Vec2() || travel != Vec2()) {
    // The two drift axes run 2.3 and 3.1 times slower than the bob, so the path does not soon
    // repeat.
    const Vec2 offset = Vec2(0, bob * wave(1)) + drift * Vec2(wave(2.3), wave(3.1)) + travel * cycle(1);
    node.SetLocalPosition(_position.Show(node.LocalPosition(), WithZ(offset)));
    // Read back from the node, so that rounding inside it is not mistaken for a change by someone
    // else.
    _position.shown = node.LocalPosition();
  }
  if (sway != 0 || spin != 0) {
    const float angle = sway * wave(1) + static_cast<float>(std::fmod(spin * _time, 360));
    node.SetLocalAngles(_angles.Show(node.LocalAngles(), {0, 0, angle}));
    _angles.shown = node.LocalAngles();
  }
  if (pulse != 0) {
    node.SetLocalScale(_scale.Show(node.LocalScale(), {}, 1 + pulse * wave(1)));
    _scale.shown = node.LocalScale();
  }
}

}  // namespace engine
