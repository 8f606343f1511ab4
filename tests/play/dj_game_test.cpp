// The DJ game, played from the dance club's booth: a child who taps every note as it lands on its pad (and once, on
// purpose, an empty pad), and one who only listens. Both are paid, both leave a score on the board of the track that
// played, and both come back to the booth. The winter stage plays the same. On both the DJ is large and her notes big.
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/formats/files.h"
#include "engine/render/texture.h"
#include "support/club_visitor.h"
#include "support/screen_size.h"
#include "support/test_folder.h"

namespace {

constexpr char kClub[] = "DanceClubLocation", kDiamonds[] = "ResourceCount-Diamonds";
constexpr char kBooth[] = "EntryPointController:nextCabinet=DJ";
constexpr float kOnThePad = 0.35f;  // units above a pad's middle at which she taps a falling note

// The boards of the four tracks that hold a score.
std::vector<int> BoardsWithScores(Player& child) {
  std::vector<int> boards;
  for (int track = 0; track < 4; ++track) {
    if (!child.Setting("DjGame_Score_Track_" + std::to_string(track)).IsNull()) boards.push_back(track);
  }
  return boards;
}

class DJGamePlay : public testing::Test {
 protected:
  // Through the club to the booth's mat, and the doll onto it.
  void EnterFromTheClub() {
    child.Tap("Clubs/Dance");
    child.Until(kClub);
    child.Wait(2);
    child.Bring("PersonageActivity", kBooth);
    child.Until("DJGame");
  }

  // Taps each note as it reaches its pad, lifting the finger a frame later. Once the meter shows x4 she taps an empty
  // pad, and sees the meter start again at x1. Ends when the panel comes.
  void TapEveryNote() {
    std::set<int64_t> tapped;
    bool missed = false;
    const std::vector<SeenNode> pads = child.FindAll("NoteButton");
    ASSERT_EQ(pads.size(), 3u);
    while (!child.Sees("Double/Button")) {
      bool pressed = false;
      for (const SeenNode& note : child.FindAll("SoundItem")) {
        if (tapped.contains(note.id)) continue;
        const SeenNode& pad =
            *std::ranges::min_element(pads, {}, [&](const SeenNode& p) { return std::abs(p.world.x - note.world.x); });
        if (note.world.y > pad.world.y + kOnThePad) continue;
        tapped.insert(note.id);
        child.Press(pad.screen);
        child.Lift();
        pressed = true;
      }
      if (!missed && Level() == "x4" && PadIsEmpty(pads[1])) {
        missed = true;
        child.Tap(pads[1].screen);
        child.Wait(0.3);
        EXPECT_EQ(Level(), "x1");
      }
      if (!pressed) child.Wait(1.0 / 60);
    }
    EXPECT_TRUE(missed) << "the meter never reached x4";
    EXPECT_GT(tapped.size(), 40u);
  }

  // No note is in the pad's zone, nor about to enter it.
  bool PadIsEmpty(const SeenNode& pad) {
    return std::ranges::none_of(child.FindAll("SoundItem"), [&](const SeenNode& note) {
      return std::abs(note.world.x - pad.world.x) < 1.5f && note.world.y < pad.world.y + 3;
    });
  }
  std::string Level() { return child.Find("Meter/Level/Text").text; }
  int64_t Score() { return std::stoll(child.Find("ScorePanel/Text").text); }

  // Leaves the panel as a child does, and finds the doll at the booth's mat.
  void BackToTheBooth() {
    child.LeaveWinPanel("DJGame", kClub);
    child.Wait(1.5);
    const float x = child.Find(kBooth).world.x;
    EXPECT_TRUE(std::ranges::any_of(child.FindAll("PersonageActivity"), [x](const SeenNode& doll) {
      return doll.visible && std::abs(doll.world.x - x) < 2;
    }));
  }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})}};
};

TEST_F(DJGamePlay, EveryNoteTappedReachesTheTopLevelAndPaysThirty) {
  EnterFromTheClub();
  EXPECT_FALSE(child.Sees("ScorePanel"));
  child.WaitForEvent("sound", "zumclub_44");
  child.Wait(0.5);
  EXPECT_TRUE(child.Sees("ScorePanel"));
  TapEveryNote();
  const int64_t score = Score();
  EXPECT_GT(score, 1000);
  EXPECT_EQ(child.FindAll("DjGameWinPanel").size(), 1u);
  EXPECT_EQ(child.Setting(kDiamonds), 130);
  const std::vector<int> boards = BoardsWithScores(child);
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_THAT(child.Setting("DjGame_Score_Track_" + std::to_string(boards[0])).Text(),
              testing::HasSubstr("\"Result\":" + std::to_string(score)));
  BackToTheBooth();
}

