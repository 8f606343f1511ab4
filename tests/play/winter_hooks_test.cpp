// What winter changes in other scenes, played from the dance club and the drawing club by touch: in December the
// booth's mat leads to the winter DJ stage and the studio's to the winter music video, each paying diamonds and
// snowflakes and leading back to the club; the projector shows winter pictures; the poster maker offers its winter
// theme first; the cone and the toy painting go home to the club they came from. In June all is as it always is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"
#include "support/studio.h"

namespace {

using studio::Studio;

constexpr char kDance[] = "DanceClubLocation", kDraw[] = "DrawClubLocation";
constexpr char kDiamonds[] = "ResourceCount-Diamonds", kSnowflakes[] = "ResourceCount-Snowflake";
constexpr char kDecember[] = "2026-12-15T10:00:00", kJune[] = "2026-06-01T12:00:00";
constexpr char kBooth[] = "EntryPointController:path=DJEntry", kStudio[] = "EntryPointController:path=FilmEntry";

// From the map into a club, past the lessons that the clubs and the tree give on a first visit.
PlayOptions Visit(const char* date) {
  return {.scene = "Map",
          // every day of the winter calendar taken, and the tree's lesson done
          .settings = PastTheSportLessons({{"MapTutorial", 1},
                                           {kDiamonds, 100},
                                           {"MusicVideo_Tutorial", 1},
                                           {"MusicVideo_CreateTutorial", 1},
                                           {"DailyRewardWinter", 7},
                                           {"WinterPanelTutorial", 1},
                                           {"ColoringConeTutorial", 1}}),
          .arguments = {"--date", date}};
}

void GoInto(ClubVisitor& child, const char* club) {
  child.Tap(club == std::string(kDance) ? "Clubs/Dance" : "Clubs/Art");
  child.Until(club);
  child.Wait(2);
}

int64_t Count(Player& child, const char* key) {
  const engine::Data stored = child.Setting(key);
  return stored.IsNull() ? 0 : stored.Int();
}

// Leaves a win panel by its buttons, as a child does, until the club is back; the doll stands at the mat she left
// (in winter the club then glides to its tree, as it does at every start).
void BackToTheMat(ClubVisitor& child, const char* club, const std::string& game, const char* mat) {
  child.LeaveWinPanel(game, club);
  child.Wait(1.5);
  const float x = child.Find(mat).world.x;
  EXPECT_TRUE(std::ranges::any_of(child.FindAll("PersonageActivity"), [x](const SeenNode& doll) {
    return std::abs(doll.world.x - x) < 2;
  })) << "no doll at the mat";
}

TEST(WinterHooks, InDecemberTheBoothLeadsToTheWinterStageWhichPaysSnowflakesAndComesBack) {
  ClubVisitor child(Visit(kDecember));
  GoInto(child, kDance);
  EXPECT_EQ(child.Find(kBooth)["nextCabinet"].Text(), "WINTER_DJ");
  child.Bring("PersonageActivity", kBooth);
  child.Until("DJWinterGame");
  child.WaitToSee("Double/Button", 90);
  EXPECT_EQ(Count(child, kDiamonds), 130);
  EXPECT_EQ(Count(child, kSnowflakes), 20);
  EXPECT_THAT(child.Find("Preview/Mask/Amount").text, testing::HasSubstr("20"));
  EXPECT_TRUE(child.FindAll("DjGameWinPanel").empty()) << "no board in winter";
  int boards = 0;
  for (int track = 0; track < 4; ++track)
    boards += !child.Setting("DjGame_Score_Track_" + std::to_string(track)).IsNull();
  EXPECT_EQ(boards, 1) << "the score is kept all the same";
  BackToTheMat(child, kDance, "DJWinterGame", kBooth);
}

TEST(WinterHooks, InDecemberTheStudioLeadsToTheWinterMusicVideoWhichPaysAndComesBack) {
  ClubVisitor child(Visit(kDecember));
  GoInto(child, kDance);
  child.Bring("PersonageActivity", kStudio);
  child.Until("MusicVideoWinter");
  child.Tap(child.WaitToSee("Clips/List/NewClip"));
  child.Wait(1);
  // A dancer and a light pulled up out of the panel and onto the stage, a show of them, and a photo for it.
  Studio(child).KeepAShortShow();
  EXPECT_EQ(Count(child, kDiamonds), 110);
  EXPECT_EQ(Count(child, kSnowflakes), 5);
  EXPECT_FALSE(child.Setting("WinterDanceVideos").IsNull());
  EXPECT_TRUE(child.Setting("DanceVideos").IsNull());
  BackToTheMat(child, kDance, "MusicVideoWinter", kStudio);
}

// The projector's screen, and what it shows as it comes on and at each disc.
TEST(WinterHooks, TheProjectorShowsWinterPicturesOnlyInWinter) {
  for (const char* date : {kDecember, kJune}) {
    SCOPED_TRACE(date);
    const bool winter = date == kDecember;
    ClubVisitor child(Visit(date));
    GoInto(child, kDance);
    child.LookAt("Projector/Switch");
    EXPECT_EQ(child.Find("Projector/Screen")["picture"].Text(),
              winter ? "clubs/dance/art/studio_screen_winter" : "clubs/dance/art/studio_screen");
    child.Tap("Projector/Switch");
    child.Wait(0.5);
    const auto shown = [&] { return child.Find("Projector/Screen/Picture")["picture"].Text(); };
    EXPECT_EQ(shown(), winter ? "clubs/dance/art/studio_slide_fir" : "clubs/dance/art/studio_slide_dancers");
    child.Bring("SunSlides", "Projector/Slot");
    child.Wait(0.5);
    EXPECT_EQ(shown(), winter ? "clubs/dance/art/studio_slide_snowman" : "clubs/dance/art/studio_slide_dancers");
  }
}

TEST(WinterHooks, InJuneTheMatsLeadToTheirOwnGamesAndTheBoardShows) {
  ClubVisitor child(Visit(kJune));
  GoInto(child, kDance);
  child.Bring("PersonageActivity", kBooth);
  child.Until("DJGame");
  child.WaitToSee("Double/Button", 90);
  EXPECT_EQ(child.FindAll("DjGameWinPanel").size(), 1u);
  EXPECT_EQ(Count(child, kSnowflakes), 0);
  BackToTheMat(child, kDance, "DJGame", kBooth);
  child.Bring("PersonageActivity", kStudio);
  child.Until("MusicVideo");
}

// The row of themes' first card, and how many cards there are to go round.
TEST(WinterHooks, ThePosterMakerOffersItsWinterThemeFirstOnlyInWinter) {
  for (const char* date : {kDecember, kJune}) {
    SCOPED_TRACE(date);
    const bool winter = date == kDecember;
    Player child({.scene = "Scrapbooking", .arguments = {"--date", date}});
    child.Until("Scrapbooking");
    child.Wait(1.5);
    const std::string card = child.Find("Tile*/Choose").path;
    const std::string front = child.Find(card.substr(0, card.rfind('/')) + "/Icon")["picture"].Text();
    EXPECT_EQ(front, winter ? "minigames/art/poster/art/theme_winter" : "minigames/art/poster/art/theme_travel");
    child.Tap("Tile*/Choose");
    child.Wait(1.5);
    const std::vector<SeenNode> backgrounds = child.FindAll("BackgroundButton");
    ASSERT_EQ(backgrounds.size(), winter ? 4u : 3u);
    EXPECT_EQ(child.Find(backgrounds[0].path + "/Picture")["picture"].Text(),
              winter ? "minigames/art/poster/art/winter_bg_0" : "minigames/art/poster/art/travel_bg_0");
  }
}

// A winter game reached from the club's tree goes home to that club.
TEST(WinterHooks, TheConeAndTheToyPaintingGoHomeToTheClubTheyWereOpenedFrom) {
  for (const char* game : {"ColoringCone", "ToyPainting"}) {
    SCOPED_TRACE(game);
    ClubVisitor child(Visit(kDecember));
    GoInto(child, kDraw);
    child.Tap("Reception/Tree");
    child.Wait(1.5);
    child.Tap(std::string("OpenGame:scenes=") + game);
    child.Until(game);
    child.Wait(1.5);
    child.Tap("Home");
    child.Until(kDraw);
  }
}

// The cone, opened from the drawing club's tree and decorated to its end: once a strip is on, its done button comes,
// and however often it is pressed it pays twenty snowflakes once and leads back to the club.
TEST(WinterHooks, TheConesDoneButtonPaysTwentySnowflakesOnceAndLeadsBackToTheClub) {
  ClubVisitor child(Visit(kDecember));
  GoInto(child, kDraw);
  child.Tap("Reception/Tree");
  child.Wait(1.5);
  child.Tap("OpenGame:scenes=ColoringCone");
  child.Until("ColoringCone");
  child.Wait(1);
  child.Tap("Tubes/Tube0/Look");
  std::vector<Spot> parts;
  for (int part = 0; part < 8; ++part) parts.emplace_back(child.Find(fmt::format("Cone/Parts/Part{}", part)).screen);
  child.Stroke(parts, 0.15);
  child.Tap(child.WaitToSee("Accept", 2));
  child.WaitToSee("Question/Card/Yes", 2);
  child.Wait(0.4);
  child.Tap("Question/Card/Yes");
  child.Wait(1.5);
  child.Tap(child.WaitToSee("GlueTube", 3));
  child.WaitToSee("StripsPanel/Stars", 4);
  child.Wait(0.7);
  EXPECT_FALSE(child.Sees("Hud/Done"));
  child.Tap("StripsPanel/Stars");
  child.Tap(child.WaitToSee("Hud/Done", 2));
  child.Tap("Hud/Done");
  child.WaitToSee("Leave", 10);
  EXPECT_EQ(child.FindAll("WinterEvent").size(), 1u);
  EXPECT_EQ(Count(child, kSnowflakes), 20);
  child.LeaveWinPanel("ColoringCone", kDraw);
}

}  // namespace
