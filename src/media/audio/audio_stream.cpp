/*
 * Plays one request on a sound source and turns the end of playback into calls to listeners.
 * Play() sets the source up and starts either a single clip or a sequence; from then on Update()
 * steps the sequence, watches for the clip's end and moves a fade. A sound ends through Stop(),
 * which tells the stop listeners and discards the completion listeners, or through
 * CompleteStream(), which saves the latter, goes through Stop() and tells them afterwards. The
 * stream keeps its own volume, mute and pitch apart from the group's, and ApplyToSource() combines
 * the two.
 */
#include "media/audio/audio_stream.h"

#include <algorithm>
#include <cmath>

#include "framework/utilities/utils.h"
#include "media/audio/audio_stream_container.h"
#include "media/audio/audio_support.h"

namespace {

constexpr char kWrongOnCompleteSubscribe[] =
    "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these conditions, "
    "the event will never be triggered.\nYou can use the Onstop event that will be triggered when sound is "
    "interrupted.\nThe subscription will still be successful if you are confident that you are doing.";

bool IsNamed(const Asset<Sound>& clip, std::string_view name) {
  return clip && clip->Name().size() == name.size() && Lowered(clip->Name()) == Lowered(name);
}

// A paused source is not playing either, but it has not ended: without the second test a pause
// would complete the clip or move the sequence on.
bool HasEnded(const SoundSource& source) { return !source.IsPlaying() && !source.IsPaused(); }

// Clips of 2 and 3 seconds at pitch 2 with intervals 0.5, 0.25 and 1 give 0.1 + 0.5 + 1 + 0.25 +
// 1.5 = 3.35, plus one frame's time per clip. The closing 1 has no clip at its index and is left
// out.
float SequenceLength(const AudioRequest& request) {
  float total = AudioStream::kIdleSeconds;
  for (size_t i = 0; i < request.audio_clips.size(); ++i) {
    if (i < request.intervals.size()) total += request.intervals[i];
    if (const Asset<Sound>& clip = request.audio_clips[i]) {
      total += Clock::Delta() + clip->Length() / std::abs(request.pitch);
    }
  }
  return total;
}

void Tell(const SoundListeners& listeners) {
  for (const Callback<>& listener : listeners) listener();
}

}  // namespace

AudioSequenceStream::AudioSequenceStream(const AudioRequest& request)
    : clips(request.audio_clips),
      intervals(request.intervals),
      length(SequenceLength(request)),
      repeats(request.repeats) {}

// Pauses and clips take turns, and _delayNow tells that a pause is due. Intervals may be fewer
// than clips: with {1} and clips a and b it waits 1 second, plays a, then plays b once a has
// ended.
bool AudioSequenceStream::Step(SoundSource& source, float elapsed) {
  _wait -= elapsed;
  if (_wait > kTimeTolerance || !HasEnded(source)) return true;
  for (;;) {
    if (std::exchange(_delayNow, false) && _index < intervals.size()) {
      _wait = intervals[_index];
      return true;
    }
    _delayNow = true;
    if (_index < clips.size()) {
      // A missing clip is passed over within the same call, but the pauses around it are still
      // kept.
      if (const Asset<Sound>& clip = clips[_index++]) {
        source.sound = clip;
        source.Play();
        return true;
      }
    } else if (repeats == 0 || repeats == 1) {
      return false;
    } else {
      // A count of 3 drops to 2 and then 1 after the first two turns, so the third is the last. A
      // negative count is never lowered and goes on without end.
      if (repeats > 0) --repeats;
      _index = 0;
    }
  }
}

AudioStream::AudioStream(Ref<SoundSource> source, AudioStreamContainer& container)
    : _src(source), _container(container) {
  _src->play_when_enabled = false;
}

