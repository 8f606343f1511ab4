/*
 * Keeps what a skeleton wears and plays, and turns it into bone placements and picture corners
 * when somebody asks. Changes only store state and clear _posed or _laid_out; UpdatePose and
 * UpdateParts then rebuild on the next read, the parts from the pose. Once a frame AdvancePuppets
 * moves the running puppets on through their tracks, whose events come back through the listener
 * methods. State is made for one set of data, so methods that touch slots, skins or tracks go
 * through Prepare first.
 */
#include "engine/animation/skeleton/puppet.h"

#include <numeric>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/render/batch.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

// Each puppet starts its habits this much later than the one before, so that a crowd does not blink as one.
constexpr double kHabitStagger = 1.37;
constexpr int kMostTracks = 16;

// Moves up with each Reset at a speed other than 0: the first gets 0, the second 1.37, the third
// 2.74.
double g_next_habit_time = 0;
std::vector<Ref<Puppet>> g_running;  // in the order in which they were enabled

void AdvancePuppets() {
  std::erase(g_running, nullptr);
  // Handlers called from Advance may enable or disable puppets, which changes g_running, so the
  // loop goes over a copy. A puppet can also be destroyed on the way, hence the test inside the
  // loop.
  for (const Ref<Puppet>& puppet : std::vector(g_running)) {
    if (puppet) puppet->Advance(puppet->real_time ? Clock::RealDelta() : Clock::Delta());
  }
}
FRAME_SYSTEM(Phase::Skeletons, AdvancePuppets);

Placement InUnits(Placement placement) {
  placement.origin /= kPixelsPerUnit;
  return placement;
}

Placement MirroredIf(bool mirrored, Placement placement) {
  if (!mirrored) return placement;
  // Reflects across the vertical line through the origin: only x changes sign, in the origin and
  // in both axes, so the result has the opposite handedness.
  return {{-placement.origin.x, placement.origin.y},
          {-placement.x_axis.x, placement.x_axis.y},
          {-placement.y_axis.x, placement.y_axis.y}};
}

}  // namespace

Puppet::Puppet() = default;
Puppet::~Puppet() = default;

void Puppet::SetData(Asset<SkeletonData> data) {
  _data = std::move(data);
  Reset();
}

// Another component may use this one before it is created.
void Puppet::Prepare() {
  if (_prepared != _data) Reset();
}

void Puppet::Reset() {
  for (Track& track : _tracks) track.Clear();
  // Has to come before Wear and Play. Both call Prepare, which would see a difference and call
  // Reset again without end.
  _prepared = _data;
  _slots.assign(_data ? _data->GetRig().slots.size() : 0, {});
  _replacements.clear();
  // A still one would stay for ever in the middle of a blink.
  _habit_time = speed == 0 ? 0 : std::exchange(g_next_habit_time, g_next_habit_time + kHabitStagger);
  Wear(_data ? _data->Compose(_skins) : Skin());
  if (_data && !_animation.empty()) Play(_animation, _loop);
}

void Puppet::SetRunning(bool running) {
  // Erasing first means that enabling twice leaves one entry, now at the end, and the puppet is
  // not advanced twice a frame.
  std::erase(g_running, Ref(this));
  if (running) g_running.emplace_back(this);
}

void Puppet::CheckAuthored() const {
  if (!_data) return;
  for (const std::string& skin : _skins) {
    if (skin != SkeletonData::kNoSkin && !_data->FindSkin(skin)) {
      throw std::runtime_error(fmt::format("the skeleton {} has no skin \"{}\"", _data->Name(), skin));
    }
  }
  if (!_animation.empty() && !HasAnimation(_animation)) {
    throw std::runtime_error(fmt::format("the skeleton {} has no animation \"{}\"", _data->Name(), _animation));
  }
}

void Puppet::Wear(Skin skin) {
  // Comes before the new skin is stored. A Reset left for later would put the authored skins over
  // it.
  Prepare();
  _worn = std::move(skin);
  // The remembered choice goes too, since its attachment came from the skin that has just been
  // replaced.
  for (SlotState& slot : _slots) {
    slot.fixed.reset();
    slot.choice.reset();
  }
  Invalidate();
}

