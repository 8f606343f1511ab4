// The audio core owns every sound that the game plays: the main volume, the groups, and the rule for scene changes
// (effects and voices are cut when the screen goes dark and refused until the next scene is half loaded; music goes
// on). It sets itself up on first use. Game code usually goes through AudioController.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "media/audio/audio_handler.h"
#include "media/audio/audio_stream_container.h"
#include "media/audio/sound_name.h"

class AudioControllerBase {
 public:
  using Names = std::vector<std::string>;
  using Clips = std::vector<Asset<Sound>>;
  using Place = std::source_location;

  // In a list of names, "||0.5" is a pause of half a second.
  static constexpr std::string_view PAUSE = "||";

  // Requests, in FX unless told otherwise; nothing sounds before Start. A name that is not found is an error, but an
  // empty one is just silent. A list plays one after another.
  [[nodiscard]] static AudioHandler Play(std::string_view name, Place place = Place::current());
  [[nodiscard]] static AudioHandler Play(const Names& names, Place place = Place::current());
  [[nodiscard]] static AudioHandler Play(const std::vector<SoundName>& names, Place place = Place::current()) {
    return Play(Names(names.begin(), names.end()), place);
  }
  [[nodiscard]] static AudioHandler Play(Asset<Sound> clip, Place place = Place::current());
  [[nodiscard]] static AudioHandler Play(Clips clips, Place place = Place::current());
  // One of a list of names or clips.
  template <class List>
  [[nodiscard]] static AudioHandler PlayRandom(const List& list, Place place = Place::current()) {
    return list.empty() ? Play(Names(), place) : Play(Random::Pick(list), place);
  }

  // These start at once, or take over the same clip if it is playing.
  static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
  static PlayingSound PlayMusic(Asset<Sound> clip, float volume = 1, bool loop = true);
  static PlayingSound PlayVoice(std::string_view snd_name, float volume_override = 1, bool loop = false);

  // The clip of that name in the current language, or else among tunes and effects.
  static Asset<Sound> GetSound(std::string_view name);
  static bool IsSoundPlaying(std::string_view name, bool searchInWholeSequence = false);
  static int StopSound(std::string_view name, float fade_duration = 0);
  static void Release(bool leave_music);
  static void ReleaseLeaveMusic() { Release(true); }

  static float GetVolume();
  static void SetVolume(float volume, bool save_prefs);
  static bool IsMuted() { return GetVolume() == 0; }
  static void Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0 : 1, save_prefs); }
  static bool IsPaused();
  static void Pause(bool pause);

  static void SetSoundsVolume(float volume, bool save_prefs);
  static void SetMusicVolume(float volume, bool save_prefs);
  static void MuteAllStreams(bool mute, bool save_prefs);
  static void EnableSounds(bool enable, bool save_prefs) { MuteAllStreams(!enable, save_prefs); }
  static bool IsEnabledSounds();

  static AudioStreamContainer* GetGroup(int index);  // none when there is no such group
  static std::vector<AudioStreamContainer*> GetGroups();
  static std::vector<AudioStreamContainer*> GetGroups(bool music_like);

  static void AddMuteMusicToHiddenMenu(Ref<Node> parent);

  static bool IsValidPlay();
  static void ReleaseOnChangeScene(bool enabled);
  // What the scene loader reports.
  static void OnScreenObscured();
  static void OnLoadProgress(float progress);
};

// For the hidden menu's time-scale control.
struct AudioCoreBridge {
  static void ChangeHandleTimeScaleForAudio(bool handle);
};

struct LanguageAudio {
  static Asset<Sound> GetSoundByName(std::string_view name, bool /*multilanguage*/ = false) {
    return AudioControllerBase::GetSound(name);
  }
};
