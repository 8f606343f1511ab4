// The dance club's band, its music and its two stages for one, played from the map: six dolls play the band's song to
// its end, each music device takes the music from the one before, a doll scratches at the DJ table, and one gives an
// interview.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr char kClub[] = "DanceClubLocation", kDiamonds[] = "ResourceCount-Diamonds", kTune[] = "Dance Club Tune";

class DanceClubBand : public testing::Test {
 protected:
  void SetUp() override {
    child.Tap("Clubs/Dance");
    child.Until(kClub);
    child.WaitForEvent("sound", "zumclub_41");
  }

  int64_t Diamonds() { return child.Setting(kDiamonds).Integer(); }
  // What loops now, the club's tune aside, and whether that is heard.
  std::vector<std::string> Music() {
    std::vector<std::string> playing;
    for (const HeardSound& sound : child.Sounds()) {
      const bool steps = sound.name.starts_with("SFX_steps");
      if (sound.loop && sound.name != kTune && !steps && sound.gain > 0.001) playing.push_back(sound.name);
    }
    return playing;
  }
  bool TuneHeard() {
    return std::ranges::any_of(
        child.Sounds(), [](const HeardSound& sound) { return sound.name == kTune && sound.gain > 0 && !sound.paused; });
  }
  void ExpectOnly(const std::string& sound) {
    child.Wait(0.3);
    EXPECT_THAT(Music(), testing::ElementsAre(testing::HasSubstr(sound)));
    EXPECT_FALSE(TuneHeard());
  }

  ClubVisitor child{
      {.scene = "Map",
       .settings = PastTheSportLessons({{"MapTutorial", 1},
                                        {kDiamonds, 100},
                                        {"LocationOnSceneMastersSkins_DANCE_CLUB",
                                         R"({"Masters":["Zuri","Lola","Mika","Carmen","Imani","Vivi"]})"}})}};
};

TEST_F(DanceClubBand, SixDollsPlayTheBandsSongToItsEndAndArePaidFive) {
  std::vector<std::string> dolls;
  for (int i = 0; i < 6; ++i) dolls.push_back(child.Doll(i));
  // Whoever holds an instrument stands and plays it, so the guitars and the trumpet go first, and the dolls that
  // play at the drums and the piano are fetched after them.
  const int64_t before = Diamonds();
  const char* held[] = {"RedGuitar", "PinkGuitar", "Band/Trumpet"};
  for (int i = 0; i < 3; ++i) child.Bring(held[i], dolls[3 + i]);
  const char* seats[] = {"Congas", "DrumKit", "Keys"};
  for (int i = 0; i < 3; ++i) {
    child.Bring(dolls[i], seats[i]);
    EXPECT_FALSE(child.IsFree(dolls[i])) << seats[i];
  }
  child.Wait(0.5);
  const std::vector<std::string> heard = Music();
  for (const char* track : {"Band Drums", "Band Drum Kit", "Band Guitar", "Band Bass", "Band Trumpet", "Band Piano"}) {
    EXPECT_THAT(heard, testing::Contains(track));
  }
  EXPECT_FALSE(TuneHeard());
  child.WaitFor("the band's pay", [&] { return Diamonds() == before + 5; }, 70);
  EXPECT_TRUE(child.Happened("sound", "SFX_like_end"));
  for (const std::string& doll : dolls) child.WaitUntilFree(doll, 5);
  child.Wait(1);
  EXPECT_THAT(Music(), testing::IsEmpty());
  EXPECT_TRUE(TuneHeard());
  EXPECT_EQ(Diamonds(), before + 5);
}

TEST_F(DanceClubBand, EachDeviceTakesTheMusicFromTheOneBeforeAndTheClubsTuneComesBackAfterTheLast) {
  const std::string doll = child.Doll(0);
  child.LookAt("MixCentre");
  child.ForgetEvents();
  child.Tap("Pads/Kick");
  ExpectOnly("Pad Kick");
  child.LookAt("RecordPlayer");
  child.Tap("RecordPlayer/Lid");
  child.Wait(1);
  child.Bring("Records/Sun", "RecordPlayer/Turntable");
  ExpectOnly("SFX_vinyl_play_music_2_loop");
  child.LookAt("MusicMachine");
  child.Tap("MusicMachine");
  ExpectOnly("SFX_music_from_speakers_3_loop");
  EXPECT_FALSE(child.Sees("Records/Sun") && child.Find("Records/Sun").path.find("Turntable") != std::string::npos);
  child.LookAt("BattleSpeakers");
  child.Tap("BattleSpeakers/Left");
  ExpectOnly("SFX_music_from_speakers_1_loop");
  child.Bring("DuoGuitar", doll);
  ExpectOnly("SFX_ZUM_play_guitar");
  child.LookAt("StageMusic");
  child.Tap("StageMusic");
  ExpectOnly("SFX_music_from_speakers_1_loop");
  EXPECT_THAT(child.Find("DuoGuitar").path, testing::Not(testing::HasSubstr("Hand")));
  EXPECT_FALSE(child.Happened("sound", kTune)) << "from the first device to the last";
  child.Tap("StageMusic");
  child.Wait(0.5);
  EXPECT_THAT(Music(), testing::IsEmpty());
  EXPECT_TRUE(TuneHeard());
}

