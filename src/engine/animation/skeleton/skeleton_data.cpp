/*
 * Builds the shared data of one kind of skeleton from its files, in an order that counts: the rig
 * comes first, as poses are read against it, and skins and animations need both. Afterwards the
 * methods look things up by name, with null for an unknown one, or add skins together.
 */
#include "engine/animation/skeleton/skeleton_data.h"

#include "engine/animation/skeleton/reading/animation_reader.h"
#include "engine/animation/skeleton/reading/pose_reader.h"
#include "engine/animation/skeleton/reading/rig_reader.h"
#include "engine/animation/skeleton/reading/skin_reader.h"
#include "engine/animation/skeleton/reading/words.h"
#include "engine/core/log.h"

namespace engine {
namespace {

template <class T>
const T* FindIn(const SkeletonData::ByName<T>& items, std::string_view name) {
  const auto found = items.find(name);
  return found == items.end() ? nullptr : &found->second;
}

}  // namespace

Asset<SkeletonData> SkeletonData::Load(const ContentEntry& entry) {
  return std::make_shared<SkeletonData>(entry.Name(), entry.Describe().Items());
}

SkeletonData::SkeletonData(std::string name, std::span<const Data> files) : _name(std::move(name)) {
  // The list may not be empty. Rest, habits, fade and sample are accepted in this first file
  // alone.
  const Data& own = files.front();
  own.AllowOnly({"bones", "slots", "groups", "rest", "habits", "fade", "sample", "poses", "cycles", "animations",
                 "each", "skins"});
  for (const Data& file : files.subspan(1)) {
    file.AllowOnly({"adds_to", "bones", "slots", "groups", "poses", "cycles", "animations", "each", "skins"});
  }

  _rig = ReadRig(files);
  PoseReader poses(_rig, files);
  // Sets single channels in place, so ReadRig has to have sized the rest pose by now.
  for (const auto& [channel, value] : poses.Read(own["rest"])) _rig.rest[channel] = value;

  _skins = SkinReader(_rig, poses).Read(files);
  // This is a copy; without such a skin the member stays as constructed, with no attachments.
  if (const Skin* skin = FindSkin("default")) _default_skin = *skin;

  _sample_skins = Words(own["sample"]).TakeRest();

  AnimationReader animations(_rig, poses, files);
  _animations = animations.ReadAll();
  for (const Data& habit : own["habits"].Items()) _habits.push_back(animations.Named(habit.Text(), habit));
  poses.CheckPlaceholders(_skins);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const { return FindIn(_skins, name); }

const SkeletalAnimation* SkeletonData::FindAnimation(std::string_view name) const { return FindIn(_animations, name); }

Skin SkeletonData::Compose(std::span<const std::string> names) const {
  Skin composed;
  for (const std::string& name : names) {
    if (const Skin* skin = FindSkin(name)) {
      // Just the handles to the attachments are copied, so a picture loaded for one outfit serves
      // the others too.
      composed.Add(*skin);
    } else if (name != kNoSkin) {
      Log::Error("The skeleton {} has no skin \"{}\"", _name, name);
    }
  }
  return composed;
}

}  // namespace engine
