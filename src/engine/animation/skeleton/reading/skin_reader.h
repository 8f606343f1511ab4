// Reads the `skins` of a skeleton's files. A skin whose name has <variables> stands for many: one for each value
// that the file's `each` lists, and one for each picture in and below the file's folder that fits its first slot.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/reading/name_pattern.h"
#include "engine/animation/skeleton/reading/pose_reader.h"

namespace engine {

class SkinReader {
 public:
  SkinReader(const Rig& rig, PoseReader& poses) : _rig(rig), _poses(poses) {}

  // Throws DataError.
  SkeletonData::ByName<Skin> Read(std::span<const Data> files);

 private:
  struct Source {
    const Data* description = nullptr;
    Bindings bindings;
    bool started = false;
  };

  void Declare(const std::string& pattern, const Data& description, const Data& each, const Bindings& bindings);
  const Skin& Named(const std::string& name, const Data& where);
  void Fill(Skin& skin, int slot, const Data& contents, const Bindings& bindings);
  void Attach(Skin& skin, int slot, std::string_view placeholder, const Data& phrase, const Bindings& bindings);

  const Rig& _rig;
  PoseReader& _poses;
  std::vector<const ContentEntry*> _pictures;  // in and below the folder of the file being declared
  SkeletonData::ByName<Source> _sources;
  SkeletonData::ByName<Skin> _skins;
};

}  // namespace engine
