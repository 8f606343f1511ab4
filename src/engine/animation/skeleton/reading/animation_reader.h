// Reads the `animations` of a skeleton's files, and the `cycles` that they are built from but that cannot be played
// on their own.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/animation/skeleton/reading/pose_reader.h"

namespace engine {

// Everything throws DataError.
class AnimationReader {
 public:
  AnimationReader(const Rig& rig, PoseReader& poses, std::span<const Data> files);

  SkeletonData::ByName<SkeletalAnimation> ReadAll();
  const SkeletalAnimation& Named(std::string_view name, const Data& where);

 private:
  struct Source {
    const Data* description = nullptr;
    bool playable = false;
    bool started = false;
    std::optional<SkeletalAnimation> animation;
  };
  struct PosedKey {
    KeyLayer::Key key;
    PoseReader::Values values;
  };

  SkeletalAnimation Read(std::string_view name, const Data& description);
  void AddBorrowed(SkeletalAnimation& animation, const Data& names);
  KeyLayer ReadKeys(const Data& keys, float seconds, bool holds);
  KeyLayer Tabulate(std::span<const PosedKey> keys) const;
  WaveLayer ReadWave(std::string_view timing, const Data& amplitudes, float seconds);
  PoseReader::Values ReadAmounts(const Data& phrase);
  void Mirror(SkeletalAnimation::Layer& layer) const;

  const Rig& _rig;
  PoseReader& _poses;
  float _fade = 0;
  SkeletonData::ByName<Source> _sources;
};

}  // namespace engine