// The record takes the music from the band in the frame in which it lands, and the club's tune waits throughout.
TEST_F(DanceClubBand, ARecordDroppedWhileTheBandPlaysTakesTheMusicWithoutTheClubsTuneInBetween) {
  child.Bring(child.Doll(0), "Congas");
  child.Wait(0.5);
  ExpectOnly("Band Drums");
  child.LookAt("RecordPlayer");
  child.Tap("RecordPlayer/Lid");
  child.Wait(1);
  child.ForgetEvents();
  child.Bring("Records/Sun", "RecordPlayer/Turntable");
  ASSERT_TRUE(child.Happened("sound", "SFX_vinyl_on"));
  EXPECT_FALSE(child.Happened("sound", kTune));
  ExpectOnly("SFX_vinyl_play_music_2_loop");
  // And back: a doll seated at the keys takes it from the record.
  child.Bring(child.Doll(1), "Keys");
  child.Wait(0.5);
  ExpectOnly("Band Piano");
  EXPECT_FALSE(child.Happened("sound", kTune));
}

TEST_F(DanceClubBand, TheSubWallPlaysAndItsSlidersSetItsGroups) {
  child.LookAt("SubWall");
  child.Tap("SubWall");
  child.Wait(0.3);
  EXPECT_THAT(Music(), testing::UnorderedElementsAre("Sub Wall Groove", "Sub Wall Bass", "Sub Wall Kick"));
  EXPECT_FALSE(TuneHeard());
  const auto gain = [&](const std::string& name) {
    for (const HeardSound& sound : child.Sounds()) {
      if (sound.name == name) return sound.gain;
    }
    return -1.0;
  };
  const double bass = gain("Sub Wall Bass"), groove = gain("Sub Wall Groove");
  EXPECT_GT(bass, 0.1);
  // The knobs start at the top; the bass is pulled down, and then the whole wall.
  const SeenNode knob = child.Find("BassKnob");
  child.Drag(knob, knob.screen + engine::Vec2(-120, 0), 0.6);
  child.Wait(0.3);
  EXPECT_LT(gain("Sub Wall Bass"), bass * 0.8);
  EXPECT_NEAR(gain("Sub Wall Groove"), groove, 0.01);
  EXPECT_NEAR(child.Find("BassKnob").world.y, knob.world.y, 0.01f);
  const SeenNode main = child.Find("MainKnob");
  child.Drag(main, main.screen + engine::Vec2(-400, 0), 0.6);
  child.Wait(0.3);
  EXPECT_LT(gain("Sub Wall Groove"), 0.02);
  EXPECT_LT(gain("Sub Wall Kick"), 0.02);
  child.Tap("SubWall");
  child.Wait(0.5);
  EXPECT_THAT(Music(), testing::IsEmpty());
  EXPECT_TRUE(TuneHeard());
}

TEST_F(DanceClubBand, ADollWithHeadphonesScratchesAtTheDJTableForFiveSeconds) {
  const std::string doll = child.Doll(0);
  child.Bring("DJBooth/Headphones", doll);
  child.Bring(doll, "DJTable");
  EXPECT_FALSE(child.IsFree(doll));
  child.WaitForEvent("sound", "SFX_ZUM_DJ_scratch");
  const double started = child.Time();
  child.WaitUntilFree(doll, 8);
  EXPECT_NEAR(child.Time() - started, 5, 1);
  child.Wait(1);
  EXPECT_THAT(child.Find("DJBooth/Headphones").path, testing::Not(testing::HasSubstr("Persons")));
  EXPECT_TRUE(child.Sees("DJTable/Table/Console"));
}

TEST_F(DanceClubBand, ADollOnTheInterviewChairHandedTheMicrophoneGivesHerInterview) {
  const std::string doll = child.Doll(0);
  child.Bring(doll, "InterviewChair");
  EXPECT_FALSE(child.IsFree(doll));
  child.Wait(1);
  EXPECT_FALSE(child.Sees("InterviewCamera/View"));
  child.Bring("InterviewCorner/Microphone", doll);
  child.WaitForEvent("sound", "SFX_tv_camera_on");
  EXPECT_TRUE(child.Sees("InterviewCamera/View"));
  EXPECT_THAT(child.EventNames("animation"), testing::Contains("sits_speaks_microphone"));
  child.WaitUntilFree(doll, 8);
  EXPECT_FALSE(child.Sees("InterviewCamera/View"));
  EXPECT_TRUE(child.Happened("sound", "SFX_tv_camera_off"));
}

}  // namespace
