/*
 * Plays one clip at a time on a node and raises the calls bound to it. Triggers, fades and flags
 * just record what is wanted; once per frame Advance picks the clip from them, moves the time on,
 * writes the channels and then makes the calls that fell due. Current clip and request are
 * pointers into the list of bound clips, which is filled once and must not change afterwards.
 */
#include "engine/animation/clips/clip_player.h"

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The largest size_t, which no key index equals, so a freshly entered clip assigns its first key
// even if that is key 0.
constexpr size_t kNoKey = -1;

std::vector<Ref<ClipPlayer>> g_players;

}  // namespace

void Coding<ClipSet>::Read(ClipSet& clips, const Data& data, FieldReader& reader) {
  clips = {data.IsText() ? Catalog::Resolve("clips", data).Describe() : data};
  for (const auto& [name, clip] : clips.descriptions.Members()) {
    // Read in the same order in which Clip collects its call times, since MakeCalls uses one index
    // for both.
    for (const auto& [time, call] : clip["calls"].Members())
      clips.calls[name].emplace_back().ReadBindings(call, reader, nullptr);
  }
}

REGISTER(ClipPlayer);

// Binds on first use. Every later call returns the same list, so pointers to its clips stay valid.
const std::vector<Clip>& ClipPlayer::Clips() {
  if (!_bound.empty()) return _bound;
  for (const auto& [name, description] : _clips.descriptions.Members())
    _bound.emplace_back(name, description, RawNode(), _channels);
  return _bound;
}

const Clip* ClipPlayer::Find(std::string_view clip) {
  const auto found = std::ranges::find(Clips(), clip, &Clip::name);
  return found == _bound.end() ? nullptr : &*found;
}

void ClipPlayer::CheckAuthoring() {
  const auto require = [this](const std::string& name) {
    if (!name.empty() && !Has(name)) throw DataError({}, fmt::format("there is no clip '{}'", name));
  };
  require(start);
  for (const Clip& clip : Clips()) {
    require(clip.next);
    for (const auto& [channel, keys] : clip.tracks) {
      for (const Clip::Key& key : keys) {
        // Values that blend were parsed when the clip was built. The others can be checked just by
        // assigning them, so this check changes the nodes.
        if (!_channels[channel].Blends()) _channels[channel].Assign(key.authored);
      }
    }
  }
}

void ClipPlayer::Trigger(const std::string& name) {
  const auto found = std::ranges::find(Clips(), name, &Clip::trigger);
  if (found == _bound.end()) return Log::Error("{} has no clip for the trigger '{}'", DebugName(), name);
  // Takes effect at the next Advance; a second request before that replaces this one. If clips
  // share a trigger, the first authored is taken.
  _request = {&*found, found->fade};
}

void ClipPlayer::CrossFade(const std::string& clip, float seconds) {
  const Clip* found = Find(clip);
  if (!found) return Log::Error("{} has no clip '{}'", DebugName(), clip);
  // Negative seconds stand for the clip's own fade, while 0 is a hard cut.
  _request = {found, seconds < 0 ? found->fade : seconds};
}

void ClipPlayer::SetFlag(const std::string& name, bool set) {
  if (std::ranges::count(Clips(), name, &Clip::flag) == 0)
    return Log::Error("{} has no clip for the flag '{}'", DebugName(), name);
  // The casts to void are needed because insert and erase return different types.
  set ? void(_flags.insert(name)) : void(_flags.erase(name));
}

std::vector<std::string> ClipPlayer::Names() {
  std::vector<std::string> names;
  for (const Clip& clip : Clips()) names.push_back(clip.name);
  return names;
}

float ClipPlayer::LengthOf(std::string_view clip) { return Has(clip) ? Find(clip)->length : 0; }

// 0 while nothing plays, and 1 for a clip without length, which also avoids dividing by zero.
float ClipPlayer::Progress() const { return !_current ? 0 : _current->length > 0 ? _time / _current->length : 1; }

void ClipPlayer::Reset() {
  _current = nullptr;
  _request.reset();
  _flags.clear();
}

void ClipPlayer::OnCreated() {
  g_players.emplace_back(this);
  Clips();  // while its nodes still stand where they were authored
}

void ClipPlayer::OnDisabled() {
  // If just the component is switched off, its clip and flags are kept. Once the node is inactive
  // they are dropped, and it begins again with the start clip.
  if (!RawNode().IsActive()) Reset();
}

