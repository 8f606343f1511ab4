// An animation of a skeleton is a stack of layers, each of which sets or adds to some channels of the pose that
// lies under it. Layers count time in cycles, so that one can be fitted into another animation of any length.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/skeleton/rig.h"

namespace engine {

// How a key is arrived at. Back overshoots and settles; wind draws back first.
enum class KeyEase { Smooth, Linear, In, Out, Back, Wind, Step };

// Goes from pose to pose. Where a key leaves a channel open, the pose underneath shows through.
struct KeyLayer {
  struct Key {
    float phase = 0;  // 0 to 1, rising
    KeyEase ease = KeyEase::Smooth;
  };
  struct Column {
    int channel = 0;
    bool switches = false;
    std::vector<std::optional<float>> values;  // by key
  };

  void Apply(float phase, Pose& pose) const;

  std::vector<Key> keys;
  std::vector<Column> columns;
};

// Adds a sine wave, throughout the cycle or in a part of it.
struct WaveLayer {
  void Apply(float phase, Pose& pose) const;

  std::vector<ChannelValue> amplitudes;
  float swings = 1;
  float lead = 0;  // in swings
  float from = 0, until = 1;
};

// Adds an amount evenly over the cycle: a wheel's turns, a bubble's rise.
struct RampLayer {
  void Apply(float phase, Pose& pose) const;

  std::vector<ChannelValue> amounts;
};

struct SkeletalAnimation {
  struct Layer {
    std::variant<KeyLayer, WaveLayer, RampLayer> motion;
    int cycles = 1;  // in one play of the animation
  };
  struct Cue {
    float time = 0;
    std::string name;
  };

  // Lays the animation, as it is `time` seconds from its start, over `pose`. Past the end it holds.
  void Apply(float time, Pose& pose) const;

  std::string name;
  float duration = 0;
  float fade = 0;                  // seconds over which it takes over from the one before
  Vec2 travel;                     // root motion: the ground that one play covers, in pixels
  std::vector<std::string> props;  // the skins it is made for, which contact sheets put on
  std::vector<Layer> layers;
  std::vector<Cue> events;  // by time
};

}  // namespace engine
