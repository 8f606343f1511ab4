/*
 * Builds the rig from the files in order, the bones of each file before its slots. References are
 * looked up among what has been added already, so a bone or slot must be declared before it is
 * named. A name for a pair is read twice, once for each side, with names and points adapted by
 * Side. Bone and slot numbers are positions in the rig's lists, and the rest pose is taken once
 * both are complete.
 */
#include "engine/animation/skeleton/reading/rig_reader.h"

#include <fmt/format.h>

#include "engine/animation/skeleton/reading/words.h"

namespace engine {
namespace {

// A name that ends so declares a pair: the left one as written, the right one mirrored.
constexpr std::string_view kPairEnding = "_*";

struct Side {
  std::string_view ending;
  float sign = 1;

  std::string Name(std::string_view name) const {
    if (!name.ends_with(kPairEnding)) return std::string(name);
    name.remove_suffix(kPairEnding.size());
    return std::string(name).append(ending);
  }

  Vec2 Point(const Data& point) const { return ReadPoint(point) * Vec2(sign, 1); }
};

// The left side comes first, so the right one can refer to it. A single name gets the left entry
// too, whose sign of 1 changes nothing.
std::span<const Side> SidesOf(std::string_view name) {
  static constexpr Side kSides[] = {{kLeftEnding, 1}, {kRightEnding, -1}};
  return std::span(kSides).first(name.ends_with(kPairEnding) ? 2 : 1);
}

int BoneNamed(const Rig& rig, const Data& name, const Side& side, int otherwise) {
  if (name.IsNull()) return otherwise;
  const std::optional<int> bone = rig.FindBone(side.Name(name.Text()));
  if (!bone) name.Fail(fmt::format("no bone \"{}\" is declared before this line", side.Name(name.Text())));
  return *bone;
}

int AddBone(Rig& rig, Rig::Bone bone, const Data& where) {
  if (rig.FindBone(bone.name)) where.Fail(fmt::format("there is a bone \"{}\" already", bone.name));
  // Compares a bone with its parent just when both are in the same limb; the first joint may lie
  // on the bone that carries the limb.
  if (bone.limb != Rig::kNone && rig.bones[bone.parent].limb == bone.limb && rig.bones[bone.parent].at == bone.at) {
    where.Fail("the joints of a limb must lie apart");
  }
  rig.bones.push_back(std::move(bone));
  return int(rig.bones.size()) - 1;
}

// A bone with `through` is the end of a limb, and the two joints that lead to it are declared with it.
void ReadBone(Rig& rig, std::string_view name, const Data& bone, const Side& side) {
  bone.AllowOnly({"on", "at", "level", "through", "towards", "stretch", "ground"});
  int parent = BoneNamed(rig, bone["on"], side, Rig::kRootBone);
  int limb = Rig::kNone;
  if (const Data* through = bone.Find("through")) {
    if (through->Members().size() != 2) through->Fail("a limb goes through two joints");
    limb = int(rig.limbs.size());
    // `upper` is the number the first joint is about to get. With 5 bones so far the joints become
    // 5 and 6 and the limb's end 7, so nothing may be added between them.
    rig.limbs.push_back({.upper = int(rig.bones.size()),
                         .ground = BoneNamed(rig, bone["ground"], side, Rig::kRootBone),
                         .towards = Normalized(side.Point(bone.Require("towards"))),
                         .stretch = bone.Find("stretch") ? bone["stretch"].Float() : 1});
    for (const auto& [joint, at] : through->Members()) {
      // Each joint becomes the parent of the next, so `on` carries the first joint and the end
      // hangs from the second.
      parent = AddBone(rig, {side.Name(joint), parent, Rig::kNone, limb, side.Point(at)}, at);
    }
  }
  // Looked up after the joints are in, so `level` can name one of them, while `on` and `ground`
  // cannot.
  const int level_with = BoneNamed(rig, bone["level"], side, Rig::kNone);
  AddBone(rig, {side.Name(name), parent, level_with, limb, side.Point(bone["at"])}, bone);
}

// `name: bone` goes in front of all slots so far, `name: {on: bone, behind: slot}` among them.
void ReadSlot(Rig& rig, std::string_view given_name, const Data& slot, const Side& side) {
  const std::string name = side.Name(given_name);
  if (rig.FindSlot(name)) slot.Fail(fmt::format("there is a slot \"{}\" already", name));
  auto place = rig.slots.end();
  if (slot.IsMap()) {
    slot.AllowOnly({"on", "behind"});
    const std::string neighbour = side.Name(slot.Require("behind").Text());
    place = std::ranges::find(rig.slots, neighbour, &Rig::Slot::name);
    if (place == rig.slots.end()) slot.Fail(fmt::format("no slot \"{}\" is declared before this line", neighbour));
  }
  const int bone = BoneNamed(rig, slot.IsMap() ? slot["on"] : slot, side, Rig::kRootBone);
  // Inserting before the neighbour moves it and all slots in front of it up by one, so slot
  // numbers must not be kept until every file is read. A slot counts as mirrored by its final
  // name, even if it was not declared as a pair.
  rig.slots.insert(place, {name, bone, name.ends_with(kRightEnding)});
}

}  // namespace

Rig ReadRig(std::span<const Data> files) {
  Rig rig;
  // The root must be there before any file is read, since bones and slots without `on` are
  // attached to it.
  rig.bones.emplace_back().name = "root";
  for (const Data& file : files) {
    for (const auto& [name, bone] : file["bones"].Members()) {
      for (const Side& side : SidesOf(name)) ReadBone(rig, name, bone, side);
    }
    for (const auto& [name, slot] : file["slots"].Members()) {
      for (const Side& side : SidesOf(name)) ReadSlot(rig, name, slot, side);
    }
  }
  rig.rest = rig.PoseAsDrawn();
  return rig;
}

}  // namespace engine
