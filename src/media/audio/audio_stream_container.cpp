/*
 * Runs a group of streams: it finds or makes one for each new sound, updates those that play, and
 * spreads the group's volume, mute and time-scale rule over them. Streams on the group's own node
 * are pooled and reused after they stop, while those bound to another source leave the list when
 * they stop. Whatever may call listeners walks a snapshot, because a listener can change the list.
 * Stop and is-playing requests also go out as events, whose listeners can add to the count.
 */
#include "media/audio/audio_stream_container.h"

#include <algorithm>

#include "engine/platform/settings.h"
#include "framework/agents/next_frame_call.h"
#include "media/audio/audio_stream.h"
#include "media/audio/audio_support.h"

namespace {

// The group's name is appended to form the key, so a renamed group no longer finds its stored
// volume and mute.
constexpr char settings_volume_pref[] = "qelgroupvolume", settings_muted_pref[] = "qelgroupmuted";
constexpr float kFadeStepSeconds = 0.2f;
constexpr size_t kUsualStreams = 15;

// Listeners start and stop sounds in the middle of a walk, so a walk covers just the sounds that played when it began.
struct Sounding {
  // Keeps the stream alive if it is unbound during the walk, while the handle beside it tells
  // whether the sound is still the one that was playing at the start.
  std::shared_ptr<AudioStream> stream;
  PlayingSound sound;
};

std::vector<Sounding> Snapshot(const std::vector<std::shared_ptr<AudioStream>>& streams) {
  std::vector<Sounding> sounding;
  for (const auto& stream : streams) {
    if (stream->IsPlaying()) sounding.push_back({stream, PlayingSound(stream)});
  }
  return sounding;
}

}  // namespace

// The name must stay declared ahead of the node, volume and mute, whose initial values are built
// from it.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : _group_settings(settings),
      _stream_type_name(std::move(name)),
      _src_parent(Node::Create(fmt::format("[{}] AudioSources", Name()))),
      _volume(Settings::GetFloat(settings_volume_pref + Name(), 1)),
      _mute(Settings::GetInt(settings_muted_pref + Name()) == 1),
      _solo_playing(settings.isSoloGroup) {
  _src_parent->Persist();
}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
  if (save_prefs) StoreVolume(volume);
  _volume = volume;
  ApplyToStreams();
  OnGroupVolumeChanged.Raise(VolumeMultiplierForStreams());
}

void AudioStreamContainer::SetVolume(float volume, float duration, bool save_prefs) {
  if (duration <= 0) return SetVolume(volume, save_prefs);
  // Stores the goal at once; the steps that follow do not save, so a fade that is cut short still
  // leaves the goal stored.
  if (save_prefs) StoreVolume(volume);
  const float target = std::clamp(volume, 0.f, 1.f);
  // From 1 to 0.2 in 2 seconds, a step is 0.8 / 2 * 0.2 = 0.08, which makes ten steps. The first
  // is taken right away.
  fadeVolumeAction = VolumeFade{target, std::abs(_volume - target) / duration * kFadeStepSeconds};
  StepFade();
}

void AudioStreamContainer::StepFade() {
  if (_volume == fadeVolumeAction->target) return fadeVolumeAction.reset();
  // Set before SetVolume(), whose event may lead a listener to begin another fade; that one's wait
  // must not be overwritten.
  fadeVolumeAction->wait = kFadeStepSeconds;
  // The margin keeps rounding from leaving a sliver for one step more.
  const bool last = std::abs(fadeVolumeAction->target - _volume) < fadeVolumeAction->step * 1.001f;
  SetVolume(last ? fadeVolumeAction->target : Approach(_volume, fadeVolumeAction->target, fadeVolumeAction->step));
}

