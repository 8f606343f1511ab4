/*
 * Turns the authored descriptions of animations and cycles into stacks of key, wave and ramp
 * layers, with times mostly stored as phases from 0 to 1. The constructor first collects the
 * descriptions of all files by name, then ReadAll reads them; Named reads one when it is first
 * asked for, so an animation may borrow from another whatever their order or file. The
 * descriptions are kept by pointer and have to outlive the reader.
 */
#include "engine/animation/skeleton/reading/animation_reader.h"

#include <fmt/format.h>

#include "engine/animation/skeleton/reading/words.h"

namespace engine {
namespace {

constexpr float kPhaseTolerance = 1e-3f;
constexpr std::pair<std::string_view, KeyEase> kEases[] = {
    {"smooth", KeyEase::Smooth}, {"linear", KeyEase::Linear}, {"in", KeyEase::In},     {"out", KeyEase::Out},
    {"back", KeyEase::Back},     {"wind", KeyEase::Wind},     {"step", KeyEase::Step},
};

KeyEase EaseNamed(std::string_view word, const Data& where) {
  for (const auto& [name, ease] : kEases) {
    if (name == word) return ease;
  }
  where.Fail(fmt::format("\"{}\" is neither a time nor one of smooth, linear, in, out, back, wind and step", word));
}

float PhaseOf(float time, float seconds, const Data& where) {
  // Without a length the time itself is taken as the phase. Otherwise 0.5 of 2 seconds gives 0.25.
  const float phase = seconds > 0 ? time / seconds : time;
  if (phase < 0 || phase > 1 + kPhaseTolerance) {
    where.Fail(fmt::format("the time {} lies outside the {} seconds that there are", time, seconds));
  }
  // Phases from just under 1 to just over it become exactly 1. ReadKeys relies on this: a last key
  // that rounding left a little short would otherwise get a second closing key behind it.
  return phase > 1 - kPhaseTolerance ? 1 : phase;
}

int RequireCount(float number, const Data& where) {
  // Lets 1, 2 and 3 through, but not 0, -1 or 1.5. Lengths are divided by this count.
  if (number < 1 || number != std::floor(number)) where.Fail("a number of repeats is a whole number from 1");
  return int(number);
}

}  // namespace

AnimationReader::AnimationReader(const Rig& rig, PoseReader& poses, std::span<const Data> files)
    : _rig(rig), _poses(poses) {
  // The common fade comes from the first file alone, and there has to be at least one file.
  if (const Data* fade = files.front().Find("fade")) _fade = fade->Float();
  for (const Data& file : files) {
    for (std::string_view section : {"cycles", "animations"}) {
      for (const auto& [name, description] : file[section].Members()) {
        // Cycles and animations share one set of names across all files, so that a borrowed name
        // means one thing. Cycles are not playable: they can be borrowed, but ReadAll does not
        // hand them out.
        const auto [source, is_new] = _sources.try_emplace(name, &description, section == "animations");
        if (is_new) continue;
        const Origin first = source->second.description->Where();
        description.Fail(fmt::format("\"{}\" is in {}:{} already", name, first.File(), first.line));
      }
    }
  }
}

SkeletonData::ByName<SkeletalAnimation> AnimationReader::ReadAll() {
  SkeletonData::ByName<SkeletalAnimation> animations;
  for (const auto& [name, source] : _sources) {
    // Cycles are read even if nothing borrows them, so mistakes in them are reported as well.
    const SkeletalAnimation& animation = Named(name, *source.description);
    if (source.playable) animations.emplace(name, animation);
  }
  return animations;
}

const SkeletalAnimation& AnimationReader::Named(std::string_view name, const Data& where) {
  const auto found = _sources.find(name);
  if (found == _sources.end()) where.Fail(fmt::format("there is no animation or cycle \"{}\"", name));
  Source& source = found->second;
  // Marked as started before it is read. If a lies over b and b over a, the second request for a
  // finds it started but still without an animation, and fails instead of recursing for ever.
  if (!std::exchange(source.started, true)) source.animation = Read(name, *source.description);
  if (!source.animation) where.Fail(fmt::format("\"{}\" is made of itself", name));
  return *source.animation;
}

SkeletalAnimation AnimationReader::Read(std::string_view name, const Data& description) {
  description.AllowOnly(
      {"seconds", "fade", "over", "pose", "keys", "repeat", "hold", "waves", "ramp", "travel", "events", "props"});
  SkeletalAnimation animation;
  animation.name = name;
  animation.fade = description.Find("fade") ? description["fade"].Float() : _fade;
  animation.props = Words(description["props"]).TakeRest();
  // Goes before the animation's own layers, which are to lie on top, and after its own props,
  // which borrowed ones do not replace. The length is settled next, since keys, waves and events
  // below are measured against it.
  AddBorrowed(animation, description["over"]);
  if (const Data* seconds = description.Find("seconds")) animation.duration = seconds->Float();
  if (animation.duration < 0) description.Fail("seconds cannot be negative");

  if (const Data* pose = description.Find("pose")) {
    // A pose is a table with a single key, so it holds for the whole animation.
    const PosedKey only{{}, _poses.Read(*pose)};
    animation.layers.push_back({Tabulate({&only, 1})});
  }
  if (const Data* keys = description.Find("keys")) {
    const int cycles = description.Find("repeat") ? RequireCount(description["repeat"].Float(), description) : 1;
    const bool holds = description.Find("hold") && description["hold"].Bool();
    // Key times count within one cycle: in an animation of 2 seconds with repeat 4 they run from 0
    // to 0.5.
    animation.layers.push_back({ReadKeys(*keys, animation.duration / float(cycles), holds), cycles});
  }
  for (const auto& [timing, amplitudes] : description["waves"].Members()) {
    animation.layers.push_back({ReadWave(timing, amplitudes, animation.duration)});
  }
  if (const Data* ramp = description.Find("ramp")) animation.layers.push_back({RampLayer{ReadAmounts(*ramp)}});
  if (const Data* travel = description.Find("travel")) animation.travel = ReadPoint(*travel);

  for (const auto& [time, event] : description["events"].Members()) {
    // The detour by way of the phase checks the time against the length and pulls one that is a
    // hair beyond the end back to it.
    const float phase = PhaseOf(RequireNumber(time, event), animation.duration, event);
    animation.events.push_back({phase * animation.duration, event.Text()});
  }
  // Being stable, this keeps events at the same time in the order in which they were read.
  std::ranges::stable_sort(animation.events, {}, &SkeletalAnimation::Cue::time);
  return animation;
}

// "walk 2, ~wave" lays two cycles of one animation and the mirror image of another under this one's own layers.
// The first of them gives the length, unless `seconds` does.
void AnimationReader::AddBorrowed(SkeletalAnimation& animation, const Data& names) {
  for (Words words(names); !words.AtEnd();) {
    const std::string_view word = words.Take();
    const std::vector<float> numbers = words.TakeNumbers();
    const int cycles = numbers.empty() ? 1 : RequireCount(numbers.front(), names);
    const bool mirrored = word.starts_with('~');
    // The flag counts as 0 or 1 here, so it drops the leading "~" when there is one.
    const SkeletalAnimation& borrowed = Named(word.substr(mirrored), names);
    // With "walk 2, ~wave" and a walk of 1 second this gives 2 seconds; the wave then finds a
    // length and leaves it.
    if (animation.duration == 0) animation.duration = borrowed.duration * float(cycles);
    if (animation.props.empty()) animation.props = borrowed.props;
    // Each layer is copied, because the borrowed animation stays in use as it is. Cycles multiply:
    // keys that repeat 3 times, borrowed twice over, run 6 times.
    for (SkeletalAnimation::Layer layer : borrowed.layers) {
      layer.cycles *= cycles;
      if (mirrored) Mirror(layer);
      animation.layers.push_back(std::move(layer));
    }
  }
}

// A key is headed by its times, each group of them followed by an ease if it wants one: "0.3 back 1.2".
// Without a key at the start the pose underneath begins; without one at the end the first comes round again.
KeyLayer AnimationReader::ReadKeys(const Data& keys, float seconds, bool holds) {
  std::vector<PosedKey> posed;
  for (const auto& [heading, phrase] : keys.Members()) {
    const PoseReader::Values values = _poses.Read(phrase);
    for (Words words{std::string_view(heading)}; !words.AtEnd();) {
      const std::vector<float> times = words.TakeNumbers();
      if (times.empty()) phrase.Fail("a key starts with its time");
      const KeyEase ease = words.AtEnd() ? KeyEase::Smooth : EaseNamed(words.Take(), phrase);
      // In 2 seconds "0.3 back 1.2" gives a key at phase 0.15 with the ease back and one at 0.6
      // with smooth, both with the same values.
      for (float time : times) posed.push_back({{PhaseOf(time, seconds, phrase), ease}, values});
    }
  }
  std::ranges::stable_sort(posed, {}, [](const PosedKey& key) { return key.key.phase; });
  // The added first key names no channels. It has to be there before the next line, which copies
  // the first key to the end: keys that start late thus return to the pose underneath.
  if (posed.empty() || posed.front().key.phase > 0) posed.emplace(posed.begin());
  if (!holds && posed.back().key.phase < 1) posed.push_back({{1, posed.front().key.ease}, posed.front().values});
  return Tabulate(posed);
}

// Makes a table with a row for each key and a column for each channel that some key names. A cell
// stays empty where its key does not mention the channel, which is not the same as 0.
KeyLayer AnimationReader::Tabulate(std::span<const PosedKey> keys) const {
  KeyLayer layer;
  for (const auto& [key, values] : keys) {
    for (const auto& [channel, value] : values) {
      auto column = std::ranges::find(layer.columns, channel, &KeyLayer::Column::channel);
      if (column == layer.columns.end()) {
        column = layer.columns.insert(column, {channel, _rig.KindOf(channel) == ChannelKind::Switch, {}});
        // Sized for all keys at once, so the rows before the first mention are there and empty.
        column->values.resize(keys.size());
      }
      // The key is added only after its values, so the number of keys so far is the row being
      // filled.
      column->values[layer.keys.size()] = value;
    }
    layer.keys.push_back(key);
  }
  return layer;
}

// A wave is headed by its number of swings, then how far it leads and when it runs: "4 lead 0.25 during 0.5 2".
WaveLayer AnimationReader::ReadWave(std::string_view timing, const Data& amplitudes, float seconds) {
  WaveLayer wave;
  wave.amplitudes = ReadAmounts(amplitudes);
  Words words(timing);
  if (words.AtEnd()) amplitudes.Fail("a wave starts with its number of swings");
  wave.swings = RequireNumber(words.Take(), amplitudes);
  // The two clauses may come in either order. In 2 seconds "during 0.5 2" runs from phase 0.25 to
  // 1.
  while (!words.AtEnd()) {
    const std::string& word = words.Take();
    const std::vector<float> numbers = words.TakeNumbers();
    if (word == "lead" && numbers.size() == 1) {
      wave.lead = numbers[0];
    } else if (word == "during" && numbers.size() == 2) {
      wave.from = PhaseOf(numbers[0], seconds, amplitudes);
      wave.until = PhaseOf(numbers[1], seconds, amplitudes);
    } else {
      amplitudes.Fail("a wave is headed \"swings [lead share] [during from until]\"");
    }
  }
  return wave;
}

PoseReader::Values AnimationReader::ReadAmounts(const Data& phrase) {
  PoseReader::Values amounts = _poses.Read(phrase);
  for (const ChannelValue& amount : amounts) {
    // Checked before zeros are dropped, so a switch is refused even with the amount 0. The zeros
    // can go because adding them changes nothing.
    if (_rig.KindOf(amount.channel) == ChannelKind::Switch) phrase.Fail("waves and ramps only add numbers");
  }
  std::erase_if(amounts, [](const ChannelValue& amount) { return amount.value == 0; });
  return amounts;
}

void AnimationReader::Mirror(SkeletalAnimation::Layer& layer) const {
  if (auto* keyed = std::get_if<KeyLayer>(&layer.motion)) {
    for (KeyLayer::Column& column : keyed->columns) {
      // Mirroring the value 1 yields the channel on the other side and the sign for the whole
      // column. Empty cells stay empty, so the mirrored keys leave the same gaps.
      const auto [channel, sign] = _poses.Mirrored({column.channel, 1});
      column.channel = channel;
      for (std::optional<float>& value : column.values) {
        if (value) *value *= sign;
      }
    }
    return;
  }
  auto* wave = std::get_if<WaveLayer>(&layer.motion);
  // What is neither keys nor a wave has to be a ramp here; a further kind of layer would make
  // std::get throw.
  for (ChannelValue& value : wave ? wave->amplitudes : std::get<RampLayer>(layer.motion).amounts) {
    value = _poses.Mirrored(value);
  }
}

}  // namespace engine
