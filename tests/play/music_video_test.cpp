// The music-video studio, entered from the dance club's studio. A child who knows it builds a stage of two dancers
// and three things, records a show, watches it and keeps it under its second photo; on her next visit she watches it
// again and throws it away. The winter studio keeps its clips apart.
#include <algorithm>
#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "minigames/dance/music_video/clips.h"
#include "support/club_visitor.h"
#include "support/studio.h"

namespace {

using studio::Studio;

using DanceClub::MusicVideo::Clips;

constexpr char kClub[] = "DanceClubLocation", kScene[] = "MusicVideo", kDiamonds[] = "ResourceCount-Diamonds";
constexpr char kStudio[] = "EntryPointController:nextCabinet=DOUBLE_FEATURE";

std::map<std::string, engine::Data> Lessons(std::map<std::string, engine::Data> more = {}) {
  more.insert({{"MapTutorial", 1}, {kDiamonds, 100}, {"MusicVideo_Tutorial", 1}, {"MusicVideo_CreateTutorial", 1}});
  return PastTheSportLessons(more);
}

class MusicVideoPlay : public testing::Test {
 protected:
  void EnterFromTheClub() {
    if (child.Scene() != kClub) {
      child.Tap("Clubs/Dance");
      child.Until(kClub);
    }
    child.Wait(2);
    child.Bring("PersonageActivity", kStudio);
    child.Until(kScene);
    child.WaitToSee("Clips/List/NewClip");
  }
  void PullOut(const std::string& entry, const std::string& place) { studio.PullOut(entry, place); }
  void Walk(const std::string& doll, engine::Vec3 feet, double seconds = 1) { studio.Walk(doll, feet, seconds); }
  int Count(const std::string& component) { return studio.Count(component); }
  // The things' sounds from that moment on, each with its time since, leaving out those of their starting states
  // that a replay sets at once.
  std::vector<std::pair<std::string, double>> ThingsHeard(double since, double until) {
    std::vector<std::pair<std::string, double>> heard;
    for (const SeenEvent& event : child.Events()) {
      if (event.kind == "sound" && event.name.starts_with("SFX_mv_") && event.time > since + 0.5 &&
          event.time < until) {
        heard.emplace_back(event.name, event.time - since);
      }
    }
    return heard;
  }

  void BuildAStage() {
    child.Tap("Clips/List/NewClip");
    child.Wait(1);
    child.Tap("Kinds/Dolls");
    PullOut("DollZuri", "FarLeftSpot/Stand");
    PullOut("DollLola", "RightSpot/Stand");
    child.Tap("Kinds/Elements");
    PullOut("Item14", "BandLeft");
    child.Tap("Kinds/Lights");
    PullOut("Item4", "TrussLeft");
    PullOut("Item6", "TrussRight");
    ASSERT_EQ(Count("DollAction"), 2);
    ASSERT_EQ(Count("ElementAction"), 3);
  }

  // About twenty seconds: two lights, Zuri onto the guitar, Lola dancing and walking.
  void RecordAShow() {
    child.Tap(child.WaitToSee("RecordPanel/Record"));
    recorded = child.Time();
    child.Wait(2);
    child.Tap("ElementAction:id=4");
    child.Wait(2);
    child.Tap("ElementAction:id=6");
    child.Wait(1);
    Walk("DollAction:character=Zuri", child.Find("BandLeft").world + engine::Vec3(0, -1, 0));
    child.Wait(1);
    EXPECT_THAT(child.EventNames("sound"), testing::Contains("SFX_mv_guitar_on"));
    child.Tap("DollAction:character=Lola");
    child.Tap(child.WaitToSee("Dances/dancing_5"));
    child.Wait(4);
    Walk("DollAction:character=Lola", child.Find("WalkTo").world, 1.5);
    child.Wait(std::max(0.0, recorded + 20 - child.Time()));
    child.Tap("StopPanel/Stop");
  }

  ClubVisitor child{{.scene = "Map", .settings = Lessons()}};
  Studio studio{child};
  double recorded = 0;
};

// The first visit, straight into the studio: a finger shows each thing to do, and she does it where it points.
class MusicVideoLesson : public testing::Test {
 protected:
  // Waits for the finger to show by that thing, as it does when a step begins, or slides from it.
  engine::Vec2 FingerAt(const std::string& target) {
    engine::Vec2 point;
    child.WaitFor("the finger by " + target, [&] {
      if (!child.Sees(target)) return false;  // it may be sliding in
      point = child.PointOf(target);
      return std::ranges::any_of(child.FindAll("Finger"), [&](const SeenNode& finger) {
        return finger.visible && glm::distance(finger.screen, point) < 40;
      });
    });
    return point;
  }
  void TapWhereShown(const std::string& target, engine::Vec2 nudge = {}) {
    child.Tap(FingerAt(target) + nudge);
    child.Wait(0.3);
  }
  void PullOutWhereShown(const std::string& entry, const std::string& place) {
    FingerAt(entry);
    studio.PullStraight(entry, place);
  }

