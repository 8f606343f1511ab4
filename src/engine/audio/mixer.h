// The mixer is the listener: the volume and the pause that apply to all sounds, and the speaker that they go to.
// Until a speaker is opened nothing is decoded or mixed, and sounds only take their time.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Channel;
class Playback;

class Mixer {
 public:
  // The system's usual output. Without one the game stays silent and this gives false.
  static bool OpenSpeaker();
  // In place of a speaker: each frame is mixed on the game's clock, for TakeRecording to hand over in stereo.
  static constexpr int kRecordingRate = 48000;
  static bool OpenRecorder();
  static std::vector<float> TakeRecording();
  // Silences the speaker while the program is in the background and runs no frames.
  static void Suspend(bool suspended);

  static float Volume();
  static void SetVolume(float volume);  // 0 to 1
  static bool IsPaused();
  static void SetPaused(bool paused);

  // Groups are named by paths, and are at 1 until set. "Wall/Bass" is also subject to "Wall".
  static float GroupVolume(std::string_view group);
  static void SetGroupVolume(std::string_view group, float volume);

  // The engine's frame calls these: the first before the frame hooks, the second when game code has had its say.
  static void AdvanceSounds();
  static void UpdateSpeaker();

 private:
  friend class Playback;

  static void Add(Playback& playback);
  static void Remove(Playback& playback);
  // A channel cut off at once would click: one that is heard fades out before it goes.
  static void FadeOut(std::unique_ptr<Channel> channel);
  static float GainOf(std::string_view group);
};

}  // namespace engine
