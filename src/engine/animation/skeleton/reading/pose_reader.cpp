/*
 * Turns pose phrases into lists of channel values. The constructor gathers groups and pose phrases
 * but leaves the poses unread; Read splits a phrase into clauses, and each clause becomes a named
 * pose, a bone's channels or a slot's channels, laid over those before it. Named poses are read
 * when first asked for and then kept. The rig must have all its bones and slots by the time the
 * constructor runs, since the mirror table is built from them once. Placeholders met on the way
 * are numbered in the rig and noted, to be checked against the skins at the end.
 */
#include "engine/animation/skeleton/reading/pose_reader.h"

#include <fmt/format.h>

#include "engine/animation/skeleton/reading/words.h"

namespace engine {
namespace {

using enum BoneChannel;

// What the numbers after "bone" or "bone.property" stand for.
struct BoneForm {
  std::string_view property;
  std::vector<BoneChannel> channels;
};

const BoneForm kBoneForms[] = {
    {"", {Turn}},   {"", {X, Y}},     {"", {X, Y, Turn}}, {"x", {X}}, {"y", {Y}}, {"scale", {ScaleX, ScaleY}},
    {"pin", {Pin}}, {"bend", {Bend}},
};

// Drops the held value of a channel before adding the new one, which keeps each channel once and
// lets the later clause win: "head 8, head 3" leaves a turn of 3.
void Overlay(PoseReader::Values& values, const PoseReader::Values& over) {
  for (const ChannelValue& value : over) {
    std::erase_if(values, [&](const ChannelValue& held) { return held.channel == value.channel; });
    values.push_back(value);
  }
}

std::string Ended(std::string_view name, std::string_view ending) { return std::string(name).append(ending); }

}  // namespace

PoseReader::PoseReader(Rig& rig, std::span<const Data> files) : _rig(rig) {
  BuildMirrors();
  for (const Data& file : files) {
    for (const auto& [name, members] : file["groups"].Members()) {
      std::vector<int> slots;
      // Slots looks in the groups stored so far, so a group can be built from groups that were
      // read before it.
      for (Words words(members); !words.AtEnd();)
        std::ranges::copy(Slots(words.Take(), members), std::back_inserter(slots));
      _groups[name] = std::move(slots);
    }
    for (const auto& [name, phrase] : file["poses"].Members()) {
      // Names must not clash because ReadClause tries poses before bones: a pose named like a
      // bone, or like a pair without its ending, would hide it. Just the address of the phrase is
      // stored, so the files must outlive this reader.
      if (_rig.FindBone(name) || _rig.FindBone(Ended(name, kLeftEnding)) || !_phrases.emplace(name, &phrase).second) {
        phrase.Fail(fmt::format("there is a pose or a bone \"{}\" already", name));
      }
    }
  }
}

// The table is indexed by channel number, so entries must be pushed in the order in which the rig
// numbers its channels: bone by bone, then slot by slot.
void PoseReader::BuildMirrors() {
  for (int bone = 0; bone < int(_rig.bones.size()); ++bone) {
    // A bone without a twin is its own mirror: its X and Turn change sign in place.
    const int twin = _rig.FindBone(TwinName(_rig.bones[bone].name)).value_or(bone);
    for (int index = 0; index < int(Count); ++index) {
      const auto channel = BoneChannel(index);
      _mirrors.push_back({_rig.Channel(twin, channel), channel == X || channel == Turn ? -1.f : 1.f});
    }
  }
  for (int slot = 0; slot < int(_rig.slots.size()); ++slot) {
    const int twin = _rig.FindSlot(TwinName(_rig.slots[slot].name)).value_or(slot);
    for (int index = 0; index < int(SlotChannel::Count); ++index) {
      _mirrors.push_back({_rig.Channel(twin, SlotChannel(index)), 1});
    }
  }
}

ChannelValue PoseReader::Mirrored(ChannelValue value) const {
  const Mirror& mirror = _mirrors[value.channel];
  return {mirror.channel, value.value * mirror.sign};
}

PoseReader::Values PoseReader::Read(const Data& phrase) {
  Values values;
  for (Words words(phrase); !words.AtEnd();) {
    const std::string& word = words.Take();
    Overlay(values, ReadClause(word, words.TakeNumbers(), phrase));
  }
  return values;
}

PoseReader::Values PoseReader::ReadClause(std::string_view word, std::span<const float> numbers, const Data& where) {
  // Pose names come first, before the word is split at a sign.
  if (word.starts_with('~') || _phrases.contains(word)) return ReadNamed(word, numbers, where);

  const size_t split = std::min(word.find_first_of(".=<>"), word.size());
  // "head.x" splits into "head" and "x". Without a sign, `split` is the word's length, and the
  // inner min keeps substr from starting past the end, which would throw.
  const std::string_view name = word.substr(0, split), rest = word.substr(std::min(split + 1, word.size()));
  if (split < word.size() && word[split] != '.') {
    if (!numbers.empty()) where.Fail(fmt::format("\"{}\" takes no numbers", word));
    return ReadSlots(name, word[split], rest, where);
  }
  if (rest != "alpha") return ReadBone(name, rest, numbers, where);

  if (numbers.size() != 1) where.Fail(fmt::format("\"{}\" takes one number", word));
  Values values;
  for (int slot : Slots(name, where)) values.push_back({_rig.Channel(slot, SlotChannel::Alpha), numbers[0]});
  return values;
}

// "~name" is the pose in a mirror; a number after it goes that share of the way from rest.
PoseReader::Values PoseReader::ReadNamed(std::string_view word, std::span<const float> numbers, const Data& where) {
  if (numbers.size() > 1) where.Fail(fmt::format("the pose \"{}\" takes one number at most, its strength", word));
  const bool mirrored = word.starts_with('~');
  // This is a copy, so mirroring and strength leave the stored pose as it was written.
  Values values = Named(word.substr(mirrored), where);
  for (ChannelValue& value : values) {
    // Mirroring comes before strength, so that the rest value used below is that of the twin's
    // channel.
    if (mirrored) value = Mirrored(value);
    // A switch has no halfway, so it is taken whole at any strength. Other channels move from
    // rest: with rest 10 and a pose value of 30, strength 0.5 gives 20.
    if (!numbers.empty() && _rig.KindOf(value.channel) != ChannelKind::Switch) {
      value.value = Extrapolate(_rig.rest[value.channel], value.value, numbers[0]);
    }
  }
  return values;
}

const PoseReader::Values& PoseReader::Named(std::string_view name, const Data& where) {
  const auto phrase = _phrases.find(name);
  if (phrase == _phrases.end()) where.Fail(fmt::format("there is no pose \"{}\"", name));
  // The entry goes in empty before the phrase is read. If reading leads back to the same name, the
  // entry is no longer new but still empty, which is how a circle is told from a finished pose.
  const auto [pose, is_new] = _poses.try_emplace(phrase->first);
  if (is_new) pose->second = Read(*phrase->second);
  if (!pose->second) where.Fail(fmt::format("the pose \"{}\" is made of itself", name));
  return *pose->second;
}

// The name of a pair without its ending moves the left bone as written and the right one in a mirror.
PoseReader::Values PoseReader::ReadBone(std::string_view name, std::string_view property,
                                        std::span<const float> numbers, const Data& where) const {
  const std::optional<int> single = _rig.FindBone(name);
  const std::optional<int> bone = single ? single : _rig.FindBone(Ended(name, kLeftEnding));
  if (!bone) where.Fail(fmt::format("there is no pose or bone \"{}\"", name));
  // The count of numbers picks among the forms without a property: "head 8" is a turn, "head 3 4"
  // is x and y, "head 3 4 8" is all three.
  const auto* form = std::ranges::find_if(kBoneForms, [&](const BoneForm& candidate) {
    return candidate.property == property && candidate.channels.size() == numbers.size();
  });
  if (form == std::end(kBoneForms)) {
    where.Fail(
        fmt::format("write \"{0} turn\", \"{0} x y\", \"{0} x y turn\", \"{0}.scale x y\", or one number after "
                    ".x, .y, .bend or .pin",
                    name));
  }
  Values values;
  for (size_t index = 0; index < numbers.size(); ++index) {
    values.push_back({_rig.Channel(*bone, form->channels[index]), numbers[index]});
    // "hand -60 200" for a pair gives the left bone x -60 and y 200, and the right one x 60 and y
    // 200.
    if (!single) values.push_back(Mirrored(values.back()));
  }
  return values;
}

// "slot=placeholder" and "slot=none" choose what is shown; "slot<other" and "slot>other" put it behind or in front.
PoseReader::Values PoseReader::ReadSlots(std::string_view name, char sign, std::string_view argument,
                                         const Data& where) {
  Values values;
  for (int slot : Slots(name, where)) {
    if (sign == '=') {
      const int choice = argument == "none" ? Rig::kNone : ChoiceOf(slot, argument);
      // The skins may not be read yet, so the request is kept with its origin for
      // CheckPlaceholders.
      if (choice > Rig::kUsualChoice) _requests.push_back({slot, choice, where.Where()});
      values.push_back({_rig.Channel(slot, SlotChannel::Choice), float(choice)});
    } else {
      // For a group, "<" goes behind its rearmost slot and ">" in front of its foremost. With
      // slots 2, 3 and 5 that is 1.5 or 5.5; the half keeps the depth off the whole slot numbers.
      const auto [back, front] = std::ranges::minmax(Slots(argument, where));
      values.push_back(
          {_rig.Channel(slot, SlotChannel::Depth), sign == '<' ? float(back) - 0.5f : float(front) + 0.5f});
    }
  }
  return values;
}

// A group hides a slot of the same name, and an exact slot hides a pair. For a pair both halves
// must exist, and the left one comes first.
std::vector<int> PoseReader::Slots(std::string_view name, const Data& where) const {
  if (const auto group = _groups.find(name); group != _groups.end()) return group->second;
  if (const std::optional<int> slot = _rig.FindSlot(name)) return {*slot};
  const std::optional<int> left = _rig.FindSlot(Ended(name, kLeftEnding));
  const std::optional<int> right = _rig.FindSlot(Ended(name, kRightEnding));
  if (!left || !right) where.Fail(fmt::format("there is no slot or group \"{}\"", name));
  return {*left, *right};
}

int PoseReader::ChoiceOf(int slot, std::string_view placeholder) {
  if (placeholder == "usual" || placeholder == _rig.slots[slot].name) return Rig::kUsualChoice;
  auto& names = _rig.placeholders;
  // For an unknown name the search ends at the size of the list, which is the very index it gets
  // when appended. The numbers are shared by all slots.
  const int choice = int(std::ranges::find(names, placeholder) - names.begin());
  if (choice == int(names.size())) names.emplace_back(placeholder);
  return choice;
}

// Covers the requests gathered so far, so it belongs after the last phrase has been read. One skin
// that fills the slot is enough.
void PoseReader::CheckPlaceholders(const SkeletonData::ByName<Skin>& skins) const {
  for (const auto& [slot, choice, origin] : _requests) {
    if (std::ranges::none_of(skins, [&](const auto& named) { return named.second.Find(slot, choice); })) {
      throw DataError(origin, fmt::format("no skin has a \"{}\" for the slot {}", _rig.placeholders[choice],
                                          _rig.slots[slot].name));
    }
  }
}

}  // namespace engine