  // The steps as far as the tapping of the first light, at which she stops.
  void UpToTheFirstLight() {
    TapWhereShown("Empty/Create");
    TapWhereShown("Kinds/Dolls");
    PullOutWhereShown("DollZuri", "RightSpot/Aim");
    PullOutWhereShown("DollLola", "LeftSpot/Aim");
    TapWhereShown("Kinds/Elements");
    PullOutWhereShown("Item14", "BandLeft");
    TapWhereShown("Kinds/Lights");
    PullOutWhereShown("Item4", "TrussLeft");
    PullOutWhereShown("Item6", "TrussMiddle");
    TapWhereShown("RecordPanel/Record");
    FingerAt("TrussLeft");
  }
  // On from there, as the finger shows, to the step that shows the play button.
  void UpToThePlay() {
    UpToTheFirstLight();
    TapWhereShown("TrussLeft");
    TapWhereShown("TrussMiddle");
    // Zuri to the guitar, Lola a dance and a walk.
    FingerAt("RightSpot/Aim");
    studio.Walk("DollAction:character=Zuri", child.Find("BandLeft").world + engine::Vec3(0, -1, 0));
    child.Wait(0.5);
    TapWhereShown("LeftSpot/Aim");
    TapWhereShown("Dances/dancing_5");
    studio.Walk("DollAction:character=Lola", child.Find("WalkTo").world, 1.5);
    child.WaitForEvent("sound", "zumclub_50", 10);
    TapWhereShown("StopPanel/Finish");
  }
  std::string Question() { return child.Find("Question/Box/Title").text; }
  // The box stands open, or opens: a closed one is only shrunk away.
  bool Asks() { return child.Find("Question/Box").scale.x > 0.5f; }