void Puppet::Wear(const std::vector<std::string>& skin_names) {
  if (!_data) return Log::Error("A skeleton without data cannot be dressed: give it data first");
  Wear(_data->Compose(skin_names));
}

const Skin& Puppet::Worn() {
  Prepare();
  return _worn;
}

// Callers that are given a slot go on to change it.
Puppet::SlotState* Puppet::FindSlot(std::string_view name) {
  Prepare();
  // Only the layout goes stale, because slot state decides what is drawn and not where the bones
  // are. The pointer returned goes into _slots and holds until the next Reset.
  _laid_out = false;
  const std::optional<int> slot = _data ? _data->GetRig().FindSlot(name) : std::nullopt;
  return slot ? &_slots[*slot] : nullptr;
}

bool Puppet::SetAttachment(std::string_view slot, std::string_view name) {
  SlotState* state = FindSlot(slot);
  if (!state) return false;
  std::shared_ptr<const Attachment> attachment;
  if (!name.empty()) {
    const int index = int(state - _slots.data());
    attachment = _worn.Find(index, name);
    // The worn skin comes first, then the default one. When neither has the name, the slot has not
    // been touched yet.
    if (!attachment) attachment = _data->DefaultSkin().Find(index, name);
    if (!attachment) return false;
  }
  // An empty name stores a null attachment, which is not the same as storing none: the slot then
  // shows nothing, while an unset `fixed` lets the pose choose.
  state->fixed = std::move(attachment);
  return true;
}

const Attachment* Puppet::ShownIn(std::string_view slot) {
  const SlotState* state = FindSlot(slot);
  if (!state) return nullptr;
  // Shown reads the choice from the pose, so the pose must be up to date. A slot was found, so
  // there is data to pose.
  UpdatePose();
  return Shown(int(state - _slots.data()));
}

void Puppet::SetSlotColor(std::string_view slot, Color color) {
  if (SlotState* state = FindSlot(slot)) state->color = color;
}

Color Puppet::SlotColor(std::string_view slot) {
  const SlotState* state = FindSlot(slot);
  return state ? state->color : kWhite;
}

void Puppet::HideSlots(std::string_view first, std::string_view until) {
  SlotState *slot = FindSlot(first), *end = FindSlot(until);
  // Both pointers go into _slots, which follows the order of the rig. With an unknown name, or
  // with `until` at or before `first`, nothing is hidden.
  for (; slot && end && slot < end; ++slot) slot->hidden = true;
}

void Puppet::ReplacePicture(std::string_view name, Asset<Picture> replacement) {
  Prepare();
  _replacements[std::string(name)] = std::move(replacement);
  Invalidate();
}

void Puppet::RestorePictures() {
  _replacements.clear();
  Invalidate();
}

Track& Puppet::TrackAt(int index) {
  // Tracks are made on demand along with those below them: asking for 3 on a fresh puppet makes 0
  // to 3. Asking what is playing does so as well.
  if (index < 0 || index >= kMostTracks) throw std::out_of_range(fmt::format("a skeleton has no track {}", index));
  Prepare();
  while (int(_tracks.size()) <= index) _tracks.emplace_back(static_cast<Track::Listener&>(*this));
  // Callers go on to change the track, so the pose is given up in advance, even for those that
  // only look.
  Invalidate();
  return _tracks[index];
}

TrackHandle Puppet::MakeEntry(std::string_view name, bool loop) {
  const SkeletalAnimation* animation = _data ? _data->FindAnimation(name) : nullptr;
  auto entry = std::make_shared<TrackEntry>(animation, loop);
  if (!animation) {
    Log::Error("The skeleton {} has no animation \"{}\"", _data ? _data->Name() : "without data", name);
    entry->_over = true;
  }
  return entry;
}

TrackHandle Puppet::Play(std::string_view name, bool loop, int track) {
  TrackHandle entry = MakeEntry(name, loop);
  if (!entry->IsOver()) TrackAt(track).Set(entry);
  return entry;
}

