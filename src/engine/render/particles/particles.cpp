/*
 * Emits particles and works out where each is from its age alone. Play and OnLateFrame bring them
 * about through Add, which settles every random choice at birth and stores offset and velocity
 * already turned and scaled into the world. After that no particle is stepped: Center and Width
 * give its place and size to both LocalBounds and Draw. Only OnLateFrame moves _time on, so a
 * paused effect freezes with its particles in the air. A dead particle can linger in the queue, so
 * its readers compare age with lifetime.
 */
#include "engine/render/particles/particles.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Steps of this part of the spread cover it evenly for any count; random headings would bunch up.
constexpr float kGoldenStep = 0.618034f;

// Blends between the two nearest factors. For {1, 0.5, 0} at progress 0.75 the place is 1.5,
// halfway from 0.5 to 0, which gives 0.25. Progress must lie within 0 to 1; the cap on the second
// index covers the very end and a list of one.
float OverLife(const std::vector<float>& factors, float progress) {
  if (factors.empty()) return 1;
  const float place = progress * static_cast<float>(factors.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(factors[before], factors[std::min(before + 1, factors.size() - 1)], place - static_cast<float>(before));
}

// How far a particle has come after `age`, slowed by drag and pulled down.
Vec2 Flight(Vec2 velocity, float gravity, float drag, float age) {
  // Without drag the formula below would divide by zero.
  if (drag <= 0) return velocity * age - Vec2(0, gravity * age * age / 2);
  // The seconds of full speed that the slowed flight is worth. It nears 1 / drag with age, so at a
  // drag of 2 a particle never gets further than half a second's flight at its first speed,
  // gravity aside.
  const float coasted = (1 - std::exp(-drag * age)) / drag;
  return velocity * coasted - Vec2(0, gravity * (age - coasted) / drag);
}

}  // namespace

void Coding<Span>::Read(Span& span, const Data& data, FieldReader&) {
  const auto ends = ReadAuthored<Vec2>(data);
  span = {ends.x, ends.y};
}

REGISTER(Particles);

void Particles::ForEach(void (*act)(Particles&)) {
  for (const Ref<Particles>& each : FindAllBelow<Particles>()) act(*each);
}

void Particles::Play() {
  ForEach([](Particles& each) {
    const State was = std::exchange(each._state, State::Playing);
    // A paused effect resumes where it was, with no new burst, as its clock stood still meanwhile.
    // A looping one that already plays is left alone, while one that runs once starts its duration
    // again and bursts again.
    if (was == State::Paused || (was == State::Playing && each.looping)) return;
    each._started = each._time;
    each.Emit(each.burst);
  });
}

void Particles::Pause() {
  ForEach([](Particles& each) {
    if (each.IsPlaying()) each._state = State::Paused;
  });
}

void Particles::Stop() {
  ForEach([](Particles& each) { each._state = State::Stopped; });
}

void Particles::Clear() {
  ForEach([](Particles& each) { each._particles.clear(); });
}

void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) Add(_time);
}

// The length of the queue would be too high, since a particle that died early waits there behind
// an older one that lives longer.
int Particles::Count() const {
  return static_cast<int>(
      std::ranges::count_if(_particles, [this](const Particle& p) { return _time < p.born + p.lifetime; }));
}

void Particles::Add(double born) {
  const Node& node = RawNode();
  _canvas = FindAbove<Canvas>();
  // Once raised, the layer is no longer below the canvas's, so later particles do not add the
  // canvas's order again.
  if (_canvas && sorting_layer < _canvas->sorting_layer) {  // an effect made for the world would hide behind the canvas
    sorting_layer = _canvas->sorting_layer;
    order += _canvas->order;
  }
  const float unit = _canvas ? kPixelsPerUnit : 1;
  // Subtracting the node's position leaves its turn and scale only, as offsets and velocities
  // need.
  const auto in_world = [&](Vec2 local) { return Vec2(node.ToWorld(local * unit) - node.Position()); };
  const Vec2 offset = area * Vec2{_random.Float(-0.5f, 0.5f), _random.Float(-0.5f, 0.5f)};
  // From 0.9 the fan goes to 1.518 and wraps to 0.518. With a direction of 90 and a spread of 60,
  // that heads for about 91.1.
  _fan = Wrap(_fan + kGoldenStep, 1);
  const Vec2 heading = Direction(direction + spread * (_fan - 0.5f));
  _particles.push_back({.born = born,
                        .lifetime = Pick(lifetime),
                        .source = node.Position(),
                        .offset = in_world(offset),
                        .velocity = in_world(heading * Pick(speed)),
                        .scale = glm::length(in_world({0, 1})),
                        .size = Pick(size),
                        .turn = Pick(turn),
                        .spin = Pick(spin),
                        .color = colors.empty() ? kWhite : colors[_random.Bits() % colors.size()]});
}