  Player child{{.scene = kScene, .settings = {{kDiamonds, 100}}}};
  Studio studio{child};
};

TEST_F(MusicVideoLesson, LeadsThroughOneWholeClipAndKeepsNothing) {
  child.WaitToSee("Clips/List/NewClip");
  UpToThePlay();
  TapWhereShown("Player/Buttons/Play");
  // At the end of the show, the question.
  child.WaitFor(
      "the question", [&] { return child.Find("Question/Box/Title").text == "Do you want remove this clip?"; }, 60);
  EXPECT_FALSE(child.Sees("Question/Box/Answers/No")) << "the lesson's clip is not kept";
  TapWhereShown("Question/Box/Answers/Yes");
  child.Wait(1);
  EXPECT_EQ(child.Setting("MusicVideo_Tutorial"), 1);
  EXPECT_FALSE(child.Sees("Finger"));
  EXPECT_TRUE(child.Setting("DanceVideos").IsNull()) << "nothing stored";
  EXPECT_EQ(child.Setting(kDiamonds), 100) << "nothing paid";
  EXPECT_EQ(studio.Count("DollAction"), 0);
  // Nothing is recorded now, and back goes straight to the list.
  child.Tap("Hud/Back");
  child.WaitToSee("Clips/List/NewClip", 3);
}

TEST_F(MusicVideoLesson, StartsAgainWhenTheClockRunsOutBeforeItsEnd) {
  child.WaitToSee("Clips/List/NewClip");
  UpToTheFirstLight();
  child.WaitToSee("Clips/List/NewClip", 70);
  EXPECT_EQ(studio.Count("DollAction"), 0);
  EXPECT_FALSE(child.Sees("Finger"));
  EXPECT_TRUE(child.Setting("MusicVideo_Tutorial").IsNull());
  child.Tap("Clips/List/NewClip");
  child.Wait(1);
  TapWhereShown("Kinds/Dolls");
  FingerAt("DollZuri");
}

// Off the lesson's path while it records: she lights the lamps again and walks Zuri away before taking her to the
// guitar. The finger goes with Zuri, and every step still waits for its own deed.
TEST_F(MusicVideoLesson, FollowsADancerTakenOffHerSpotAndGoesOnToItsEnd) {
  child.WaitToSee("Clips/List/NewClip");
  UpToTheFirstLight();
  TapWhereShown("TrussLeft");
  TapWhereShown("TrussMiddle");
  FingerAt("RightSpot/Aim");
  const std::string zuri = "DollAction:character=Zuri", lola = "DollAction:character=Lola";
  child.Tap("ElementAction:id=4");
  child.Tap("ElementAction:id=6");
  studio.Walk(zuri, child.Find("FarRightSpot/Stand").world);
  child.Wait(0.5);
  EXPECT_GT(glm::distance(child.PointOf(zuri), child.PointOf("RightSpot/Aim")), 150) << "she has left her spot";
  FingerAt(zuri);
  studio.Walk(zuri, child.Find("BandLeft").world + engine::Vec3(0, -1, 0));
  child.Wait(0.5);
  TapWhereShown(lola);
  TapWhereShown("Dances/dancing_5");
  studio.Walk(lola, child.Find("WalkTo").world, 1.5);
  child.WaitForEvent("sound", "zumclub_50", 10);
  TapWhereShown("StopPanel/Finish");
  TapWhereShown("Player/Buttons/Play");
  child.WaitFor(
      "the question", [&] { return child.Find("Question/Box/Title").text == "Do you want remove this clip?"; }, 60);
  TapWhereShown("Question/Box/Answers/Yes");
  child.Wait(1);
  EXPECT_EQ(child.Setting("MusicVideo_Tutorial"), 1);
}

// Back is tapped while the lesson's show plays, and the show ends under "Go to back?". Once she stays, the lesson asks
// its own question, and its finger points at the answer (it pointed at the closed box, and the lesson never ended).
TEST_F(MusicVideoLesson, AsksItsQuestionOnceHerOwnIsAnswered) {
  child.WaitToSee("Clips/List/NewClip");
  UpToThePlay();
  TapWhereShown("Player/Buttons/Play");
  child.Tap("Hud/Back");
  child.WaitFor("her question", [&] { return child.Find("Question/Box/Title").text == "Go to back?"; });
  child.Wait(60);  // the show has ended under it
  EXPECT_EQ(child.Find("Question/Box/Title").text, "Go to back?");
  child.Tap("Question/Box/Answers/No");
  child.WaitFor(
      "the lesson's question", [&] { return child.Find("Question/Box/Title").text == "Do you want remove this clip?"; },
      5);
  TapWhereShown("Question/Box/Answers/Yes");
  child.Wait(1);
  EXPECT_EQ(child.Setting("MusicVideo_Tutorial"), 1);
  EXPECT_FALSE(child.Sees("Finger"));
}

// The device's back key, pressed where the lesson dims all but the play button, asks "Go to back?", and she answers it
// by touch: the box stands over the dimming (it stood under it, and its buttons took no finger). Her no leads on to
// the play button and the lesson's end.
TEST_F(MusicVideoLesson, HerBackKeysQuestionAtADimmedStepIsAnsweredByTouch) {
  child.WaitToSee("Clips/List/NewClip");
  UpToThePlay();
  FingerAt("Player/Buttons/Play");
  child.PressKey("Escape");
  child.WaitFor("her question", [&] { return Question() == "Go to back?" && Asks(); });
  child.Wait(0.6);
  child.Tap("Question/Box/Answers/No");
  child.Wait(0.6);
  EXPECT_FALSE(Asks());
  TapWhereShown("Player/Buttons/Play");
  child.WaitFor("the lesson's question", [&] { return Question() == "Do you want remove this clip?"; }, 60);
  TapWhereShown("Question/Box/Answers/Yes");
  child.Wait(1);
  EXPECT_EQ(child.Setting("MusicVideo_Tutorial"), 1);
}

// Back tapped as Zuri is to be taken to the guitar, and "Go to back?" left unanswered until the clock runs out: the
// lesson goes back to the list, and the question goes with it (it stayed, over the list).
TEST_F(MusicVideoLesson, TheClockRunningOutTakesHerQuestionAwayWithTheLesson) {
  child.WaitToSee("Clips/List/NewClip");
  UpToTheFirstLight();
  TapWhereShown("TrussLeft");
  TapWhereShown("TrussMiddle");
  FingerAt("RightSpot/Aim");
  child.Tap("Hud/Back");
  child.WaitFor("her question", [&] { return Question() == "Go to back?" && Asks(); });
  child.WaitToSee("Clips/List/NewClip", 70);
  child.Wait(1);
  EXPECT_FALSE(Asks()) << "still asks " << Question();
  child.Tap("Clips/List/NewClip");
  child.Wait(1);
  TapWhereShown("Kinds/Dolls");
  FingerAt("DollZuri");
}

// A second finger that pulls at another entry while one picture is out moves nothing, and takes nothing back.
TEST_F(MusicVideoPlay, ASecondFingerLeavesThePulledPictureToTheFirst) {
  EnterFromTheClub();
  child.Tap("Clips/List/NewClip");
  child.Wait(1);
  child.Tap("Kinds/Dolls");
  // The first two of the list, whose pictures are carried below the dancers' places, on every screen.
  const engine::Vec2 first = child.Find("DollCarmen").screen, second = child.Find("DollImani").screen;
  const float high = first.y - studio::kLift;
  child.Press(first, 0);
  child.MoveTo({first.x, high}, 0.2, 0);
  ASSERT_EQ(child.FindAll("Carried/Picture").size(), 1u);
  child.Press(second, 1);
  child.MoveTo({second.x, high}, 0.2, 1);
  child.MoveTo({second.x + 150, high}, 0.2, 1);
  child.Lift(1);
  child.Wait(0.3);
  EXPECT_EQ(child.FindAll("Carried/Picture").size(), 1u) << "the first is still carried";
  EXPECT_TRUE(child.Find("DollImani/Picture").active) << "the second stays at home";
  const engine::Vec2 spot = child.Find("FarLeftSpot/Stand").screen;
  child.MoveTo({spot.x, high}, 0.3, 0);
  child.MoveTo(spot, 0.3, 0);
  child.Wait(0.2);
  child.Lift(0);
  child.Wait(0.3);
  EXPECT_NEAR(child.Find("DollAction").world.x, child.Find("FarLeftSpot").world.x, 0.1)
      << "the first landed where it was carried";
  EXPECT_EQ(Count("DollAction"), 1);
}

// The back key, a pause and a resume, in each state of the studio: nothing is logged amiss, and back always leads
// towards the list.
TEST_F(MusicVideoPlay, MayBePausedAndLeftInEveryState) {
  const auto pause = [&] {
    child.Pause();
    child.Wait(1);
    child.Resume();
    child.Wait(0.3);
  };
  EnterFromTheClub();
  pause();
  BuildAStage();
  pause();
  child.PressKey("Escape");
  child.WaitToSee("Clips/List/NewClip", 3);  // nothing recorded: no question
  BuildAStage();
  child.Tap(child.WaitToSee("RecordPanel/Record"));
  child.Wait(1);
  pause();
  child.PressKey("Escape");
  child.Wait(0.6);
  EXPECT_EQ(child.Find("Question/Box/Title").text, "Go to back?");
  child.PressKey("Escape");  // the question's own: no
  child.Wait(0.6);
  child.WaitToSee("StopPanel/Stop", 8);
  child.Wait(0.5);  // as it slides in
  child.Tap("StopPanel/Stop");
  child.Tap("Player/Buttons/Play");
  child.Wait(1);
  pause();
  child.Tap("Player/Buttons/Pause");
  pause();
  child.Tap("Player/Buttons/Clear");
  child.Wait(0.6);
  child.Tap("Question/Box/Answers/No");
  child.Wait(0.6);
  child.Tap("Player/Buttons/Clear");
  child.Wait(0.6);
  child.Tap("Question/Box/Answers/Yes");
  child.Wait(1);
  EXPECT_EQ(Count("DollAction"), 0) << "a cleared clip leaves an empty stage";
  EXPECT_TRUE(child.Sees("Kinds/Dolls"));
  child.Tap("Hud/Back");
  child.WaitToSee("Clips/List/NewClip", 3);
  // A recorded clip left by the back button, once she has said yes, is thrown away.
  BuildAStage();
  child.Tap(child.WaitToSee("RecordPanel/Record"));
  child.WaitToSee("StopPanel/Stop", 8);
  child.Wait(0.5);  // as it slides in
  child.Tap("StopPanel/Stop");
  child.Tap("Hud/Back");
  child.Wait(0.6);
  EXPECT_EQ(child.Find("Question/Box/Title").text, "Go to back?");
  child.Tap("Question/Box/Answers/Yes");
  child.WaitToSee("Clips/List/NewClip", 3);
  child.Wait(0.6);  // as the question goes
  EXPECT_EQ(Count("DollAction"), 0);
  EXPECT_TRUE(child.Setting("DanceVideos").IsNull());
  child.Tap("Clips/List/Home");
  child.Until(kClub);
}

TEST_F(MusicVideoPlay, AShowIsRecordedWatchedKeptAndPaidThenWatchedAgainAndThrownAway) {
  EnterFromTheClub();
  BuildAStage();
  RecordAShow();

  const std::vector<std::pair<std::string, double>> taps = ThingsHeard(recorded, child.Time());
  ASSERT_GE(taps.size(), 3u) << "two lights and the guitar";

  child.Tap("Player/Buttons/Play");
  const double played = child.Time();
  child.WaitToSee("Choice/Frames/Frame1", 40);
  const auto each_at_its_time = [&](double since) {
    const std::vector<std::pair<std::string, double>> again = ThingsHeard(since, child.Time());
    ASSERT_EQ(again.size(), taps.size());
    for (size_t tap = 0; tap < taps.size(); ++tap) {
      EXPECT_EQ(again[tap].first, taps[tap].first);
      EXPECT_NEAR(again[tap].second, taps[tap].second, 0.1) << taps[tap].first;
    }
  };
  each_at_its_time(played);
  EXPECT_FALSE(child.Sees("Choice/Frames/Frame2")) << "a photo at the start, one when Zuri took the guitar";
  EXPECT_EQ(child.Setting(kDiamonds), 100);
  child.Tap("Choice/Frames/Frame1");
  child.WaitToSee("MusicVideoWinPanel");
  EXPECT_EQ(child.Setting(kDiamonds), 110);

  const std::string stored = child.Setting("DanceVideos").Text();
  const Clips clips = Clips::FromJson(stored);
  ASSERT_EQ(clips.Counts(), 1);
  EXPECT_EQ(clips.ToJson(), stored) << "the stored clip reads back to the same";
  const auto& clip = *const_cast<Clips&>(clips).GetClips()[0];
  EXPECT_NEAR(clip.ClipTime(), 20, 1);
  EXPECT_EQ(clip.ID(), 0);
  EXPECT_FALSE(clip.GetClipSprite().empty());
  EXPECT_GE(clip.GetElementAction().size(), 3u + 2u);

  child.LeaveWinPanel(kScene, kClub);
  child.Wait(1.5);
  const engine::Data paid = child.Setting(kDiamonds);  // and perhaps doubled
  const float x = child.Find(kStudio).world.x;
  EXPECT_TRUE(std::ranges::any_of(child.FindAll("PersonageActivity"), [x](const SeenNode& doll) {
    return doll.visible && std::abs(doll.world.x - x) < 2;
  }));

  // The next visit shows the clip, with its length, and plays it again for nothing.
  EnterFromTheClub();
  // The card away from its play button, where a press shows its bin.
  const engine::Vec2 slot = child.Find("Slots/Content/Clip").screen + engine::Vec2(-110, -60);
  EXPECT_EQ(child.Find("Clip/Length").text, fmt::format("00:{:02}", static_cast<int>(clip.ClipTime())));
  child.WaitFor(
      "the clip's photo", [&] { return child.Sees("Clip/Photo") && child.Find("Clip/Photo").fields.Find("made"); }, 2);
  child.ForgetEvents();
  child.Tap("Clip/Play");
  const double watched = child.Time();
  child.Wait(0.5);
  EXPECT_EQ(studio.Count("DollAction"), 2);
  EXPECT_EQ(Count("ElementAction"), 3);
  child.WaitToSee("Clips/List/NewClip", 40);
  each_at_its_time(watched);
  EXPECT_FALSE(child.Sees("Choice"));
  EXPECT_EQ(child.Setting(kDiamonds), paid) << "watching pays nothing";

  child.Tap(slot);
  child.Tap(child.WaitToSee("Clip/Remove"));
  child.Wait(0.6);
  EXPECT_EQ(child.Find("Question/Box/Title").text, "Delete this Video?");
  child.Tap("Question/Box/Answers/No");
  child.Wait(1);
  EXPECT_EQ(Clips::FromJson(child.Setting("DanceVideos").Text()).Counts(), 1);
  child.Tap(slot);
  child.Tap(child.WaitToSee("Clip/Remove"));
  child.Wait(0.6);
  child.Tap("Question/Box/Answers/Yes");
  child.Wait(1);
  EXPECT_EQ(child.Setting("DanceVideos").Text(), R"({"_clips":[]})");
  EXPECT_FALSE(child.Sees("Clip/Play"));
}

// The cards of the list, at the narrowest and the widest screens: a finger reaches the buttons of each, whole on the
// screen and clear of the sign, the home button and the new clip's button; a row longer than the screen is dragged
// along to its last card.
TEST(MusicVideoList, EveryCardIsWithinAFingersReachOnEveryShapeOfScreen) {
  const std::string clip = R"({"_id":0,"_dataActions":[],"_dollData":[],"_clipSpriteString":"","_clipTime":2.0})";
  const std::string one = fmt::format(R"({{"_clips":[{}]}})", clip);
  const std::string five = fmt::format(R"({{"_clips":[{0},{0},{0},{0},{0}]}})", clip);
  for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(size);
    Player child({.scene = kScene, .settings = Lessons({{"DanceVideos", one}}), .arguments = {"--size", size}});
    child.WaitToSee("Clips/List/NewClip");
    for (const char* button : {"Clip/Play", "Empty/Create", "Clips/List/NewClip", "Clips/List/Home"}) {
      EXPECT_TRUE(child.Find(button).visible) << button;
    }
    // A press on the card, away from its buttons, shows its bin; the bin asks, and no keeps the clip.
    child.Tap("Clip/Length");
    child.Tap(child.WaitToSee("Clip/Remove", 1));
    child.Wait(0.6);
    EXPECT_EQ(child.Find("Question/Box/Title").text, "Delete this Video?");
    child.Tap("Question/Box/Answers/No");
    child.Wait(0.6);
    child.Tap("Clip/Play");
    child.WaitUntilGone("Clips/List/NewClip", 1);
    child.WaitToSee("Clips/List/NewClip", 10);
    child.Tap("Empty/Create");
    child.WaitToSee("Kinds/Dolls", 3);
  }
  Player child({.scene = kScene, .settings = Lessons({{"DanceVideos", five}}), .arguments = {"--size", "1024x768"}});
  child.WaitToSee("Clips/List/NewClip");
  const std::vector<SeenNode> plays = child.FindAll("Clip/Play");
  ASSERT_EQ(plays.size(), 5u);
  EXPECT_TRUE(plays.front().visible);
  const SeenNode& last = plays.back();
  EXPECT_FALSE(last.visible);
  for (int drag = 0; drag < 4 && !child.LookAgain(last).visible; ++drag) child.Drag({900, 380}, {200, 380});
  child.Wait(1);
  child.Tap(last);
  child.WaitUntilGone("Clips/List/NewClip", 1);
}

