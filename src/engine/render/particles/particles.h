// Small pictures that fly and fade. Lengths are in the node's units, so scaling the node scales the effect; on a canvas
// one is a hundred canvas units, and they sort by their own layer and order, but never in a layer below the canvas's.
//
// A particle's path is a formula of its age, so those that nobody sees are only born and buried. They draw from a
// random sequence of their own and never disturb the play.
#pragma once

#include <deque>

#include "engine/core/random.h"
#include "engine/render/drawable.h"

namespace engine {

class Canvas;

// One number, or [least, most] to choose from for each particle.
struct Span {
  float least = 0, most = 0;

  Span(float both = 0) : least(both), most(both) {}
  Span(float least, float most) : least(least), most(most) {}
};

template <>
struct Coding<Span> {
  static void Read(Span& span, const Data& data, FieldReader&);
  static Data Write(Span span, const FieldWriter&) { return Data::List{span.least, span.most}; }
};

class Particles : public Drawable {
 public:
  AUTHORED(Particles, Drawable, picture, colors, starts_itself, looping, duration, rate, burst, lifetime, area,
           direction, spread, speed, gravity, drag, size, grow, fade, turn, spin, carried, real_time);
  BINDABLE(Play, Stop, Clear);

  // These four also reach the particles below this node.
  void Play();
  void Pause();
  void Stop();  // emits no more; those in the air fly on
  void Clear();
  void Emit(int count);
  // From Play until it is stopped or paused, or has run its course and the last particle is gone.
  bool IsPlaying() const { return _state == State::Playing; }
  int Count() const;

  Rect LocalBounds() const override;
  void Draw(Batch& batch) override;
  bool IsInWorldSpace() const override { return true; }
  bool IsOverlay() const override;
  Ref<Camera> OwnCamera() const override;

  Asset<Picture> picture;
  std::vector<Color> colors;  // each takes one; `color` tints them all
  bool starts_itself = false;
  bool looping = false;
  float duration = 0.1f;  // of the emitting, unless it loops
  float rate = 0;         // a second
  int burst = 0;          // at Play
  Span lifetime = 1;
  Vec2 area;  // the box that they start in
  float direction = 90, spread = 360;
  Span speed = 1;
  float gravity = 0, drag = 0;
  Span size = 0.3f;
  std::vector<float> grow, fade;  // factors of size and opacity, spread evenly over a life
  Span turn, spin;
  bool carried = false;  // they move with the node
  bool real_time = false;

 private:
  enum class State { Stopped, Playing, Paused };
  struct Particle {
    double born;
    float lifetime;
    Vec3 source;  // where the node stood
    Vec2 offset, velocity;
    float scale, size, turn, spin;
    Color color;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  void ForEach(void (*act)(Particles&));
  void Add(double born);
  Vec3 Center(const Particle& particle, float age) const;  // where it is drawn at that age
  float Width(const Particle& particle, float progress) const;
  float Pick(Span span) { return _random.Float(span.least, span.most); }

  State _state = State::Stopped;
  double _time = 0, _started = 0;
  float _owed = 0;  // the part of a particle that the rate has not yet made
  float _fan = 0;   // where in the spread the last one went
  std::deque<Particle> _particles;
  RandomStream _random;
  Ref<Canvas> _canvas;
};

}  // namespace engine
