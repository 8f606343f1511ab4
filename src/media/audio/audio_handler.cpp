/*
 * Carries a sound from a chain of options to a stream. Copies of an AudioHandler share one State,
 * so an option set on one holds for all. Until there is a playing sound, options are written into
 * the request; afterwards volume, loops, pitch, mixer group and listeners go to the sound, and
 * options such as the group report an error. Start hands the request to InternalStart, which may
 * refuse it, let a sound that is already playing serve it, or give it a new stream.
 */
#include "media/audio/audio_handler.h"

#include <algorithm>

#include "framework/agents/delayed_call_handler.h"
#include "framework/agents/next_frame_call.h"
#include "media/audio/audio_controller_base.h"
#include "media/audio/audio_stream.h"
#include "media/audio/audio_support.h"

namespace {

constexpr float kRefusedStopSeconds = 1;

// The sound plays on from where it is, but takes the new request's volume, pitch, mixer group and
// looping, and tells its listeners as well. A sequence is given a count of repeats, a single clip
// a loop flag.
PlayingSound TakeOver(PlayingSound sound, const AudioRequest& request) {
  for (const Callback<>& listener : request.complete_action) sound.OnComplete(listener);
  for (const Callback<>& listener : request.stop_action) sound.OnStop(listener);
  sound.Volume(request.volume).Pitch(request.pitch).MixerGroup(request.mixer_group);
  return sound.IsSequence() ? sound.Loops(request.repeats) : sound.Loop(request.loop);
}

// As loud as the louder of the two, and telling the listeners of both.
PlayingSound Join(PlayingSound sound, const AudioRequest& request) {
  for (const Callback<>& listener : request.complete_action) sound.OnComplete(listener);
  for (const Callback<>& listener : request.stop_action) sound.OnStop(listener);
  // A negative volume counts as 1 before the two are compared: 0.4 joined by -1 becomes 1, while
  // 0.7 joined by 0.5 stays 0.7.
  return sound.Volume(std::max(sound.Volume(), request.volume < 0 ? 1 : request.volume));
}

PlayingSound InternalStart(AudioRequest& request, Ref<SoundSource> source) {
  if (request.audio_clips.empty()) {
    // With nothing to play, both kinds of listener are still told, so that code waiting for the
    // end goes on. It happens on the next frame, after Start has returned.
    for (const Callback<>& listener : request.complete_action) NextFrameCall::Add(listener);
    for (const Callback<>& listener : request.stop_action) NextFrameCall::Add(listener);
    return {};
  }
  // During a scene change only the stop listeners are told, after kRefusedStopSeconds. The
  // complete listeners are not, as nothing was played.
  if (!AudioControllerBase::IsValidPlay()) {
    for (const Callback<>& listener : request.stop_action)
      DelayedCallHandler::DelayedCallScaled(listener, kRefusedStopSeconds);
    return {};
  }
  AudioStreamContainer* group = AudioControllerBase::GetGroup(request.stream_group_id);
  if (!group) return {};
  // The first clip's name stands for the whole request, sequences included. It can be read without
  // a check because Play turns away a null first clip.
  const std::string& name = request.audio_clips.front()->Name();
  if (!request.duplicates_allowed) {
    if (PlayingSound same = group->GetPlaying(name)) return TakeOver(same, request);
  }
  // The same sound started twice in one frame is heard as one sound twice as loud, as when the items put back in a
  // pool each splash: the later request joins the earlier.
  if (!source && request.IsSingle() && !request.loop && request.start_time <= 0) {
    if (PlayingSound same = group->GetJustStartedOnce(name, request.pitch)) return Join(same, request);
  }
  // Comes after the returns above, because preparing may stop other sounds of the group, among
  // them the one that was to be taken over or joined.
  group->OnPrepareNewSound();
  const std::shared_ptr<AudioStream> stream = source ? group->BindStream(source) : group->GetEmpty();
  stream->Play(request);
  // Otherwise a second Start of the same handler would hand these listeners on again.
  request.complete_action.clear();
  return PlayingSound(stream);
}

}  // namespace

// Lives as long as the last copy of its handler. If start_call_stack is still set by then, neither
// Start nor DisableWarning was called, and the error names the place where the request was made.
struct AudioHandler::State {
  ~State() {
    if (!start_call_stack) return;
    audio_support::Error(fmt::format("Sound won't be played because you did not call Start()\n{}:{}",
                                     start_call_stack->file_name(), start_call_stack->line()));
  }

  AudioRequest request;
  PlayingSound playingSound;
  std::optional<std::source_location> start_call_stack;
};

AudioHandler::AudioHandler(std::vector<Asset<Sound>> clips, std::vector<float> intervals, std::source_location made_at)
    : _state(std::make_shared<State>()) {
  // An empty request is not marked, since leaving it unstarted loses no sound.
  if (!clips.empty() && audio_support::IsDebugging()) _state->start_call_stack = made_at;
  _state->request = {std::move(clips), std::move(intervals)};
}

// A handler without a state reads as a request with default values, so the getters need no check.
const AudioRequest& AudioHandler::Read() const {
  static const AudioRequest kNone;
  return _state ? _state->request : kNone;
}

// None once there is a playing sound, or when there is no state. Setters that also work on a
// playing sound use this silent form.
AudioRequest* AudioHandler::Unstarted() const { return _state && !Handle() ? &_state->request : nullptr; }