TEST_F(DJGamePlay, ANoteLeftAloneIsMissedAndStillTheGamePaysThirty) {
  EnterFromTheClub();
  child.WaitForEvent("sound", "zumclub_44");
  child.WaitForEvent("sound", "SFX_3D_layout_click");  // the first note passes its pad
  EXPECT_EQ(Level(), "x1");
  child.WaitToSee("Double/Button", 60);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(child.Setting(kDiamonds), 130);
  ASSERT_EQ(BoardsWithScores(child).size(), 1u);
  BackToTheBooth();

  // Again, paused while the notes fly, and home in the middle of the tune.
  child.ForgetEvents();
  const engine::Data diamonds = child.Setting(kDiamonds);
  child.Bring("PersonageActivity", kBooth);
  child.Until("DJGame");
  child.WaitForEvent("sound", "zumclub_44");
  child.WaitToSee("SoundItem", 10);
  child.Pause();
  child.Resume();
  child.Wait(3);
  child.Tap(child.Find("Hud/Home").screen);
  child.Until(kClub);
  EXPECT_EQ(child.Setting(kDiamonds), diamonds) << "a tune left halfway pays nothing";
  EXPECT_EQ(BoardsWithScores(child).size(), 1u) << "nor enters a score";
}

// How far the DJ's tune has played.
double TuneTime(Player& child) {
  for (const HeardSound& sound : child.Sounds()) {
    if (sound.name.starts_with("DJ ")) return sound.time;
  }
  return -1;
}

TEST(DJWinterPlay, TheWinterStagePlaysItsTuneToTheEndAndPays) {
  Player child({.scene = "DJWinterGame", .settings = {{kDiamonds, 100}}});
  child.WaitForEvent("sound", "zumclub_44");
  const double started = TuneTime(child);
  EXPECT_GE(started, 0);
  child.Wait(2);
  EXPECT_NEAR(TuneTime(child) - started, 2, 0.05);
  child.WaitToSee("Double/Button", 60);
  EXPECT_EQ(child.Setting(kDiamonds), 130);
  EXPECT_EQ(BoardsWithScores(child).size(), 1u);
}

// On either stage and at every shape, the DJ stands whole and large behind her deck, under the top edge, her turntables
// show on it, and the notes that come out of the deck are big enough to follow from the start.
TEST(DJGameLook, TheDjStandsLargeBehindHerDeckAndHerNotesShowFromTheStart) {
  for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
    for (const char* stage : {"DJGame", "DJWinterGame"}) {
      SCOPED_TRACE(std::string(stage) + " at " + size);
      Player child(AtScreenSize({.scene = stage}, size));
      const engine::Vec2 screen = child.ScreenSize();
      const SeenNode dj = child.Find("DJ"), deck = child.Find("Deck");
      ASSERT_TRUE(dj.bounds && deck.bounds);
      EXPECT_GT(dj.bounds->min.y, 0) << "cut by the top edge";
      EXPECT_GT(dj.bounds->Height(), screen.y / 4);
      EXPECT_LT(deck.bounds->min.y, dj.bounds->max.y) << "her feet are behind the deck";
      // Her two turntables show on the deck, dark records round their lit labels, in the snow of winter too.
      const std::filesystem::path file = TestFolder() / "deck.png";
      child.Shot(file);
      const auto shot = engine::Texture::Decode(engine::ReadFile(file).value());
      for (const float side : {-1.f, 1.f}) {
        const engine::Vec2 record = child.ScreenPoint(deck.world + engine::Vec3(side * 1.7f, 2.14f, 0));
        const auto& pixel = shot->Pixels()[(shot->Size().y - 1 - int(record.y)) * shot->Size().x + int(record.x)];
        EXPECT_LT(std::max({pixel.r, pixel.g, pixel.b}), 100) << "the record on the " << (side < 0 ? "left" : "right");
      }
      const SeenNode note = child.WaitToSee("SoundItem", 20);
      ASSERT_TRUE(note.bounds);
      EXPECT_GT(note.bounds->Width(), screen.y / 16) << "as it comes out of the deck";
    }
  }
}

// On either stage and at every shape, once the tune plays, what the stage shows is whole on the screen, and its disco
// balls, rings and speakers hang and stand clear of the way home, the score and the two bars; the wall behind and the
// floor lights of the lanes are not looked at.
TEST(DJGameLook, TheStageShowsWholeAndClearOfTheInterfaceAtEveryShape) {
  for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
    for (const char* stage : {"DJGame", "DJWinterGame"}) {
      SCOPED_TRACE(std::string(stage) + " at " + size);
      Player child(AtScreenSize({.scene = stage}, size));
      child.WaitForEvent("sound", "zumclub_44");
      child.Wait(1);
      std::vector<SeenNode> interface;
      for (const char* part : {"Hud/Home", "Hud/ScorePanel", "Hud/Progress", "Hud/Meter"})
        interface.push_back(child.Find(part));
      const std::string looked_at = "Sprite:path=DiscoBalls/";
      EXPECT_EQ(ExpectWholeOrOffAndClearOf(child, looked_at, interface, [](const SeenNode&) { return false; }), 2);
      ExpectWholeOrOffAndClearOf(child, "Sprite:path=Speakers/", interface, [](const SeenNode&) { return false; });
      // The neon rings on the wall: the two beside the arch show at every shape, the others only where they are whole.
      EXPECT_GE(
          ExpectWholeOrOffAndClearOf(child, "Sprite:path=Rings/", interface, [](const SeenNode&) { return false; }), 2);
    }
  }
}

}  // namespace