void AudioStreamContainer::StoreVolume(float volume) const {
  Settings::SetFloat(settings_volume_pref + Name(), volume);
  NextFrameCall::SavePrefs();
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
  _mute = param;
  if (save_prefs) {
    Settings::SetInt(settings_muted_pref + Name(), param);
    NextFrameCall::SavePrefs();
  }
  ApplyToStreams();
  OnGroupMuted.Raise(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
  _handle_time_scale = handle;
  ApplyToStreams();
}

void AudioStreamContainer::ApplyToStreams() const {
  // Walks the list itself, as ApplyToSource() calls no listeners that could change it.
  for (const auto& stream : _elements) stream->ApplyToSource();
}

int AudioStreamContainer::StopSound(std::string_view name, float fade_duration) {
  if (name.empty()) return 0;
  audio_support::Note(fmt::format("StopSound {} with fade {}", name, fade_duration));
  int count = 0;
  for (const auto& [stream, sound] : Snapshot(_elements)) {
    // A listener of a sound stopped earlier in this walk may have ended this one too. A name found
    // anywhere in a sequence stops the whole sequence.
    if (!sound || !stream->IsPlayingClip(name, true)) continue;
    sound.Stop(fade_duration);
    ++count;
  }
  // Listeners get the count by reference: 2 stopped here and 1 added by a listener return 3.
  OnStopSound.Raise(name, count);
  return count;
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  int count = static_cast<int>(_elements.size());
  for (const PlayingSound& sound : GetAllPlaying()) sound.Stop(fade_duration);
  OnStopSound.Raise("", count);
}

// Has to run before the new sound starts, or that sound would be among those stopped.
void AudioStreamContainer::OnPrepareNewSound() {
  if (!_solo_playing) return;
  int count = static_cast<int>(_elements.size());
  for (const auto& [stream, sound] : Snapshot(_elements)) {
    // Stopping would discard the completion listeners unheard, so such a sound plays on beside the
    // new one.
    if (sound && stream->HasCompleteListeners()) {
      --count;
      audio_support::Error(
          fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                      Name(), stream->GetClipName()));
    } else {
      sound.Stop();
    }
  }
  OnStopSound.Raise("", count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view name, bool searchInWholeSequence) {
  const auto plays = [&](const auto& stream) { return stream->IsPlayingClip(name, searchInWholeSequence); };
  // Others are asked only when no stream here plays the clip.
  return !name.empty() && (std::ranges::any_of(_elements, plays) || IsPlayingElsewhere(name));
}

bool AudioStreamContainer::IsSoundPlayingAny() {
  return std::ranges::any_of(_elements, &AudioStream::IsPlaying) || IsPlayingElsewhere("");
}

bool AudioStreamContainer::IsPlayingElsewhere(std::string_view name) {
  int count = 0;
  OnSoundPlayingRequest.Raise(name, count);
  return count > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  const auto found =
      std::ranges::find_if(_elements, [&](const auto& stream) { return stream->IsPlayingClip(snd_name, true); });
  return found == _elements.end() ? PlayingSound::Empty : PlayingSound(*found);
}

PlayingSound AudioStreamContainer::GetJustStartedOnce(std::string_view snd_name, float pitch) const {
  // Pooled streams only: a sound on a source that a caller supplied is not handed out to another.
  const auto found = std::ranges::find_if(
      _elements, [&](const auto& stream) { return stream->IsPooled() && stream->JustStartedOnce(snd_name, pitch); });
  return found == _elements.end() ? PlayingSound::Empty : PlayingSound(*found);
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
  std::vector<PlayingSound> sounds;
  for (const Sounding& sounding : Snapshot(_elements)) sounds.push_back(sounding.sound);
  return sounds;
}

// The stream counts as free until Play() is called on it, so two calls in a row can give the same
// one.
std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  for (const auto& stream : _elements) {
    if (stream->IsPooled() && !stream->IsPlaying()) return stream;
  }
  audio_support::Note("Creating new stream on group " + Name());
  // Checked before the new stream is added, so the report first appears when 16 exist and a 17th
  // is needed.
  if (_elements.size() > kUsualStreams && audio_support::IsDebugging()) ReportCrowding();
  return BindStream(_src_parent->Add<SoundSource>());
}

void AudioStreamContainer::ReportCrowding() const {
  std::string report = fmt::format(
      "Too many [{}] sound streams are created for {} group.\nIt is recommended to take measures to reduce their "
      "number.\nList active streams now:\n",
      _elements.size(), Name());
  for (size_t i = 0; i < _elements.size(); ++i) {
    if (_elements[i]->IsPlaying()) report += fmt::format("{}. {}\n", i, _elements[i]->GetClipName());
  }
  audio_support::Error(report);
}

std::shared_ptr<AudioStream> AudioStreamContainer::BindStream(Ref<SoundSource> source) {
  // The stream keeps a reference to this group, which must therefore outlive it and stay at the
  // same address.
  return _elements.emplace_back(std::make_shared<AudioStream>(source, *this));
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
  std::erase_if(_elements, [&](const auto& element) { return element.get() == &stream; });
}

// Sources that GetEmpty() creates sit on this node, and that alone makes a stream pooled.
bool AudioStreamContainer::Holds(const SoundSource& source) const { return source.GetNode() == _src_parent; }

void AudioStreamContainer::Update() {
  // Counted in real time, so the group's fade does not slow down with the game's clock.
  if (fadeVolumeAction && (fadeVolumeAction->wait -= Clock::RealDelta()) <= kTimeTolerance) StepFade();
  // A sound started by a listener during this walk gets its first update on the next call.
  for (const auto& [stream, sound] : Snapshot(_elements)) {
    if (sound) stream->Update();
  }
}