// The stage at the narrowest and the widest screens, June and winter: a child builds a stage, records a show,
// watches it and keeps it by touch, each control on the screen when it is wanted, and the photo choice holds the one
// photo that the show took.
TEST(MusicVideoStage, IsBuiltRecordedAndKeptByTouchOnEveryShapeOfScreen) {
  for (const char* scene : {kScene, "MusicVideoWinter"}) {
    for (const char* size : {"1024x768", "1600x720"}) {
      SCOPED_TRACE(fmt::format("{} at {}", scene, size));
      Player child({.scene = scene, .settings = Lessons(), .arguments = {"--size", size}});
      Studio studio{child};
      child.Tap(child.WaitToSee("Clips/List/NewClip"));
      child.Wait(1);
      EXPECT_TRUE(child.Find("Hud/Back").visible);
      child.Tap("Kinds/Dolls");
      studio.PullOut("DollMika", "LeftSpot/Stand");
      child.Tap("Kinds/Lights");
      studio.PullOut("Item1", "TrussMiddle");
      ASSERT_EQ(studio.Count("DollAction"), 1);
      ASSERT_EQ(studio.Count("ElementAction"), 1);
      child.Tap(child.WaitToSee("RecordPanel/Record"));
      child.Wait(1);
      child.Tap("ElementAction:id=1");
      child.Tap("DollAction:character=Mika");
      child.Tap(child.WaitToSee("Dances/dancing_2"));
      EXPECT_TRUE(child.Find("Hud/Back").visible);
      child.WaitToSee("StopPanel/Stop", 8);
      child.Wait(1);
      child.Tap("StopPanel/Stop");
      for (const char* button : {"Play", "Pause", "Again", "Clear"}) {
        EXPECT_TRUE(child.Find(fmt::format("Player/Buttons/{}", button)).visible) << button;
      }
      child.Tap("Player/Buttons/Play");
      child.WaitToSee("Choice/Frames/Frame0", 20);
      EXPECT_FALSE(child.Sees("Choice/Frames/Frame1")) << "a photo at the start only";
      EXPECT_TRUE(child.Find("Choice/Back").visible);
      child.Tap("Choice/Frames/Frame0");
      child.WaitToSee("MusicVideoWinPanel");
      EXPECT_EQ(child.Setting(kDiamonds), 110);
    }
  }
}

