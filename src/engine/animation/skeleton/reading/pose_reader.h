// Reads pose phrases, such as "crouch, ~wave 0.5, hand_l -60 200, head 8, mouth=open, arm_l<torso", into values of
// channels. It knows the named poses and the groups of slots of all of a skeleton's files.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/skeleton_data.h"

namespace engine {

class PoseReader {
 public:
  using Values = std::vector<ChannelValue>;  // each channel once

  // Placeholders are numbered in `rig` as they are met.
  PoseReader(Rig& rig, std::span<const Data> files);

  // All throw DataError.
  Values Read(const Data& phrase);
  // The slots that a name means: one, a pair (the name without its ending) or a group.
  std::vector<int> Slots(std::string_view name, const Data& where) const;
  // Each placeholder that a pose asks for must be filled by some skin.
  void CheckPlaceholders(const SkeletonData::ByName<Skin>& skins) const;

  int ChoiceOf(int slot, std::string_view placeholder);
  // The same in a mirror: left and right change places, and what went one way goes the other.
  ChannelValue Mirrored(ChannelValue value) const;

 private:
  struct Mirror {
    int channel = 0;
    float sign = 1;
  };
  struct Request {
    int slot, choice;
    Origin origin;
  };

  void BuildMirrors();
  const Values& Named(std::string_view name, const Data& where);
  Values ReadClause(std::string_view word, std::span<const float> numbers, const Data& where);
  Values ReadNamed(std::string_view word, std::span<const float> numbers, const Data& where);
  Values ReadBone(std::string_view name, std::string_view property, std::span<const float> numbers,
                  const Data& where) const;
  Values ReadSlots(std::string_view name, char sign, std::string_view argument, const Data& where);

  Rig& _rig;
  std::vector<Mirror> _mirrors;  // by channel
  SkeletonData::ByName<std::vector<int>> _groups;
  SkeletonData::ByName<const Data*> _phrases;
  SkeletonData::ByName<std::optional<Values>> _poses;  // empty while being read
  std::vector<Request> _requests;
};

}  // namespace engine
