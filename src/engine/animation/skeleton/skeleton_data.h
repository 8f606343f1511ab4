// All that skeletons of one kind share: the rig, the skins and the animations, read once from the files that
// describe them (docs/content.md, "Skeletons").
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/rig.h"
#include "engine/animation/skeleton/skeletal_animation.h"
#include "engine/animation/skeleton/skin.h"
#include "engine/content/catalog.h"

namespace engine {

class SkeletonData {
 public:
  static constexpr std::string_view kContentKind = "skeleton";
  // The name that stands for no skin at all.
  static constexpr std::string_view kNoSkin = "null";

  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  // The entry describes a list of files: the rig's own, then those that add to it. Throws DataError.
  static Asset<SkeletonData> Load(const ContentEntry& entry);
  SkeletonData(std::string name, std::span<const Data> files);

  const std::string& Name() const { return _name; }
  const Rig& GetRig() const { return _rig; }

  const Skin* FindSkin(std::string_view name) const;
  const ByName<Skin>& Skins() const { return _skins; }
  // What shows where the skin that is worn has nothing: the skin named "default", if there is one.
  const Skin& DefaultSkin() const { return _default_skin; }
  // The named skins added up, the later winning. "null" adds nothing; nor does an unknown name, which is logged.
  Skin Compose(std::span<const std::string> names) const;
  // A complete look, on which contact sheets try skins and animations.
  const std::vector<std::string>& SampleSkins() const { return _sample_skins; }

  const SkeletalAnimation* FindAnimation(std::string_view name) const;
  const ByName<SkeletalAnimation>& Animations() const { return _animations; }
  // Loops that run by themselves under whatever is played: breathing, blinking.
  std::span<const SkeletalAnimation> Habits() const { return _habits; }

 private:
  std::string _name;
  Rig _rig;
  ByName<Skin> _skins;
  Skin _default_skin;
  std::vector<std::string> _sample_skins;
  ByName<SkeletalAnimation> _animations;
  std::vector<SkeletalAnimation> _habits;
};

}  // namespace engine
