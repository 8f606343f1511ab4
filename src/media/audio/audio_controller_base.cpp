/*
 * Holds the single audio core and turns names and clips into requests. Play only builds an
 * AudioHandler; its Start comes back here for the group and to ask IsValidPlay. The core is built
 * by the first call of TheCore, which also applies the saved main volume and starts listening to
 * the scene loader. From then on the groups are updated in each frame. The scene loader's reports
 * cut the sounds that are not music and close and reopen valid_play.
 */
#include "media/audio/audio_controller_base.h"

#include <algorithm>
#include <deque>

#include "engine/audio/mixer.h"
#include "engine/core/frame.h"
#include "engine/platform/settings.h"
#include "framework/core/ads_interop.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/qel_settings.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/utilities/utils.h"
#include "media/audio/audio_support.h"

namespace {

constexpr std::string_view main_volume_settings_pref = "QELMainVolume";
// Below this main volume the ads are told to be silent too: 0.005 mutes them, 0.01 does not.
constexpr float kInaudible = 0.01f;
constexpr float kSoundsAllowedFromProgress = 0.5f;

struct Core {
  // A deque, because adding at its end moves no group already there, and GetGroup and GetGroups
  // hand out pointers to them.
  std::deque<AudioStreamContainer> groups;
  bool valid_play = true;
  bool release_on_change_scene = true;
};

Core* core = nullptr;

Core& TheCore() {
  if (core) return *core;
  // Set before the rest of the setup, so that a call that comes back to TheCore meanwhile finds
  // this core and does not build a second.
  core = new Core;
  Mixer::SetVolume(Settings::GetFloat(main_volume_settings_pref, 1));
  Mixer::SetPaused(false);
  AdsInterop::SetMuteSounds(Mixer::Volume() < kInaudible);
  for (const AudioGroupSettings& settings : QELSettings::settings().audio_groups) {
    // The number of groups so far is the new group's index, which gives its default name: the
    // first is "FX", the fourth "Id 3".
    core->groups.emplace_back(settings, AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(core->groups.size())));
  }
  SceneLoaderBase::OnScreenObscured.Add(Owner::RunLong(), AudioControllerBase::OnScreenObscured);
  SceneLoaderBase::OnLoadProgressChange.Add(Owner::RunLong(), AudioControllerBase::OnLoadProgress);
  return *core;
}

void AdvanceAudioGroups() {
  // Reads the pointer itself and not TheCore, so that a frame without any use of sound does not
  // set up the core.
  if (!core) return;
  for (AudioStreamContainer& group : core->groups) group.Update();
}

// Always with a decimal point, whatever the device's language. What is not a number is no pause.
float PauseIn(std::string_view entry) {
  // The entry must begin with PAUSE, as the prefix is cut off by length alone.
  return ParseFloat(Trimmed(entry.substr(AudioControllerBase::PAUSE.size()))).value_or(0);
}

// Reports the error but still gives a request, an empty one, so that callers can go on chaining
// options. Its Start plays nothing and tells the listeners on the next frame.
AudioHandler Refuse(std::string_view reason, std::source_location place) {
  audio_support::Error(reason);
  return {{}, {}, place};
}