TrackHandle Puppet::Queue(std::string_view name, bool loop, int track) {
  TrackHandle entry = MakeEntry(name, loop);
  if (!entry->IsOver()) TrackAt(track).Queue(entry);
  return entry;
}

void Puppet::FadeOut(int track, float seconds) {
  // An entry without an animation takes the place of the current one, and its fade says how long
  // that takes.
  const auto empty = std::make_shared<TrackEntry>(nullptr, false);
  empty->fade = seconds;
  TrackAt(track).Set(empty);
}

void Puppet::ClearTrack(int track) { TrackAt(track).Clear(); }

TrackHandle Puppet::Playing(int track) { return TrackAt(track).Current(); }

std::string Puppet::PlayingName(int track) {
  const TrackHandle entry = Playing(track);
  return entry ? entry->Name() : "";
}

void Puppet::OnEntryStarted(const TrackHandle& entry) {
  if (Journal::HasListeners()) Journal::Record("animation", entry->Name(), JournalDetails());
}

void Puppet::OnEntryCompleted(const TrackHandle& entry) {
  entry->completed();
  completed(entry);
}

void Puppet::Advance(float seconds) {
  Prepare();
  const Asset<SkeletonData> kept = _data;  // a handler may set other data
  // A negative speed counts as 0, so time never runs backwards through it.
  seconds *= std::max(speed, 0.f);
  _habit_time += seconds;
  Vec2 travel;
  // Reading the size anew each time takes in tracks that a handler adds on the way. Each round
  // invalidates again, because a handler may have asked for a bone and so had the pose worked out
  // before the next track moved.
  for (size_t index = 0; index < _tracks.size(); ++index) {
    Invalidate();
    travel += _tracks[index].Advance(seconds);
  }
  Invalidate();
  // Sent last, as one sum over the tracks, so that handlers who ask for the pose get the one after
  // all tracks have moved.
  if (travel != Vec2()) travelled(travel / kPixelsPerUnit);
}

std::optional<Placement> Puppet::BonePlacement(std::string_view bone) {
  Prepare();
  const std::optional<int> index = _data ? _data->GetRig().FindBone(bone) : std::nullopt;
  if (!index) return std::nullopt;
  UpdatePose();
  return MirroredIf(_flip_x, InUnits(_bones[*index]));
}

void Puppet::SetFlipX(bool flip) {
  // The pose itself is kept unmirrored. BonePlacement and UpdateParts mirror what they give out,
  // so only the layout has to be redone.
  if (std::exchange(_flip_x, flip) != flip) _laid_out = false;
}

// From the bottom up: the rest pose, the stance of the skin, the habits, the tracks, and the skin's grip on what it
// holds unless a track plays what is made for a prop.
void Puppet::UpdatePose() const {
  if (std::exchange(_posed, true)) return;
  const Rig& rig = _prepared->GetRig();
  _pose = rig.rest;
  for (const Skin* skin : {&_prepared->DefaultSkin(), &_worn}) {
    for (const auto& [channel, value] : skin->Stance()) _pose.at(channel) = value;
  }
  for (const SkeletalAnimation& habit : _prepared->Habits()) {
    // Habits go round for ever: at 9.5 seconds one that lasts 4 stands at 1.5. One without a
    // length stays at its start, which also avoids dividing by 0.
    habit.Apply(habit.duration > 0 ? float(std::fmod(_habit_time, habit.duration)) : 0, _pose);
  }
  for (const Track& track : _tracks) track.Apply(rig, _pose);
  const auto for_a_prop = [](const Track& track) {
    const TrackHandle entry = track.Current();
    return entry && !entry->_animation->props.empty();
  };
  if (std::ranges::none_of(_tracks, for_a_prop)) {
    for (const auto& [channel, value] : _worn.Grip()) _pose.at(channel) = value;
  }
  _bones.resize(rig.bones.size());
  rig.Solve(_pose, _bones);
}

