#include <numeric>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "support/support.h"

namespace {

using testing::ElementsAre;

Asset<Sound> Cooked(const std::string& name) { return Catalog::Load<Sound>(std::string(Sound::kCommonFolder) + name); }

std::vector<float> Hear(double seconds) {
  Mixer::TakeRecording();
  RunSeconds(seconds);
  return Mixer::TakeRecording();
}

double Loudness(std::span<const float> samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

// Lets a change reach the speaker, which glides to it.
double LoudnessNow() {
  RunFrames(3);
  return Loudness(Hear(2));
}

TEST(Playback, RunsItsLengthOnTheRealClockWithNoSpeaker) {
  Playback playback;
  playback.sound = std::make_shared<Sound>("two seconds", 2);
  playback.pitch = 2;
  playback.mute = true;
  playback.Play();
  Clock::SetScale(0);
  RunFrames(30);
  EXPECT_NEAR(playback.Position(), 1, 0.001);

  playback.Pause();
  RunSeconds(5);
  playback.Resume();
  Mixer::SetPaused(true);
  RunSeconds(5);
  EXPECT_NEAR(playback.Position(), 1, 0.001);

  playback.ignore_pause = true;
  RunFrames(29);
  EXPECT_TRUE(playback.IsPlaying());
  RunFrames(1);
  EXPECT_FALSE(playback.IsPlaying());
  EXPECT_EQ(playback.Position(), 0);
  EXPECT_THAT(Recorded("sound"), ElementsAre("two seconds"));
}

TEST(Mixer, AStartedSoundReachesTheMixThroughEveryVolume) {
  ASSERT_TRUE(Mixer::OpenRecorder());
  EXPECT_EQ(LoudnessNow(), 0);
  Playback engine;
  engine.sound = Cooked("SFX_car_engine_loop");
  engine.loop = true;
  engine.group = "Street/Cars";
  engine.Play();
  const double full = LoudnessNow();
  EXPECT_GT(full, 0.05);

  engine.volume = 0.5f;
  Mixer::SetVolume(0.5f);
  Mixer::SetGroupVolume("Street", 0.5f);
  EXPECT_NEAR(LoudnessNow() / full, 0.125, 0.01);
  engine.mute = true;
  EXPECT_LT(LoudnessNow(), 1e-5);
  engine.mute = false;
  Mixer::SetPaused(true);
  EXPECT_LT(LoudnessNow(), 1e-5);
  Mixer::SetPaused(false);
  EXPECT_GT(LoudnessNow(), full / 10);
  engine.Stop();
  EXPECT_LT(LoudnessNow(), 1e-5);
}

TEST(Mixer, SoundsOfOneFrameStartOnTheSameSample) {
  ASSERT_TRUE(Mixer::OpenRecorder());
  Playback first, second;
  first.sound = second.sound = Cooked("SFX_referee_whistle");
  first.volume = second.volume = 0.4f;
  first.Play();
  const double alone = Loudness(Hear(1));
  first.Play();
  second.Play();
  EXPECT_NEAR(Loudness(Hear(1)) / alone, 2, 0.01);
}

TEST(Mixer, StreamedMusicLoopsWithoutAGap) {
  ASSERT_TRUE(Mixer::OpenRecorder());
  Playback music;
  music.sound = Cooked("Map Tune");
  music.loop = true;
  music.SetPosition(music.sound->Length() - 2);
  music.Play();
  RunFrames(3);
  const std::vector<float> heard = Hear(4);
  constexpr size_t kMoment = Mixer::kRecordingRate / 100;
  for (size_t at = 0; at + kMoment <= heard.size(); at += kMoment) {
    ASSERT_GT(Loudness(std::span(heard).subspan(at, kMoment)), 0.001) << at;
  }
  EXPECT_NEAR(music.Position(), 2, 0.1);
}

TEST(SoundSource, IsAuthoredByBareNameAndStopsWithItsNode) {
  LoadTestScene("- {node: Radio, SoundSource: {sound: Map Tune, play_when_enabled: true}}");
  const Ref<SoundSource> radio = World::Find<SoundSource>();
  EXPECT_TRUE(radio->IsPlaying());
  radio->GetNode()->Deactivate();
  EXPECT_FALSE(radio->IsPlaying());
}

}  // namespace