// What stands beside the stage (the film camera, the clapperboard, balloons, speakers or trees) shows whole or not at
// all, at every shape of screen, in the editor and while a show is recorded.
void ExpectTheSidesWholeOrAway(Player& child) {
  const std::vector<SeenNode> sides = child.FindAll("Studio/Sides/*");
  ASSERT_GE(sides.size(), 4u);
  const engine::Vec2 screen = child.ScreenSize();
  for (const SeenNode& side : sides) {
    ASSERT_TRUE(side.bounds) << side.path;
    const engine::Rect& drawn = *side.bounds;
    const bool away = drawn.max.x <= 0 || drawn.min.x >= screen.x;
    const bool whole = drawn.min.x >= 0 && drawn.max.x <= screen.x;
    EXPECT_TRUE(away || whole) << side.path << " is cut at the screen's edge: " << drawn.min.x << " to " << drawn.max.x;
  }
}

TEST(MusicVideoStage, WhatStandsBesideItIsWholeOrAwayInTheEditorAndWhileRecordingOnEveryShapeOfScreen) {
  for (const char* scene : {kScene, "MusicVideoWinter"}) {
    for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
      SCOPED_TRACE(fmt::format("{} at {}", scene, size));
      Player child({.scene = scene, .settings = Lessons(), .arguments = {"--size", size}});
      Studio studio{child};
      child.Tap(child.WaitToSee("Clips/List/NewClip"));
      child.Wait(1);
      {
        SCOPED_TRACE("the editor");
        ExpectTheSidesWholeOrAway(child);
      }
      child.Tap("Kinds/Dolls");
      studio.PullOut("DollMika", "LeftSpot/Stand");
      child.Tap(child.WaitToSee("RecordPanel/Record"));
      child.Wait(1);
      SCOPED_TRACE("recording");
      ExpectTheSidesWholeOrAway(child);
    }
  }
}

