/*
 * Checks sound by its timing and by the loudness of what the mixer would send to a speaker. Tests
 * that listen first open a recorder, then run frames and take the recorded samples; TakeRecording
 * also empties the recording, so a measurement starts clean after a call whose result is dropped.
 * Loudness is compared as a ratio to an earlier measurement where the level of the sound file
 * itself does not matter.
 */
#include <numeric>

#include "cook/sound/recipe.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/formats/files.h"
#include "support/support.h"

namespace {

using testing::ElementsAre;

Asset<Sound> Cooked(const std::string& name) { return Catalog::Load<Sound>(std::string(Sound::kCommonFolder) + name); }

// The first call throws away what was recorded earlier, so the result covers just these seconds.
std::vector<float> Hear(double seconds) {
  Mixer::TakeRecording();
  RunSeconds(seconds);
  return Mixer::TakeRecording();
}

// This is the root mean square. The start value 0.0 makes the sum a double; with an integer 0 each
// step would be cut to a whole number. An empty span gives NaN, so a caller needs at least one
// sample.
double Loudness(std::span<const float> samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

// Lets a change reach the speaker, which glides to it, and a stopped sound fade out.
double LoudnessNow() {
  RunSeconds(0.1);
  return Loudness(Hear(2));
}

TEST(Playback, RunsItsLengthOnTheRealClockWithNoSpeaker) {
  Playback playback;
  playback.sound = std::make_shared<Sound>("two seconds", 2);
  playback.pitch = 2;
  playback.mute = true;
  playback.Play();
  Clock::SetScale(0);
  // Half a second at pitch 2 plays one second of the sound, although the game clock stands still
  // and the playback is mute.
  RunFrames(30);
  EXPECT_NEAR(playback.Position(), 1, 0.001);

  playback.Pause();
  RunSeconds(5);
  playback.Resume();
  // Resume comes just before the mixer pauses and no frame runs between them, so the position may
  // not move in either stretch of 5 s.
  Mixer::SetPaused(true);
  RunSeconds(5);
  EXPECT_NEAR(playback.Position(), 1, 0.001);

  playback.ignore_pause = true;
  // One second of sound is left, which at pitch 2 takes 30 frames: it still plays after 29 and is
  // over after one more, with its position back at 0.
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
  // The volumes multiply: 0.5 of the playback, 0.5 of the mixer and 0.5 of Street, which also
  // covers the group Street/Cars below it, make 0.125.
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

// A held tone of a thousand hertz, which each millisecond holds whole.
Asset<Sound> Hum() {
  const std::filesystem::path file = TestFolder() / "hum.ogg";
  WriteFile(file, cook::Recipe(Data::FromYaml("{loop: 1, mix: tone 1000 1 env=hold}"), {}).Render().ToVorbis());
  return std::make_shared<Sound>("hum", 1, file);
}

TEST(Mixer, AStoppedSoundFadesOutWithoutAClick) {
  ASSERT_TRUE(Mixer::OpenRecorder());
  Playback hum;
  hum.sound = Hum();
  hum.loop = true;
  hum.Play();
  // Lets the start of the tone pass, so that the recording taken below begins at a steady level
  // and its first millisecond can serve as the measure.
  RunFrames(10);
  Mixer::TakeRecording();
  constexpr int kFramesBefore = 10;
  RunFrames(kFramesBefore);
  hum.Stop();
  RunSeconds(0.5);
  const std::vector<float> heard = Mixer::TakeRecording();

  // The factor 2 is there because the recording holds two samples for each moment, one after the
  // other.
  constexpr size_t kMillisecond = Mixer::kRecordingRate / 1000 * 2;
  std::vector<double> envelope;
  for (size_t at = 0; at + kMillisecond <= heard.size(); at += kMillisecond) {
    envelope.push_back(Loudness(std::span(heard).subspan(at, kMillisecond)));
  }
  const double level = envelope.front();
  ASSERT_GT(level, 0.05);
  double steepest = 0;
  for (size_t i = 1; i < envelope.size(); ++i) steepest = std::max(steepest, envelope[i - 1] - envelope[i]);
  // The tone itself wavers by some 5% from one millisecond to the next; cut off, it fell by 80%.
  EXPECT_LT(steepest / level, 0.1);
  // Ten frames are 166 whole milliseconds. The tone must still have over half its level 20 ms
  // after the stop and be silent after 150 ms, so the fade is neither a cut nor a long tail.
  const auto stop = static_cast<size_t>(kFramesBefore * kTestFrameSeconds * 1000);
  EXPECT_GT(envelope.at(stop + 20), level / 2);
  EXPECT_LT(envelope.at(stop + 150), 1e-5);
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
  // Two equal waves that start together add up to twice the loudness. If one began even a little
  // later, they would partly cancel and the ratio would drop.
  EXPECT_NEAR(Loudness(Hear(1)) / alone, 2, 0.01);
}

TEST(Mixer, StreamedMusicLoopsWithoutAGap) {
  ASSERT_TRUE(Mixer::OpenRecorder());
  Playback music;
  music.sound = Cooked("Map Tune");
  music.loop = true;
  // Starting 2 s before the end puts the seam in the middle of the 4 s that are heard. Every short
  // window must hold sound, so a gap at the seam fails the test, and the position ends about 2 s
  // into the next round.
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
  // The scene gives only "Map Tune", without a folder, and the source plays as soon as the scene
  // is loaded.
  EXPECT_TRUE(radio->IsPlaying());
  radio->GetNode()->Deactivate();
  EXPECT_FALSE(radio->IsPlaying());
}

}  // namespace