PlayingSound StartOnce(const AudioHandler& request, float volume, bool loop) {
  // Without duplicates, Start finds the same clip already playing in the group and gives it this
  // volume and loop, so music asked for twice does not begin again.
  return request.Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

// After the playheads have moved, so that a completion is told in the frame in which the sound ends.
FRAME_SYSTEM(Phase::Routines, AdvanceAudioGroups);

AudioHandler AudioControllerBase::Play(std::string_view name, Place place) {
  // An empty name skips the lookup, and with it the error for a sound that is not found.
  const Asset<Sound> clip = name.empty() ? nullptr : GetSound(name);
  return {clip ? Clips{clip} : Clips(), {}, place};
}

AudioHandler AudioControllerBase::Play(const Names& names, Place place) {
  if (names.empty()) return Refuse("ArgumentNull - Audio clip names can not be empty!", place);
  if (names.size() == 1) return Play(names.front(), place);

  Clips clips;
  std::vector<float> intervals;
  float pause = 0;
  for (const std::string& name : names) {
    if (name.starts_with(PAUSE)) {
      // Pauses add up until a clip that is found takes them: {"||0.5", "||1", "a", "b"} gives the
      // clips a and b the intervals {1.5, 0}. A name that is not found leaves its pause to the
      // next clip.
      pause += PauseIn(name);
    } else if (Asset<Sound> clip = GetSound(name)) {
      intervals.push_back(std::exchange(pause, 0));
      clips.push_back(std::move(clip));
    }
  }
  if (clips.empty())
    return Refuse("No sound was found for a queue! Sound Names: " + Utils::ConvertToString(names), place);
  // A pause at the end belongs to no clip, so there is then one interval more than clips: {"a",
  // "||2"} gives {0, 2}.
  if (pause > 0) intervals.push_back(pause);
  return {std::move(clips), std::move(intervals), place};
}

AudioHandler AudioControllerBase::Play(Asset<Sound> clip, Place place) { return Play(Clips{std::move(clip)}, place); }

AudioHandler AudioControllerBase::Play(Clips clips, Place place) {
  if (clips.empty()) return Refuse("ArgumentNull - AudioClips can not be empty!", place);
  if (!clips.front()) return Refuse("You're trying to play a NULL AudioClip! Check it.", place);
  return {std::move(clips), {}, place};
}

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
  return StartOnce(Play(name).LikeMusic(), volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(Asset<Sound> clip, float volume, bool loop) {
  return StartOnce(Play(std::move(clip)).LikeMusic(), volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view snd_name, float volume_override, bool loop) {
  return StartOnce(Play(snd_name).LikeVoice(), volume_override, loop);
}

Asset<Sound> AudioControllerBase::GetSound(std::string_view name) { return audio_support::FindSound(name); }

bool AudioControllerBase::IsSoundPlaying(std::string_view name, bool searchInWholeSequence) {
  return std::ranges::any_of(TheCore().groups,
                             [&](auto& group) { return group.IsSoundPlaying(name, searchInWholeSequence); });
}

int AudioControllerBase::StopSound(std::string_view name, float fade_duration) {
  int count = 0;
  for (AudioStreamContainer& group : TheCore().groups) count += group.StopSound(name, fade_duration);
  return count;
}

void AudioControllerBase::Release(bool leave_music) {
  for (AudioStreamContainer* group : leave_music ? GetGroups(false) : GetGroups()) group->Release();
}

float AudioControllerBase::GetVolume() {
  // Called for its setup: before it, the mixer does not have the saved volume yet.
  TheCore();
  return Mixer::Volume();
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  TheCore();
  Mixer::SetVolume(volume);
  // A volume that is not saved changes the mixer alone; the ads keep their last state.
  if (!save_prefs) return;
  Settings::SetFloat(main_volume_settings_pref, volume);
  AdsInterop::SetMuteSounds(volume < kInaudible);
}

bool AudioControllerBase::IsPaused() {
  TheCore();
  return Mixer::IsPaused();
}

void AudioControllerBase::Pause(bool pause) {
  // The setup has to come first, because it unpauses the mixer and would undo this pause if it ran
  // later.
  TheCore();
  Mixer::SetPaused(pause);
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  for (AudioStreamContainer& group : TheCore().groups) group.Mute(mute, save_prefs);
}

bool AudioControllerBase::IsEnabledSounds() {
  // Needs a main volume other than 0 and at least one group that is not muted. With no groups at
  // all the answer is false.
  return !IsMuted() && !std::ranges::all_of(TheCore().groups, &AudioStreamContainer::IsMuted);
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
  return index >= 0 && index < std::ssize(TheCore().groups) ? &TheCore().groups[index] : nullptr;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
  std::vector<AudioStreamContainer*> groups;
  for (AudioStreamContainer& group : TheCore().groups) groups.push_back(&group);
  return groups;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
  std::vector<AudioStreamContainer*> groups = GetGroups();
  std::erase_if(groups, [&](const AudioStreamContainer* group) { return group->IsMusicLike() != music_like; });
  return groups;
}

HIDDEN_MENU_EXTENSION(Utility, 0, AudioControllerBase::AddMuteMusicToHiddenMenu);

void AudioControllerBase::AddMuteMusicToHiddenMenu(Ref<Node> parent) {
  // The toggle says "enable" while the group knows only mute, so the value is turned round here
  // and in the toggle's first state. It is not saved.
  const auto enable_music = [](bool on) { GetGroup(AudioGroupSettings::MUSIC)->Mute(!on, false); };
  CanvasConstructor::AddToggle(parent, "Enable Music", !GetGroup(AudioGroupSettings::MUSIC)->IsMuted(),
                               {parent, enable_music});
}

bool AudioControllerBase::IsValidPlay() {
  // Asking also repairs: if no level is being loaded, a closed flag is opened again, so a load
  // that never reported enough progress cannot keep the game silent.
  if (!TheCore().valid_play && !SceneLoaderBase::IsLoadingLevel()) TheCore().valid_play = true;
  return TheCore().valid_play;
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) { TheCore().release_on_change_scene = enabled; }

void AudioControllerBase::OnScreenObscured() {
  // With the switch off, the darkened screen neither cuts sounds nor closes valid_play.
  if (!TheCore().release_on_change_scene) return;
  ReleaseLeaveMusic();
  TheCore().valid_play = false;
}

void AudioControllerBase::OnLoadProgress(float progress) {
  // Exactly half is still refused; the progress has to be above 0.5.
  TheCore().valid_play = progress > kSoundsAllowedFromProgress;
}

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
  for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
}