// Expects an idle stream, since a former sequence is cleared by Stop() and not here. The new
// serial marks handles to earlier sounds as outdated.
void AudioStream::Play(const AudioRequest& request) {
  ++_serial;
  _started_in_frame = Clock::Frame();
  _playing = true;
  _paused = _mute_self = false;
  _volume_self = request.volume;
  _pitch_self = request.pitch;
  smooth_volume_change_action.reset();
  // The source must be silent before the first step of a sequence below, which does nothing while
  // a clip is still playing.
  _src->Stop();
  _src->ignore_pause = request.ignore_pause;
  _src->group = request.mixer_group;
  _src->loop = request.IsSingle() && request.loop;
  ApplyToSource();

  if (request.IsSingle()) {
    _src->sound = request.audio_clips.front();
    // Wraps a start beyond the end: 7 seconds into a 3 second clip begins at 1.
    if (request.start_time > 0) _src->SetPosition(std::fmod(request.start_time, _src->sound->Length()));
    _src->Play();
    sound_stop_monitor = !request.loop && request.managed_call_stop;
    Trace("Play");
  } else {
    _sequence_playing.emplace(request).Step(*_src, 0);
    std::vector<std::string> names;
    for (const Asset<Sound>& clip : request.audio_clips) names.push_back(clip ? clip->Name() : "");
    audio_support::Note("Playing sequence " + Utils::ConvertToString(names));
  }
  _onStop = request.stop_action;
  _onComplete.clear();
  // Added last, because AddOnComplete() asks Loops(), which reads the loop flag and the sequence
  // set above.
  for (const Callback<>& listener : request.complete_action) AddOnComplete(listener);
}

bool AudioStream::JustStartedOnce(std::string_view name, float pitch) const {
  return _playing && _started_in_frame == Clock::Frame() && !IsSequence() && _src && !_src->loop &&
         _src->Position() == 0 && _pitch_self == pitch && IsNamed(Clip(), name);
}

void AudioStream::Update() {
  if (!_playing) return;
  // The source can vanish while playing. A sound that was watched for its end then counts as
  // completed, so its listeners are not left waiting.
  if (!_src) return sound_stop_monitor || IsSequence() ? CompleteStream() : Stop();

  const float elapsed = _src->ignore_pause ? Clock::RealDelta() : Clock::Delta();
  // The clock's scale may differ from the last frame, and the source's pitch has to follow it.
  if (_container.HandleTimeScale()) ApplyToSource();
  if (IsSequence() ? !_paused && !_sequence_playing->Step(*_src, elapsed) : sound_stop_monitor && HasEnded(*_src)) {
    CompleteStream();
  } else if (smooth_volume_change_action) {
    UpdateFade(elapsed);
  }
}

void AudioStream::UpdateFade(float elapsed) {
  if (_volume_self != smooth_volume_change_action->target)
    return SetVolume(
        Approach(_volume_self, smooth_volume_change_action->target, smooth_volume_change_action->rate * elapsed));
  // Taken out before the callback runs, so that the callback can begin another fade. This happens
  // on the update after the target was reached.
  const Fade done = *std::exchange(smooth_volume_change_action, std::nullopt);
  if (done.stops) Stop();
  done.callback();
}

void AudioStream::Stop() {
  if (!_playing) return;
  // Unbinding may drop the group's hold on this stream, which must live until the end of the
  // method.
  const std::shared_ptr<AudioStream> alive = shared_from_this();
  if (!IsPooled()) _container.UnbindStream(*this);
  smooth_volume_change_action.reset();
  _sequence_playing.reset();
  _playing = _paused = sound_stop_monitor = false;
  if (_src) {
    Trace("Stopped");
    _src->Stop();
    _src->sound = nullptr;
  } else {
    audio_support::Note("Stop is called on null AudioSource");
  }
  _onComplete.clear();
  // Told last, with the list already emptied: a listener may start a new sound on this same
  // stream, and its state and listeners must not be wiped afterwards.
  Tell(std::exchange(_onStop, {}));
}

