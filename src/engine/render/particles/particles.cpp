#include "engine/render/particles/particles.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Steps of this part of the spread cover it evenly for any count; random headings would bunch up.
constexpr float kGoldenStep = 0.618034f;

float OverLife(const std::vector<float>& factors, float progress) {
  if (factors.empty()) return 1;
  const float place = progress * static_cast<float>(factors.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(factors[before], factors[std::min(before + 1, factors.size() - 1)], place - static_cast<float>(before));
}

// How far a particle has come after `age`, slowed by drag and pulled down.
Vec2 Flight(Vec2 velocity, float gravity, float drag, float age) {
  if (drag <= 0) return velocity * age - Vec2(0, gravity * age * age / 2);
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

int Particles::Count() const {
  return static_cast<int>(
      std::ranges::count_if(_particles, [this](const Particle& p) { return _time < p.born + p.lifetime; }));
}

void Particles::Add(double born) {
  const Node& node = RawNode();
  _canvas = FindAbove<Canvas>();
  if (_canvas && sorting_layer < _canvas->sorting_layer) {  // an effect made for the world would hide behind the canvas
    sorting_layer = _canvas->sorting_layer;
    order += _canvas->order;
  }
  const float unit = _canvas ? kPixelsPerUnit : 1;
  const auto in_world = [&](Vec2 local) { return Vec2(node.ToWorld(local * unit) - node.Position()); };
  const Vec2 offset = area * Vec2{_random.Float(-0.5f, 0.5f), _random.Float(-0.5f, 0.5f)};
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
  Reach(_particles.back());
}

void Particles::Reach(const Particle& particle) {
  if (_particles.size() == 1) {
    _sources = Rect::Around(particle.source, {});
    _reach = 0;
  }
  const float thrown = glm::length(Flight(particle.velocity, 0, drag, particle.lifetime));
  const float fallen = glm::length(Flight({}, gravity * particle.scale, drag, particle.lifetime));
  const float width = particle.size * particle.scale * (grow.empty() ? 1 : std::ranges::max(grow));
  _sources = _sources.Including(particle.source);
  _reach = std::max(_reach, glm::length(particle.offset) + thrown + fallen + width);
}

void Particles::OnEnabled() {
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
  const bool emits = IsPlaying() && (looping || _time - _started < duration);
  _time += seconds;
  if (emits) {
    for (_owed += rate * seconds; _owed >= 1; --_owed) Add(_time - (_owed - 1) / rate);
  }
  while (!_particles.empty() && _time >= _particles.front().born + _particles.front().lifetime) _particles.pop_front();
  if (!emits && _particles.empty()) _state = State::Stopped;
}

bool Particles::IsOverlay() const { return _canvas && _canvas->IsOverlay(); }

Ref<Camera> Particles::OwnCamera() const { return _canvas ? _canvas->OwnCamera() : nullptr; }

Rect Particles::LocalBounds() const {
  const Rect here = Rect::Around(RawNode().Position(), {});
  if (_particles.empty()) return here;
  const Rect& sources = carried ? here : _sources;
  return {sources.min - _reach, sources.max + _reach};
}

void Particles::Draw(Batch& batch) {
  if (!picture) return;
  const Rect shape = picture->TrimmedBounds();
  for (const Particle& particle : _particles) {
    const auto age = static_cast<float>(_time - particle.born);
    if (age >= particle.lifetime) continue;
    const float progress = age / particle.lifetime;
    const Vec2 way = particle.offset + Flight(particle.velocity, gravity * particle.scale, drag, age);
    const Vec3 center = (carried ? RawNode().Position() : particle.source) + WithZ(way);
    const float width = particle.size * particle.scale * OverLife(grow, progress);
    if (!batch.Shows(Rect::Around(center, Vec2(2 * width)))) continue;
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
