/*
 * Keeps the state of all sound in one Desk and moves it on twice a frame. AdvanceSounds moves the
 * playbacks along by the real clock and retires those that have ended; later UpdateSpeaker brings
 * the channels into line with what game code has set since. A channel belongs to its playback
 * until that lets go of it, then to one of the desk's two lists until it has ended or faded.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <map>

#include "engine/audio/playback.h"
#include "engine/audio/speaker.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Long enough that the steps of the frames do not click, short enough to sound like a stop.
constexpr double kFadeOutSeconds = 0.08;

// `from` is the gain at which the fade began; each step is worked out from it and not from the
// last gain.
struct FadingOut {
  std::unique_ptr<Channel> channel;
  float from;
  double left = kFadeOutSeconds;
};

struct Desk {
  float volume = 1;
  bool paused = false;
  std::map<std::string, float, std::less<>> group_volumes;
  // Not owned. Each playback takes itself out in Stop, which its destructor calls, so no pointer
  // outlives its playback.
  std::vector<Playback*> playbacks;  // playing or paused, in the order of starting
  // A speaker lags a little behind the clock; these have ended for the game and are heard out.
  std::vector<std::unique_ptr<Channel>> ringing_out;
  std::vector<FadingOut> fading_out;
  bool recording = false;
  double frames_owed = 0;
  std::vector<float> recorded;
};

// Never destroyed: a playback in another static may still stop.
Desk& desk = *new Desk;

void MixIntoRecording(float seconds) {
  // Only whole frames can be mixed, so the fraction is carried over. At 144 game frames a second
  // 333.33 are owed: 333 are mixed, and about every third time 334, which keeps the recording in
  // step with the clock.
  desk.frames_owed += static_cast<double>(seconds) * Mixer::kRecordingRate;
  const int frames = static_cast<int>(desk.frames_owed);
  desk.frames_owed -= frames;
  const std::vector<float> mixed = Speaker::Mix(frames);
  desk.recorded.insert(desk.recorded.end(), mixed.begin(), mixed.end());
}

}  // namespace

FRAME_SYSTEM(Phase::Sound, Mixer::AdvanceSounds);
FRAME_SYSTEM(Phase::Destruction, Mixer::UpdateSpeaker);

bool Mixer::OpenSpeaker() {
  if (Speaker::OpenDefault()) return true;
  Log::Info("There is no sound device; playing without sound");
  return false;
}

// Once recording, a further call opens nothing; after a failure the next call tries again.
bool Mixer::OpenRecorder() { return desk.recording = desk.recording || Speaker::OpenLoopback(kRecordingRate); }

std::vector<float> Mixer::TakeRecording() { return std::exchange(desk.recorded, {}); }

void Mixer::Suspend(bool suspended) { Speaker::Suspend(suspended); }

float Mixer::Volume() { return desk.volume; }

void Mixer::SetVolume(float volume) { desk.volume = std::clamp(volume, 0.f, 1.f); }

bool Mixer::IsPaused() { return desk.paused; }

void Mixer::SetPaused(bool paused) { desk.paused = paused; }

float Mixer::GroupVolume(std::string_view group) {
  const auto found = desk.group_volumes.find(group);
  return found == desk.group_volumes.end() ? 1 : found->second;
}

void Mixer::SetGroupVolume(std::string_view group, float volume) {
  // Unlike the main volume, a group may go above 1.
  desk.group_volumes[std::string(group)] = std::max(volume, 0.f);
}

float Mixer::GainOf(std::string_view group) {
  // Multiplies the group by each of its parents in turn. With "Wall/Bass" at 0.5 and "Wall" at 0.4
  // the gain is 0.2.
  const size_t slash = group.rfind('/');
  return GroupVolume(group) * (slash == std::string_view::npos ? 1 : GainOf(group.substr(0, slash)));
}

void Mixer::Add(Playback& playback) { desk.playbacks.push_back(&playback); }

void Mixer::Remove(Playback& playback) { std::erase(desk.playbacks, &playback); }

void Mixer::FadeOut(std::unique_ptr<Channel> channel) {
  // What cannot be heard has nothing to fade, and is destroyed on return.
  if (!channel || !channel->IsRunning() || channel->HasEnded() || channel->Gain() <= 0) return;
  const float from = channel->Gain();
  desk.fading_out.push_back({std::move(channel), from});
}

void Mixer::AdvanceSounds() {
  // Comes before the playbacks move, so it mixes the channels as the last UpdateSpeaker left them.
  if (desk.recording) MixIntoRecording(Clock::RealDelta());
  // Runs backwards because Stop erases the playback from this list; what then shifts down has been
  // visited already.
  for (size_t i = desk.playbacks.size(); i-- > 0;) {
    Playback& playback = *desk.playbacks[i];
    if (playback.Advance(Clock::RealDelta())) continue;
    std::unique_ptr<Channel>& channel = playback._channel;
    // Taken away before Stop, which would otherwise fade out the tail. A streamed channel stays,
    // and Stop does fade it.
    if (channel && channel->IsRunning() && !channel->IsStreamed()) {
      desk.ringing_out.push_back(std::move(channel));
    }
    playback.Stop();
  }
}

void Mixer::UpdateSpeaker() {
  if (!Speaker::IsOpen()) return;
  std::erase_if(desk.ringing_out, [](const auto& channel) { return channel->HasEnded(); });
  // Each is silent for a whole frame before it goes, so that the speaker has glided down to nothing.
  std::erase_if(desk.fading_out, [](FadingOut& fading) {
    // Tested before the gain is lowered, so the frame that sets 0 is not the one that erases. From
    // 0.8, with frames of 0.03 seconds, the gains are 0.5, 0.2 and 0, and the next frame removes
    // it.
    if (fading.channel->Gain() <= 0 || fading.channel->HasEnded()) return true;
    fading.left -= Clock::RealDelta();
    fading.channel->SetGain(fading.from * static_cast<float>(std::max(0.0, fading.left / kFadeOutSeconds)));
    return false;
  });
  // Gathered first and started in one call, so that sounds begun in the same frame stay in step.
  std::vector<Channel*> starting;
  for (Playback* playback : desk.playbacks) {
    if (Channel* channel = playback->UpdateChannel()) starting.push_back(channel);
  }
  Channel::StartTogether(starting);
}

}  // namespace engine