// For options that can only be chosen before the start: a late change is reported and then
// ignored.
AudioRequest* AudioHandler::Unstarted(std::string_view option) const {
  if (Handle()) audio_support::Error(fmt::format("Can't be changed {} after start", option));
  return Unstarted();
}

AudioHandler AudioHandler::Group(int index) const {
  if (AudioRequest* request = Unstarted("Group")) request->stream_group_id = index;
  return *this;
}

AudioHandler AudioHandler::IgnorePause(bool ignore) const {
  if (AudioRequest* request = Unstarted("Ignore Pause")) request->ignore_pause = ignore;
  return *this;
}

AudioHandler AudioHandler::Intervals(std::vector<float> intervals) const {
  if (AudioRequest* request = Unstarted("Intervals")) request->intervals = std::move(intervals);
  return *this;
}

// Adds to the pauses there are and keeps their number, so surplus intervals are dropped. If there
// are none yet, the new ones are taken as they stand.
AudioHandler AudioHandler::AddIntervals(const std::vector<float>& intervals) const {
  if (intervals.empty()) return *this;
  if (Read().intervals.empty()) return Intervals(intervals);
  std::vector<float> sums = Read().intervals;
  for (size_t i = 0; i < std::min(sums.size(), intervals.size()); ++i) sums[i] += intervals[i];
  return Intervals(std::move(sums));
}

AudioHandler AudioHandler::AllowDuplicate(bool allowed) const {
  if (AudioRequest* request = Unstarted("AllowDuplicate")) request->duplicates_allowed = allowed;
  return *this;
}

AudioHandler AudioHandler::StartTime(float seconds) const {
  if (AudioRequest* request = Unstarted("StartTime")) request->start_time = seconds;
  return *this;
}

AudioHandler AudioHandler::DisableManagedStopCall() const {
  if (_state) _state->request.managed_call_stop = false;
  return *this;
}

AudioHandler AudioHandler::DisableWarning() const {
  if (_state) _state->start_call_stack.reset();
  return *this;
}

AudioHandler AudioHandler::Volume(float volume) const {
  if (Handle()) Handle().Volume(volume);
  if (AudioRequest* request = Unstarted()) request->volume = volume < 0 ? 1 : volume;
  return *this;
}

AudioHandler AudioHandler::Loops(int repetitions) const {
  if (Handle()) Handle().Loops(repetitions);
  if (AudioRequest* request = Unstarted()) {
    request->repeats = repetitions;
    // A negative count means looping, and any other turns looping off: Loops(-1) sets loop,
    // Loops(3) clears it.
    request->loop = repetitions < 0;
  }
  return *this;
}

AudioHandler AudioHandler::Pitch(float pitch) const {
  if (Handle()) Handle().Pitch(pitch);
  if (AudioRequest* request = Unstarted()) request->pitch = pitch;
  return *this;
}

AudioHandler AudioHandler::MixerGroup(std::string group) const {
  if (Handle()) Handle().MixerGroup(group);
  if (AudioRequest* request = Unstarted()) request->mixer_group = group;
  return *this;
}

AudioHandler AudioHandler::OnComplete(Callback<> listener) const {
  if (Handle()) Handle().OnComplete(listener);
  // An empty listener is left out, so that InternalStart can pass on the whole list unchecked.
  if (AudioRequest* request = Unstarted(); request && listener) request->complete_action.push_back(listener);
  return *this;
}

AudioHandler AudioHandler::OnStop(Callback<> listener) const {
  if (Handle()) Handle().OnStop(listener);
  if (AudioRequest* request = Unstarted(); request && listener) request->stop_action.push_back(listener);
  return *this;
}

PlayingSound AudioHandler::Start(Ref<SoundSource> source) const {
  // Starting may stop other sounds, whose listeners may let go of this very request.
  const std::shared_ptr<State> state = DisableWarning()._state;
  // The sound is kept in the shared state, so every copy of the handler now steers it. A start
  // that gave no sound leaves the options open to change.
  return state ? state->playingSound = InternalStart(state->request, source) : PlayingSound();
}

PlayingSound AudioHandler::StartPhrase(Callback<bool> talk) const {
  // Only before the start, because choosing a group afterwards is an error.
  if (!Handle()) LikeVoice();
  const AudioStreamContainer* group = AudioControllerBase::GetGroup(DisableWarning().Read().stream_group_id);
  // With the group muted or absent the phrase is not started and talk is not called at all.
  if (!group || group->IsMuted()) return {};
  if (talk) {
    talk(true);
    // The closing talk(false) is tied to talk's own owner. It is added before the sound is asked
    // for, so it is already among the listeners when the phrase starts.
    OnComplete({talk.GetOwner(), [talk] { talk(false); }});
  }
  return Playing();
}

// Gives the shared empty sound when there is no state, so callers can test the result directly.
const PlayingSound& AudioHandler::Handle() const { return _state ? _state->playingSound : PlayingSound::Empty; }

const std::vector<Asset<Sound>>& AudioHandler::Clips() const { return Read().audio_clips; }

bool AudioHandler::HasClip(std::string_view name) const {
  // Later clips of a list can be null, as Play checks only the first.
  return std::ranges::any_of(Clips(), [&](const Asset<Sound>& clip) { return clip && clip->Name() == name; });
}

// This is the requested volume. A change made while the sound plays goes to the sound alone and
// does not show here; the same holds for the pitch.
float AudioHandler::Volume() const { return Read().volume; }

float AudioHandler::Pitch() const { return Read().pitch; }

bool AudioHandler::Loop() const { return Read().loop; }
