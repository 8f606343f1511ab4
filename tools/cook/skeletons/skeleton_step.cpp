// A skeleton is spread over many files. Each is cooked as it stands; a pass then joins those that belong together
// and reads the result as the game will, so that a mistake stops the build.
#include <map>

#include <fmt/format.h>

#include "cook/step.h"
#include "engine/animation/skeleton/skeleton_data.h"

namespace cook {
namespace {

using engine::Catalog;
using engine::SkeletonData;

constexpr std::string_view kAdditionKind = "skeleton addition";

void CookSkeletonFile(Job& job) {
  const Data file = job.Yaml();
  if (file.Find("adds_to")) {
    job.Add(std::string(kAdditionKind), job.File(), file);
  } else {
    job.Add(std::string(SkeletonData::kContentKind), job.Name(job.Stem()), Data::List{file}, file.Where());
  }
}

void Check(const Entry& skeleton) {
  const SkeletonData data(skeleton.name, skeleton.description.Items());
  const auto require = [&](const Data& names_at, const std::vector<std::string>& skins) {
    for (const std::string& skin : skins) {
      if (!data.FindSkin(skin)) names_at.Fail(fmt::format("there is no skin \"{}\"", skin));
    }
  };
  require(skeleton.description.Items().front()["sample"], data.SampleSkins());
  for (const Data& file : skeleton.description.Items()) {
    for (const auto& [name, animation] : file["animations"].Members())
      require(animation, data.FindAnimation(name)->props);
  }
}

void JoinSkeletons(Cooked& cooked, const Cache&) {
  // The readers look names up in the catalog; what the entries describe does not matter here.
  std::map<std::string, Entry*> skeletons;
  for (Entry& entry : cooked.entries) {
    if (entry.kind == SkeletonData::kContentKind) skeletons[entry.name] = &entry;
    if (entry.kind != SkeletonData::kContentKind && entry.kind != "picture") continue;
    if (!Catalog::Find(entry.kind, entry.name)) Catalog::Add({entry.kind, entry.name, Data()});
  }
  for (const Entry& entry : cooked.entries) {
    if (entry.kind != kAdditionKind) continue;
    const std::string& name = Catalog::Resolve(SkeletonData::kContentKind, entry.description["adds_to"]).Name();
    skeletons.at(name)->description.EditItems().push_back(entry.description);
  }
  for (const auto& [name, skeleton] : skeletons) Check(*skeleton);
  std::erase_if(cooked.entries, [](const Entry& entry) { return entry.kind == kAdditionKind; });
}

const Step kSkeletonFiles(".skeleton.yaml", 1, CookSkeletonFile);
const Pass kSkeletons(1, JoinSkeletons);

}  // namespace
}  // namespace cook