bool Overlap(const engine::Rect& one, const engine::Rect& other) {
  return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}
float Area(const engine::Rect& rect) { return (rect.max.x - rect.min.x) * (rect.max.y - rect.min.y); }

// The instruments on the stands are drawn to the dancers' size, and each instrument on either stand stands clear of
// dancers at all four spots, the widest of them (pigtails, a cap's brim, curls) on either side. A dancer who comes
// onto a stand takes its instrument up: it leaves the stand while she plays it and is back when she goes.
TEST(MusicVideoStage, ItsInstrumentsAreTheDancersSizeAndNoDancerAtASpotHidesOne) {
  struct Round {
    const char *left, *right;            // the instruments on the two stands
    std::array<const char*, 4> dancers;  // on the spots, from the left
  };
  const Round rounds[] = {{"Item14", "Item10", {"Zuri", "Lola", "Imani", "Vivi"}},
                          {"Item15", "Item14", {"Vivi", "Imani", "Lola", "Zuri"}},
                          {"Item10", "Item15", {"Lola", "Carmen", "Zuri", "Imani"}}};
  const char* spots[] = {"FarLeftSpot/Stand", "LeftSpot/Stand", "RightSpot/Stand", "FarRightSpot/Stand"};
  Player child({.scene = kScene, .settings = Lessons()});
  Studio studio{child};
  for (const Round& round : rounds) {
    SCOPED_TRACE(fmt::format("{} and {}", round.left, round.right));
    child.Tap(child.WaitToSee("Clips/List/NewClip"));
    child.Wait(1);
    child.Tap("Kinds/Elements");
    studio.PullOut(round.left, "BandLeft");
    studio.PullOut(round.right, "BandRight");
    child.Tap("Kinds/Dolls");
    for (size_t spot = 0; spot < 4; ++spot) studio.PullOut(fmt::format("Doll{}", round.dancers[spot]), spots[spot]);
    ASSERT_EQ(studio.Count("DollAction"), 4);
    const std::vector<SeenNode> instruments = child.FindAll("Instrument"), dancers = child.FindAll("DollAction");
    ASSERT_EQ(instruments.size(), 2u);
    std::vector<float> sizes;
    for (const SeenNode& dancer : dancers) sizes.push_back(Area(*dancer.bounds));
    std::ranges::sort(sizes);
    for (const SeenNode& instrument : instruments) {
      ASSERT_TRUE(instrument.bounds) << instrument.path;
      EXPECT_GE(Area(*instrument.bounds), sizes[sizes.size() / 2] / 4)
          << instrument.path << " is small beside a dancer";
      for (const SeenNode& dancer : dancers) {
        EXPECT_FALSE(Overlap(*instrument.bounds, *dancer.bounds))
            << dancer.path << " at " << dancer.world.x << " stands in front of " << instrument.path;
      }
    }
    child.Tap("Hud/Back");
  }
  // Lola takes the drums up as a show is recorded, and puts them back.
  child.Tap(child.WaitToSee("Clips/List/NewClip"));
  child.Wait(1);
  child.Tap("Kinds/Elements");
  studio.PullOut("Item10", "BandLeft");
  child.Tap("Kinds/Dolls");
  studio.PullOut("DollLola", "LeftSpot/Stand");
  studio.StartRecording();
  child.Wait(1);
  ASSERT_TRUE(child.Sees("item_drums_stand/Instrument"));
  studio.Walk("DollAction:character=Lola", child.Find("BandLeft").world + engine::Vec3(0, -1, 0));
  child.Wait(0.5);
  EXPECT_EQ(child.Find("ElementAction:id=10")["_isOn"], true) << "she plays";
  EXPECT_FALSE(child.Sees("item_drums_stand/Instrument")) << "the drums are in her hands";
  child.Tap("DollAction:character=Lola");
  child.Wait(0.5);
  EXPECT_EQ(child.Find("ElementAction:id=10")["_isOn"], false) << "she has stopped";
  EXPECT_TRUE(child.Sees("item_drums_stand/Instrument")) << "the drums are back on their stand";
}