// A request goes before everything. Next, a clip whose flag is still set carries on undisturbed,
// and after that the first clip with a set flag cuts in, even on one that has not ended. An empty
// result leaves the current clip as it is.
std::optional<ClipPlayer::Request> ClipPlayer::Wanted() {
  if (_request) return std::exchange(_request, {});
  if (_current && Flag(_current->flag)) return {};
  const auto flagged = std::ranges::find_if(_bound, [this](const Clip& clip) { return Flag(clip.flag); });
  const Clip* next = nullptr;
  if (flagged != _bound.end()) {
    next = &*flagged;
  } else if (!_current) {
    next = Find(start);
  } else if (!_current->flag.empty()) {
    // Its flag has been cleared, so it ends at once, without waiting for its last key; with no
    // follower named, the start clip returns.
    next = Find(_current->next.empty() ? start : _current->next);
  } else if (_holding) {
    // A clip that has ended and names no follower finds nothing here and goes on holding its last
    // pose.
    next = Find(_current->next);
  }
  return next ? std::optional(Request{next, next->fade}) : std::nullopt;
}

void ClipPlayer::Enter(Request request) {
  const Clip* former = std::exchange(_current, request.clip);
  _time = 0;
  // Without a former clip there is no pose worth fading from, so the first one shows at full
  // weight.
  _fade = former ? request.fade : 0;
  _holding = false;
  _assigned_key.assign(_current->tracks.size(), kNoKey);
  _faded_from.clear();
  for (const Clip::Track& track : _current->tracks) {
    // The pose is taken before the new clip writes anything. One entry is pushed for every track,
    // blended or not, because Apply uses the track's index here.
    _faded_from.push_back(_channels[track.channel].Blends() ? _channels[track.channel].Get() : Vec4());
  }
  // Raised last, so that a handler asking for another clip finds the new state complete.
  if (former) left.Raise(former->name);
}

void ClipPlayer::Advance() {
  const std::optional<Request> wanted = Wanted();
  if (wanted) Enter(*wanted);
  if (!_current || _holding) return;
  // MakeCalls leaves out the start of its span; with -1 a call at time 0 is still made when the
  // clip has just been entered.
  const float before = wanted ? -1 : _time;
  _time += (real_time ? Clock::RealDelta() : Clock::Delta()) * speed;
  // A clip shorter than its fade lasts until the fade is done: with length 0 and a fade of 0.5 it
  // holds from 0.5 on.
  _holding = !_current->loop && _time >= std::max(_current->length, _fade) - kTimeTolerance;
  // Put exactly on the end, so that a call at the very end is not missed by a rounding error.
  if (_holding) _time = std::max(_current->length, _fade);
  const Clip& clip = *_current;  // a key may deactivate the node, and the calls are due all the same
  Apply();
  MakeCalls(clip, before, _time);
}

void ClipPlayer::Apply() {
  const Clip& clip = *_current;
  const float time = clip.loop ? Wrap(_time, clip.length) : _time;
  // With a fade of 0.4, a time of 0.1 gives the new clip a quarter of the weight.
  const float weight = _fade > 0 ? _time / _fade : 1;
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const Clip::Track& track = clip.tracks[i];
    const ClipChannel& channel = _channels[track.channel];
    if (channel.Blends()) {
      // The key reached is remembered and assigned once, so other code may change the value
      // between keys.
      channel.Set(Lerp(_faded_from[i], track.ValueAt(time, clip.ease), weight));
    } else if (std::exchange(_assigned_key[i], track.KeyAt(time)) != track.KeyAt(time)) {
      channel.Assign(track.keys[track.KeyAt(time)].authored);
    }
  }
}

void ClipPlayer::MakeCalls(const Clip& clip, float from, float to) {
  for (size_t i = 0; i < clip.call_times.size(); ++i) {
    const float first = clip.call_times[i];
    // Finds the latest lap in which the call was due. With length 2, a call at 0.5 and an end of
    // 4.6, two laps have passed and it was due at 4.5, so it is made if the span began before
    // that.
    const float laps = clip.loop && clip.length > 0 ? std::max(0.f, std::floor((to - first) / clip.length)) : 0;
    const float due = first + laps * clip.length;
    if (due > from && due <= to) _clips.calls.at(clip.name)[i].Raise();
  }
}

void ClipPlayer::AdvanceAll() {
  std::erase(g_players, nullptr);
  // Goes by index and asks for the size each time, because a clip's calls may create players,
  // which are appended to this list and can move its storage.
  for (size_t i = 0; i < g_players.size(); ++i) {
    const Ref<ClipPlayer> player = g_players[i];
    if (player->IsLive()) Guarded(player, "a clip", [&] { player->Advance(); });
  }
}

FRAME_SYSTEM(Phase::Clips, ClipPlayer::AdvanceAll);

}  // namespace engine