void AudioStream::Stop(float fade_duration) {
  if (!_playing) return;
  if (_src && !_src->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
  if (!_src || fade_duration <= 0) return Stop();
  SetSmoothVolume(fade_duration, 0);
  smooth_volume_change_action->stops = true;
}

void AudioStream::CompleteStream() {
  if (!_playing) return;
  // Stop() clears this list, so it is taken out first. Stop listeners therefore hear of the end
  // before completion listeners do.
  const SoundListeners listeners = std::exchange(_onComplete, {});
  Trace("Completed");
  Stop();
  Tell(listeners);
}

void AudioStream::Pause(bool pause) {
  if (!_src) return audio_support::Error("Pause is called on null AudioSource");
  if (!_playing) return audio_support::Error("Pause is called on non-playing AudioStream");
  _paused = pause;
  pause ? _src->Pause() : _src->Resume();
}

void AudioStream::SetVolume(float volume) {
  _volume_self = volume;
  ApplyToSource();
}

void AudioStream::SetSmoothVolume(float duration, float target, Callback<> callback) {
  smooth_volume_change_action.reset();
  if (duration <= 0) {
    SetVolume(target);
    callback();
    return;
  }
  target = std::clamp(target, 0.f, 1.f);
  // The rate is volume per second: from 0.8 to 0.2 in 3 seconds is 0.6 / 3 = 0.2. A fade already
  // running is replaced without its callback being called.
  smooth_volume_change_action = Fade{target, std::abs(_volume_self - target) / duration, std::move(callback)};
}

void AudioStream::SetMute(bool mute) {
  _mute_self = mute;
  ApplyToSource();
}

void AudioStream::SetPitch(float pitch) {
  _pitch_self = pitch;
  ApplyToSource();
}

void AudioStream::SetLoops(int repetitions) {
  if (!_src) return;
  // The source's own loop flag would repeat one clip of a sequence for ever, so a sequence counts
  // its turns itself.
  _src->loop = !IsSequence() && repetitions < 0;
  if (IsSequence()) {
    _sequence_playing->repeats = repetitions;
    return;
  }
  sound_stop_monitor = !_src->loop;
  if (repetitions > 1) {
    Log::Error("{}", Describe("Set repetitions not supported for started single play. Try set number of repetitions "
                              "before Start playback."));
  }
}

void AudioStream::SetOutputMixerGroup(std::string group) {
  if (_src) _src->group = std::move(group);
}

void AudioStream::AddOnComplete(Callback<> listener) {
  if (!listener) return;
  if (Loops() < 0 && audio_support::IsDebugging()) audio_support::Error(kWrongOnCompleteSubscribe);
  _onComplete.push_back(std::move(listener));
}

void AudioStream::ApplyToSource() {
  if (!_src) return;
  // A group at 0.5 with a multiplier of 0.8 and a stream at 0.5 give the source 0.2.
  _src->volume = _container.VolumeMultiplierForStreams() * _volume_self;
  _src->mute = _mute_self || _container.IsMuted();
  _src->pitch = _pitch_self * (_container.HandleTimeScale() && !_src->ignore_pause ? Clock::Scale() : 1);
}

bool AudioStream::HasCompleteListeners() const {
  return std::ranges::any_of(_onComplete, [](const Callback<>& listener) { return static_cast<bool>(listener); });
}

// False also once the source is gone, so Stop() then removes the stream from the group instead of
// leaving it for reuse.
bool AudioStream::IsPooled() const { return _src && _container.Holds(*_src); }

bool AudioStream::IsPlayingClip(std::string_view name, bool searchInWholeSequence) const {
  if (!_playing) return false;
  if (!IsSequence() || !searchInWholeSequence) return IsNamed(Clip(), name);
  return std::ranges::any_of(_sequence_playing->clips, [&](const Asset<Sound>& clip) { return IsNamed(clip, name); });
}

int AudioStream::Loops() const {
  if (IsSequence()) return _sequence_playing->repeats;
  return _src && _src->loop ? -1 : 0;
}

float AudioStream::GetLength() const {
  if (IsSequence()) return _sequence_playing->length;
  return Clip() ? Clip()->Length() / std::abs(_pitch_self) : 0;
}

float AudioStream::GetTimeLeft() const {
  if (_playing && IsSequence()) return _sequence_playing->length;
  return _playing && Clip() ? Clip()->Length() / _pitch_self - _src->Position() : kIdleSeconds;
}

std::string AudioStream::Describe(std::string_view message) const {
  return fmt::format("Audio: {} [{}] {}", _src ? _src->GetNode()->Name() : "source is missing", GetClipName(), message);
}

void AudioStream::Trace(std::string_view message) const {
  if (audio_support::IsDebugging()) Log::Info("{}", Describe(message));
}