// The record button, and the stop button and the clock of a show being recorded, keep to the top of the screen,
// clear of dancers at the outer spots, on the narrowest screen and the widest.
TEST(MusicVideoStage, NoButtonStandsInFrontOfADancer) {
  for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(size);
    Player child({.scene = kScene, .settings = Lessons(), .arguments = {"--size", size}});
    Studio studio{child};
    child.Tap(child.WaitToSee("Clips/List/NewClip"));
    child.Wait(1);
    child.Tap("Kinds/Dolls");
    studio.PullOut("DollZuri", "FarLeftSpot/Stand");
    studio.PullOut("DollVivi", "FarRightSpot/Stand");
    const auto expect_clear_of_the_dancers = [&](std::initializer_list<const char*> controls) {
      const std::vector<SeenNode> dancers = child.FindAll("DollAction");
      ASSERT_EQ(dancers.size(), 2u);
      for (const char* control : controls) {
        const SeenNode button = child.Find(control);
        for (const SeenNode& dancer : dancers) {
          EXPECT_FALSE(Overlap(*button.bounds, *dancer.bounds)) << control << " stands in front of " << dancer.path;
        }
      }
    };
    child.WaitToSee("RecordPanel/Record");
    child.Wait(0.5);  // as it slides in
    expect_clear_of_the_dancers({"RecordPanel/Record", "Hud/Back"});
    child.Tap("RecordPanel/Record");
    child.WaitToSee("StopPanel/Stop", 8);
    child.Wait(0.5);
    expect_clear_of_the_dancers({"StopPanel/Stop", "Hud/Rec", "Hud/Back"});
  }
}

// The faint marks of the places are for building a stage: they show in the editor, from a new clip and again after a
// clip is thrown away, and neither while a show is recorded nor while it plays.
TEST(MusicVideoStage, ShowsTheMarksOfItsPlacesInTheEditorAlone) {
  Player child({.scene = kScene, .settings = Lessons()});
  Studio studio{child};
  const auto marks_seen = [&] {
    return std::ranges::count_if(child.FindAll("Mark"), [](const SeenNode& mark) { return mark.visible; });
  };
  child.Tap(child.WaitToSee("Clips/List/NewClip"));
  child.Wait(1);
  const auto places =
      static_cast<std::ptrdiff_t>(child.FindAll("ItemPlaces/*").size() + child.FindAll("DollPlaces/*").size());
  EXPECT_EQ(marks_seen(), places) << "the editor";
  child.Tap("Kinds/Dolls");
  studio.PullOut("DollCarmen", "LeftSpot/Stand");
  studio.StartRecording();
  child.Wait(0.1);
  EXPECT_EQ(marks_seen(), 0) << "as the show starts";
  child.Wait(1);
  EXPECT_EQ(marks_seen(), 0) << "recording";
  child.WaitToSee("StopPanel/Stop", 8);
  child.Wait(0.5);  // as it slides in
  child.Tap("StopPanel/Stop");
  child.Tap("Player/Buttons/Play");
  child.Wait(0.5);
  EXPECT_EQ(marks_seen(), 0) << "playing";
  child.Tap("Player/Buttons/Clear");
  child.Wait(0.6);  // as the question opens
  child.Tap("Question/Box/Answers/Yes");
  child.Wait(1);
  ASSERT_TRUE(child.Sees("Kinds/Dolls"));
  EXPECT_EQ(marks_seen(), places) << "the editor again";
}

// A clip kept by another version of the game, whose Mika starts in a dance that this one does not have and goes on to
// another: she idles through them, each is told once, and the rest of the clip plays.
TEST(MusicVideoKept, ADanceThatIsNotHereIsIdledThroughAndTheRestPlays) {
  const std::string clip =
      R"({"_clips":[{"_id":0,"_dataActions":[{"Id":1,"Position":{"x":0.0,"y":4.5},"State":false,"Time":0.0},)"
      R"({"Id":1,"Position":{"x":0.0,"y":4.5},"State":true,"Time":2.5}],"_dollData":[)"
      R"({"Character":11,"Position":{"x":-1.9,"y":-3.9},"Animation":"moonwalk_2099","Props":"null","Time":0.0},)"
      R"({"Character":11,"Position":{"x":-1.9,"y":-3.9},"Animation":"","Props":"null","Time":1.0},)"
      R"({"Character":11,"Position":{"x":-1.9,"y":-3.9},"Animation":"dancing_5","Props":"null","Time":2.0}],)"
      R"("_clipSpriteString":"","_clipTime":4.0}]})";
  Player child{{.scene = kScene, .settings = Lessons({{"DanceVideos", clip}})}};
  Studio studio{child};
  child.WaitToSee("Clip/Play");
  child.ForgetEvents();
  child.Tap("Clip/Play");
  const double watched = child.Time();
  child.WaitToSee("Clips/List/NewClip", 20);

  const auto told = [&](std::string_view dance) {
    return std::ranges::count_if(child.Events(), [&](const SeenEvent& event) {
      return event.kind == "log" && event.details["level"] == "warning" && event.name.find(dance) != std::string::npos;
    });
  };
  EXPECT_EQ(told("dance \"moonwalk_2099\""), 1);
  EXPECT_EQ(told("dance \"\""), 1);
  const std::vector<std::string> played = child.EventNames("animation");
  EXPECT_THAT(played, testing::Contains(testing::StartsWith("idle_")));
  EXPECT_THAT(played, testing::Contains("dancing_5"));
  EXPECT_NEAR(studio.FirstTime("SFX_mv_light_on", watched) - watched, 2.5, 0.1) << "the light sounds at its time";
}