// A placeholder that the skin does not fill shows the usual attachment, so a piece need not draw every expression.
const Attachment* Puppet::Shown(int slot) const {
  const SlotState& state = _slots[slot];
  if (state.hidden) return nullptr;
  if (state.fixed) return state.fixed->get();
  const int choice = int(_pose[_prepared->GetRig().Channel(slot, SlotChannel::Choice)]);
  if (choice == Rig::kNone) return nullptr;
  // The same choice as last time gives the same answer without a search, even when that answer was
  // nothing.
  if (std::exchange(state.choice, choice) == choice) return state.chosen;
  // For choice 3 this tries 3 in the worn skin, 3 in the default skin, then the usual choice in
  // each. If all fail, `chosen` is left null and is remembered as such.
  for (const int wanted : {choice, Rig::kUsualChoice}) {
    for (const Skin* skin : {&_worn, &_prepared->DefaultSkin()}) {
      if ((state.chosen = skin->Find(slot, wanted))) return state.chosen;
    }
  }
  return nullptr;
}

const Picture* Puppet::PictureOf(const Attachment& attachment) const {
  // A replacement that is empty falls through to the attachment's own picture. That one is loaded
  // when first shown and kept in the attachment, so others that show the same attachment need not
  // load it again.
  if (const auto found = _replacements.find(attachment.name); found != _replacements.end() && found->second) {
    return found->second.get();
  }
  if (!attachment.picture && attachment.source) attachment.picture = Catalog::Load<Picture>(*attachment.source);
  return attachment.picture.get();
}

void Puppet::UpdateParts() const {
  if (std::exchange(_laid_out, true)) return;
  _parts.clear();
  _bounds = {};
  if (!_prepared) return;
  UpdatePose();
  const Rig& rig = _prepared->GetRig();
  _order.resize(rig.slots.size());
  std::iota(_order.begin(), _order.end(), 0);
  // The slot number breaks ties, so slots of equal depth keep the order of the rig: depths 0, 0
  // and -1 are drawn as slots 2, 0, 1. The order starts from 0, 1, 2 each time and is sorted only
  // when the depths call for it.
  const auto depth = [&](int slot) { return std::pair(_pose[rig.Channel(slot, SlotChannel::Depth)], slot); };
  if (!std::ranges::is_sorted(_order, {}, depth)) std::ranges::sort(_order, {}, depth);

  for (const int slot : _order) {
    const Attachment* attachment = Shown(slot);
    const Picture* picture = attachment ? PictureOf(*attachment) : nullptr;
    if (!picture) continue;
    Color color = attachment->color * _slots[slot].color;
    color.a *= Saturate(_pose[rig.Channel(slot, SlotChannel::Alpha)]);
    // What cannot be seen is left out of the parts, and so out of the bounds and of ShownParts
    // too.
    if (color.a <= 0) continue;

    // The attachment sits within its bone in pixels. InUnits divides only the origin and leaves
    // the axes, so the picture's bounds have to be in units already. Mirroring comes last, about
    // the puppet's origin.
    const Placement placement = MirroredIf(_flip_x, InUnits(_bones[rig.slots[slot].bone] * attachment->placement));
    const auto [low, high] = picture->TrimmedBounds();
    const auto corner = [&](float x, float y) { return WithZ(placement * Vec2(x, y)); };
    _parts.push_back({slot,
                      attachment,
                      picture,
                      {corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)},
                      color});
  }
  // Starting from a real corner keeps the origin out of the box unless a part reaches it. With no
  // parts the box stays as it was cleared.
  if (!_parts.empty()) _bounds = {_parts.front().corners[0], _parts.front().corners[0]};
  for (const Part& part : _parts) {
    for (const Vec3& corner : part.corners) _bounds = _bounds.Including(corner);
  }
}

Rect Puppet::PoseBounds() const {
  UpdateParts();
  return _bounds;
}

void Puppet::DrawPose(Batch& batch) const {
  UpdateParts();
  for (const Part& part : _parts) batch.Add(*part.picture, part.corners, part.color);
}

std::vector<Puppet::ShownPart> Puppet::ShownParts() const {
  UpdateParts();
  // Names and attachments point into the rig and the skins, so the result is not to be kept across
  // a change of data or clothes.
  std::vector<ShownPart> shown;
  for (const Part& part : _parts)
    shown.push_back({_prepared->GetRig().slots[part.slot].name, part.attachment, part.corners});
  return shown;
}

}  // namespace engine
