/*
 * Tests how sounds are started, merged, faded, muted and stopped through AudioController, and how
 * voice lines, sound names and vibration follow their own rules. The Audio fixture collects the
 * callbacks as notes in the order they come, while Recorded gives the sounds that were really
 * started, so a test can compare what was heard with who was told. Tests move time on with
 * RunSeconds or RunFrames between a start and its checks.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/settings.h"
#include "media/audio/audio_controller.h"
#include "media/audio/vibration.h"
#include "media/audio/voice_player.h"
#include "support/support.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = AudioController::Names;
using enum StreamGroup;

Asset<Sound> Clip(std::string name, float seconds = 1) { return std::make_shared<Sound>(std::move(name), seconds); }

class Audio : public testing::Test {
 protected:
  // The callback captures the fixture itself, so it must not run once the test object is gone.
  Callback<> Note(std::string what) {
    return {Owner::RunLong(), [this, what] { _notes.push_back(what); }};
  }

  std::vector<std::string> _notes;
};

TEST_F(Audio, AnEndStopsThenCompletesAndAStopNeverCompletes) {
  const PlayingSound ended = AudioController::Play(Clip("a")).OnComplete(Note("complete")).OnStop(Note("stop")).Start();
  // The clip lasts 1 second: after 0.9 about 0.1 is left and nobody has been told, and 0.2 more
  // passes the end.
  RunSeconds(0.9);
  EXPECT_NEAR(ended.TimeLeft(), 0.1, 0.02);
  EXPECT_THAT(_notes, IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(_notes, ElementsAre("stop", "complete"));

  // The pooled stream is used again, and the old handle has no say over it.
  const PlayingSound cut = AudioController::Play(Clip("b")).OnComplete(Note("never")).OnStop(Note("cut")).Start();
  ended.Stop();
  EXPECT_TRUE(cut.IsPlaying());
  EXPECT_EQ(ended, PlayingSound::Empty);
  cut.Stop();
  // A listener added to a handle whose sound is over is still called, which is why "late" arrives
  // although nothing plays.
  ended.OnComplete(Note("late"));
  RunSeconds(2);
  EXPECT_THAT(_notes, ElementsAre("stop", "complete", "cut", "late"));
}

// Started twice in one frame, a sound would be heard once, twice as loud; it plays once, as loud as the louder asked.
TEST_F(Audio, TheSameSoundTwiceInOneFrameIsOneSound) {
  const Asset<Sound> splash = Clip("splash");
  const PlayingSound first = AudioController::Play(splash).Volume(0.4f).OnComplete(Note("first")).Start();
  // The second request joins the first: both handles are equal, both listeners are kept and the
  // volume becomes the larger of 0.4 and 0.7. Another pitch or loop setting makes a separate
  // stream.
  const PlayingSound second = AudioController::Play(splash).Volume(0.7f).OnComplete(Note("second")).Start();
  const PlayingSound slower = AudioController::Play(splash).Pitch(0.5f).Start();
  const PlayingSound looped = AudioController::Play(splash).Loop(true).Start();
  EXPECT_EQ(first, second);
  EXPECT_NE(first, slower);
  EXPECT_NE(first, looped);
  EXPECT_FLOAT_EQ(first.Volume(), 0.7f);
  RunFrames(1);
  EXPECT_NE(AudioController::Play(splash).Start(), first);
  RunSeconds(1.1);
  EXPECT_THAT(_notes, ElementsAre("first", "second"));
  // Four starts: the merged pair, the slower one, the looped one and the one asked for a frame
  // later.
  EXPECT_EQ(Recorded("sound").size(), 4);
  looped.Stop();
}

TEST_F(Audio, AListPlaysWithItsPausesAndSkipsWhatIsMissing) {
  ExpectError("Sound [nothing] not found!");
  const float first = AudioController::GetSound("SFX_take_item")->Length();
  const float second = AudioController::GetSound("SFX_trash")->Length();
  // Entries such as "||0.5" are pauses in seconds, names match in any case, and "nothing" costs an
  // error but does not end the list.
  const PlayingSound list =
      AudioController::Play(Names{"sfx_TAKE_item", "||0.5", "nothing", "SFX_trash", "||1"}).Start();
  // With true, a sound that is still ahead in the list counts as playing; only the first has been
  // started here.
  EXPECT_TRUE(AudioController::IsSoundPlaying("SFX_trash", true));
  // The pause ends at first + 0.5, so at first + 0.45 one sound has started and at first + 0.6
  // both have.
  RunSeconds(first + 0.45);
  EXPECT_THAT(Recorded("sound"), ElementsAre("SFX_take_item"));
  RunSeconds(0.15);
  EXPECT_THAT(Recorded("sound"), ElementsAre("SFX_take_item", "SFX_trash"));
  // This stops 0.05 seconds before the closing pause of 1 second is over; the next 0.2 goes past
  // it.
  RunSeconds(second + 0.85);
  EXPECT_TRUE(list.IsPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(list.IsPlaying());
}

TEST_F(Audio, RepeatsCompleteOnceAndAPausedSoundNever) {
  AudioController::Play(Clip("a")).Loops(3).OnComplete(Note("three")).Start();
  // The paused sound is recorded as started, but its time stands still and its listener is not
  // called.
  AudioController::Play(Clip("b")).OnComplete(Note("paused")).Start().Pause(true);
  RunSeconds(5);
  EXPECT_THAT(Recorded("sound"), ElementsAre("a", "b", "a", "a"));
  EXPECT_THAT(_notes, ElementsAre("three"));
}

TEST_F(Audio, ARequestWithNothingToPlayStillTellsItsListeners) {
  EXPECT_FALSE(AudioController::Play("").OnStop(Note("stop")).OnComplete(Note("complete")).Start());
  EXPECT_THAT(_notes, IsEmpty());
  // The listeners are told in a later frame, not from within Start, and here completion comes
  // before the stop, the reverse of a sound that plays to its end.
  RunFrames(2);
  EXPECT_THAT(_notes, ElementsAre("complete", "stop"));
}

TEST_F(Audio, OptionsAfterTheStartAreForwardedOrRefused) {
  ExpectError("Can't be changed Group after start");
  const AudioHandler request = AudioController::Play(Clip("a"));
  request.Start();
  // Volume and loop reach the running sound, so the 1 second clip still plays after 3 seconds. The
  // change of group is refused with an error and the sound stays in FX.
  request.Volume(0.5f).Loop(true).LikeVoice();
  RunSeconds(3);
  EXPECT_TRUE(AudioController::IsSoundPlaying("A", FX));
  EXPECT_FLOAT_EQ(request.Handle().TryGetSource()->volume, 0.8f * 0.5f);
}

TEST_F(Audio, MusicTakesOverItsOwnClipAndReplacesAnotherUnlessThatIsAwaited) {
  const PlayingSound tune = AudioController::PlayMusic(Clip("tune"), 1, true);
  RunSeconds(0.5);
  // This is another Sound object whose name differs only in case; the running music is kept at its
  // position and just takes the new volume.
  EXPECT_EQ(AudioController::PlayMusic(Clip("TUNE"), 0.5f, true), tune);
  EXPECT_NEAR(tune.Time(), 0.5, 0.02);
  EXPECT_EQ(tune.Volume(), 0.5f);

  const PlayingSound jingle = AudioController::PlayMusic(Clip("jingle"), 1, false).OnComplete(Note("jingle"));
  EXPECT_FALSE(tune);
  ExpectError("[MUSIC] Sound jingle cannot be stopped due to SOLO playback");
  // The refused request leaves the jingle playing and logs the error.
  AudioController::PlayMusic(Clip("next"));
  EXPECT_TRUE(jingle);
}

TEST_F(Audio, StoredVolumesAndMutesApplyFromTheStart) {
  Settings::SetFloat("QELMainVolume", 0.25f);
  Settings::SetFloat("qelgroupvolumeFX", 0.5f);
  Settings::SetInt("qelgroupmutedFX", 1);
  const PlayingSound plain = AudioController::PlaySound(Clip("a"), FX, -1);
  const PlayingSound muted = AudioController::PlaySound(Clip("b")).Mute(true);
  EXPECT_EQ(Mixer::Volume(), 0.25f);
  EXPECT_FLOAT_EQ(plain.TryGetSource()->volume, 0.4f);
  EXPECT_TRUE(plain.TryGetSource()->mute);
  EXPECT_TRUE(QEL::Audio::Common::IsGroupSettingsMuted(VOICE));

  // The last false keeps the change out of the settings, so the stored FX mute stays 1. Unmuting
  // the group does not lift the mute that a stream was given for itself.
  AudioController::MuteStreams(FX, false, false);
  AudioController::EnableMusic(false);
  EXPECT_FALSE(plain.TryGetSource()->mute);
  EXPECT_TRUE(muted.TryGetSource()->mute);
  EXPECT_EQ(Settings::GetInt("qelgroupmutedFX"), 1);
  EXPECT_EQ(Settings::GetInt("qelgroupmutedMUSIC"), 1);
}

TEST_F(Audio, AGroupFadesInStepsAndAStreamWithinWhatIsLeftOfIt) {
  AudioStreamContainer& voices = AudioController::GetGroup(VOICE);
  std::vector<int> percents;
  voices.OnGroupVolumeChanged.Add(Owner::RunLong(),
                                  [&](float volume) { percents.push_back(std::lround(volume * 100)); });
  voices.SetVolume(0, 1, false);
  const PlayingSound sound = AudioController::PlaySound(Clip("a", 0.5f));
  // The clip has only 0.5 seconds left, so the fade of 2 seconds is shortened to that: after 0.25
  // the volume is about half.
  sound.Stop(2);
  RunSeconds(0.25);
  // The group goes from 1 to 0 in steps of 0.2; two of the five have been taken after a quarter of
  // a second.
  EXPECT_THAT(percents, ElementsAre(80, 60));
  EXPECT_NEAR(sound.Volume(), 0.5, 0.05);
  RunSeconds(2);
  EXPECT_THAT(percents, ElementsAre(80, 60, 40, 20, 0));
}

TEST_F(Audio, StreamsOnCallersSourcesAllStopAndSurviveTheirLoss) {
  LoadTestScene("[{node: A, SoundSource: {}}, {node: B, SoundSource: {}}]");
  const auto sources = World::FindAll<SoundSource>();
  // Both start in one frame with the same name but on different sources, so they are not merged,
  // and StopSound counts 2.
  for (const Ref<SoundSource>& source : sources) AudioController::Play(Clip("a")).Loop(true).Start(source);
  EXPECT_EQ(AudioController::StopSound("a"), 2);

  // The returned 4 is the playing time, 8 seconds halved by the argument 2. Loading an empty scene
  // then removes the source, and the listener must still hear of the end.
  EXPECT_EQ(AudioController::PlaySound(Clip("b", 8), sources[0], FX, 1, false, 2, Note("over")), 4);
  LoadTestScene("[]");
  RunFrames(2);
  EXPECT_THAT(_notes, ElementsAre("over"));
  EXPECT_FALSE(AudioController::GetGroup(FX).IsSoundPlayingAny());
}

TEST_F(Audio, APhraseTalksUntilItEndsAndNotAtAllWhenMuted) {
  std::vector<bool> talking;
  const Callback<bool> talk(Owner::RunLong(), [&](bool on) { talking.push_back(on); });
  AudioController::Play(Clip("hello")).StartPhrase(talk);
  RunSeconds(1.1);
  AudioController::MuteStreams(VOICE, true, false);
  // A muted phrase is refused before the talk callback is called, so no second true appears.
  EXPECT_FALSE(AudioController::Play(Clip("hello")).StartPhrase(talk));
  EXPECT_THAT(talking, ElementsAre(true, false));
}

TEST(VoicePlayer, LinesWaitForSilenceUnlessSolo) {
  const PlayingSound greeting = VoicePlayer::PlayVoiceAsSolo("zumclub_1");
  VoicePlayer::PlayVoiceIfSoundsNotPlaying("zumclub_2");
  // A line is held back while a sound from its list plays, or any sound when no list is given.
  // Thus zumclub_2 is dropped twice, zumclub_3 plays beside the greeting, and the solo line cuts
  // the greeting off.
  VoicePlayer::PlayVoiceIfSoundsNotPlaying("zumclub_2", {"zumclub_1"});
  VoicePlayer::PlayVoiceIfSoundsNotPlaying("zumclub_3", {"zumclub_5"});
  VoicePlayer::PlayVoiceAsSolo("zumclub_4");
  EXPECT_FALSE(greeting);
  EXPECT_THAT(Recorded("sound"), ElementsAre("zumclub_1", "zumclub_3", "zumclub_4"));
}

TEST(SoundName, RefusesOnlyWhatCannotBePlayed) {
  FieldReader reader;
  SoundName name;
  // Any letter case, a pause and an empty name can be read; a misspelt name fails while the data
  // is read, not later when it should sound.
  for (const char* good : {"zumclub_1", "sfx_trash", "||0.5", ""}) {
    EXPECT_NO_THROW(Coding<SoundName>::Read(name, good, reader)) << good;
  }
  EXPECT_THROW(Coding<SoundName>::Read(name, "SFX_trsh", reader), DataError);
}

TEST(Vibration, NeedsAndroidAndThePlayersConsent) {
  Vibration::Vibrate(20);
  Vibration::SetEnabled(false, true);
  Vibration::Vibrate(20);
  // The second argument says whether the choice is stored: this one is not, so the setting stays
  // 0. The last call is then enabled but still does nothing, because the platform is iOS.
  Vibration::SetEnabled(true, false);
  Platform::SetKind(PlatformKind::Ios);
  Vibration::Vibrate(20);
  EXPECT_EQ(Recorded("vibration").size(), 1);
  EXPECT_EQ(Settings::GetInt("vibroEnabled", 1), 0);
}

}  // namespace