// Of two kept clips, one without a photo and one whose photo is damaged, only the damage is told of, once.
TEST(MusicVideoKept, AClipWithoutAPhotoIsNoDamage) {
  const std::string clips =
      R"({"_clips":[{"_id":0,"_dataActions":[],"_dollData":[],"_clipSpriteString":"","_clipTime":2.0},)"
      R"({"_id":1,"_dataActions":[],"_dollData":[],"_clipSpriteString":"{}","_clipTime":3.0}]})";
  Player child{{.scene = kScene, .settings = Lessons({{"DanceVideos", clips}})}};
  child.WaitToSee("Clip/Play");
  child.Wait(3);
  const auto told = std::ranges::count_if(child.Events(), [](const SeenEvent& event) {
    return event.kind == "log" && event.details["level"] == "warning" &&
           event.name.starts_with("the picture of a music video does not decode");
  });
  EXPECT_EQ(told, 1);
}

}  // namespace

namespace {

// The winter studio, opened by its name: a short show of one dancer and one light, kept under the winter's key.
TEST(MusicVideoWinter, KeepsItsClipsApartAndLeadsBackToTheDanceClub) {
  const std::string dance =
      R"({"_clips":[{"_id":0,"_dataActions":[],"_dollData":[],"_clipSpriteString":"","_clipTime":4.0}]})";
  Player child{{.scene = "MusicVideoWinter", .settings = Lessons({{"DanceVideos", dance}})}};
  Studio studio{child};
  child.WaitToSee("Clips/List/NewClip");
  EXPECT_FALSE(child.Sees("Clip/Play")) << "the dance club's clips stay in the dance club";
  child.Tap("Clips/List/NewClip");
  child.Wait(1);
  studio.KeepAShortShow();
  EXPECT_EQ(child.Setting(kDiamonds), 110);
  EXPECT_EQ(child.Setting("DanceVideos").Text(), dance);
  EXPECT_EQ(Clips::FromJson(child.Setting("WinterDanceVideos").Text()).Counts(), 1);
  child.LeaveWinPanel("MusicVideoWinter", kClub);
}

// A winter clip kept on an earlier visit: Mika under the light that she switched on after a second. It plays again
// for nothing and is thrown away from the winter's store alone.
TEST(MusicVideoWinter, PlaysAKeptClipAgainAndThrowsItAwayFromItsOwnStore) {
  const std::string dance =
      R"({"_clips":[{"_id":0,"_dataActions":[],"_dollData":[],"_clipSpriteString":"","_clipTime":4.0}]})";
  const std::string winter =
      R"({"_clips":[{"_id":0,"_dataActions":[{"Id":1,"Position":{"x":0.0,"y":4.5},"State":false,"Time":0.0},)"
      R"({"Id":1,"Position":{"x":0.0,"y":4.5},"State":true,"Time":1.0}],"_dollData":[{"Character":11,)"
      R"("Position":{"x":-1.9,"y":-3.9},"Animation":"idle_5","Props":"null","Time":0.0}],)"
      R"("_clipSpriteString":"","_clipTime":3.0}]})";
  Player child{
      {.scene = "MusicVideoWinter", .settings = Lessons({{"DanceVideos", dance}, {"WinterDanceVideos", winter}})}};
  Studio studio{child};
  child.WaitToSee("Clips/List/NewClip");
  EXPECT_EQ(child.Find("Clip/Length").text, "00:03");
  const engine::Vec2 slot = child.Find("Slots/Content/Clip").screen + engine::Vec2(-110, -60);
  child.ForgetEvents();
  child.Tap("Clip/Play");
  const double watched = child.Time();
  child.Wait(0.5);
  EXPECT_EQ(studio.Count("DollAction"), 1);
  EXPECT_EQ(studio.Count("ElementAction"), 1);
  child.WaitToSee("Clips/List/NewClip", 20);
  EXPECT_NEAR(studio.FirstTime("SFX_mv_light_on", watched) - watched, 1, 0.1) << "the light sounds at its time";
  EXPECT_EQ(child.Setting(kDiamonds), 100) << "watching pays nothing";

  child.Tap(slot);
  child.Tap(child.WaitToSee("Clip/Remove"));
  child.Wait(0.6);
  EXPECT_EQ(child.Find("Question/Box/Title").text, "Delete this Video?");
  child.Tap("Question/Box/Answers/Yes");
  child.Wait(1);
  EXPECT_EQ(child.Setting("WinterDanceVideos").Text(), R"({"_clips":[]})");
  EXPECT_EQ(child.Setting("DanceVideos").Text(), dance);
}

}  // namespace