void Particles::OnEnabled() {
  // The stream and the fan must be set before Play, whose burst draws on both at once.
  _random = RandomStream(RawNode().Serial() + Clock::Frame());
  _fan = _random.Float();
  if (starts_itself) Play();
}

void Particles::OnDisabled() {
  _state = State::Stopped;
  _particles.clear();
}

void Particles::OnLateFrame() {
  if (_state == State::Paused || (!IsPlaying() && _particles.empty())) return;
  const float seconds = real_time ? Clock::RealDelta() : Clock::Delta();
  // Decided before the time moves on, so the frame that passes the end of the duration still emits
  // for its whole length.
  const bool emits = IsPlaying() && (looping || _time - _started < duration);
  _time += seconds;
  if (emits) {
    // Births are spread over the frame rather than bunched at its end. At a rate of 100 and a
    // frame of 0.025 seconds, 2.5 are owed: one was born 0.015 seconds ago, one 0.005, and the
    // half is carried over. At a rate of 0 the debt stays below 1, so nothing is divided by it.
    for (_owed += rate * seconds; _owed >= 1; --_owed) Add(_time - (_owed - 1) / rate);
  }
  while (!_particles.empty() && _time >= _particles.front().born + _particles.front().lifetime) _particles.pop_front();
  if (!emits && _particles.empty()) _state = State::Stopped;
}

bool Particles::IsOverlay() const { return _canvas && _canvas->IsOverlay(); }

Ref<Camera> Particles::OwnCamera() const { return _canvas ? _canvas->OwnCamera() : nullptr; }

Vec3 Particles::Center(const Particle& particle, float age) const {
  const Vec2 way = particle.offset + Flight(particle.velocity, gravity * particle.scale, drag, age);
  // A carried particle follows the node's position only; its offset and velocity keep the turn and
  // scale that the node had at birth.
  return (carried ? RawNode().Position() : particle.source) + WithZ(way);
}

float Particles::Width(const Particle& particle, float progress) const {
  return particle.size * particle.scale * OverLife(grow, progress);
}

Rect Particles::LocalBounds() const {
  std::optional<Rect> around;
  if (picture) {
    // How far a corner of the picture lies from a particle's middle, for a particle one unit wide, however turned.
    const Rect shape = picture->TrimmedBounds();
    // Divided by the picture's width because a particle's size is its width. Bounds that reach 100
    // and 50 from the middle of a picture 200 wide give 111.8 / 200, about 0.56.
    const float corner = glm::length(glm::max(glm::abs(shape.min), glm::abs(shape.max))) / picture->Size().x;
    for (const Particle& particle : _particles) {
      const auto age = static_cast<float>(_time - particle.born);
      if (age >= particle.lifetime) continue;
      const Vec2 center(Center(particle, age));
      const Vec2 reach(corner * Width(particle, age / particle.lifetime));
      around =
          around ? around->Including(center - reach).Including(center + reach) : Rect{center - reach, center + reach};
    }
  }
  // With no picture or no living particle, the bounds shrink to a point at the node.
  return around.value_or(Rect::Around(RawNode().Position(), {}));
}

void Particles::Draw(Batch& batch) {
  if (!picture) return;
  const Rect shape = picture->TrimmedBounds();
  for (const Particle& particle : _particles) {
    const auto age = static_cast<float>(_time - particle.born);
    if (age >= particle.lifetime) continue;
    const float progress = age / particle.lifetime;
    const Vec3 center = Center(particle, age);
    const float width = Width(particle, progress);
    if (!batch.Shows(Rect::Around(center, Vec2(2 * width)))) continue;
    // The steps in the world for one unit of the picture across and up. Up is right after a
    // quarter turn, of the same length, so the picture keeps its proportions.
    const Vec2 right = Direction(particle.turn + particle.spin * age) * width / picture->Size().x,
               up(-right.y, right.x);
    const auto corner = [&](float x, float y) { return center + WithZ(right * x + up * y); };
    batch.Add(*picture,
              {corner(shape.min.x, shape.min.y), corner(shape.max.x, shape.min.y), corner(shape.max.x, shape.max.y),
               corner(shape.min.x, shape.max.y)},
              particle.color.WithAlpha(particle.color.a * OverLife(fade, progress)));
  }
}

}  // namespace engine
