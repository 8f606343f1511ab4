// Paper snowflakes in December: papers chosen, notches cut by lines drawn across the wedge, the snowflake in the hoop
// changing with them, a fresh start, and done pressed twice pays twenty snowflakes once and leads back. Reached from a
// club's tree through the games page, twice in one run, each time with a whole wedge and back in the club.
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "support/club_visitor.h"
#include "support/player.h"
#include "support/test_folder.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr char kGame[] = "WinterEventSnowflakeCutting", kSnowflakes[] = "ResourceCount-Snowflake";
constexpr char kClub[] = "SportClubLocation";
const std::vector<std::string> kDecember{"--date", "2026-12-15T10:00:00"};
constexpr size_t kWedgeCorners = 18;  // its point and its rim

// The wedge lies with its point at its node and is 5.12 long: a place on it, as a fraction of that.
Vec2 OnWedge(Player& child, float x, float y) {
  const Vec3 corner = child.Find("Wedge").world;
  return child.ScreenPoint(corner + Vec3(x, y, 0) * 5.12f);
}

// A finger drawn from beside the wedge, into it, and out again.
void Cut(Player& child, std::vector<Vec2> across) {
  std::vector<Spot> points(across.begin(), across.end());
  child.Stroke(points, 0.25);
  child.Wait(0.3);
}

size_t Corners(Player& child) { return child.Find("PolygonCollider:path=Wedge/Paper")["_points"].Items().size(); }

engine::Color Seen(Player& child, Vec2 at) {
  const std::filesystem::path file = TestFolder() / "seen.png";
  child.Shot(file);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const engine::Asset<engine::Texture> shot = engine::Texture::Decode(bytes);
  return shot->At(engine::IVec2(at.x, shot->Height() - 1 - at.y));
}

TEST(WinterSnowflake, PapersNotchesARestartAndDonePressedTwicePayTwentySnowflakesOnce) {
  Player child({.scene = kGame, .arguments = kDecember});
  child.WaitToSee("Papers/Gold", 3);
  child.Wait(1);
  EXPECT_FALSE(child.Sees("Done")) << "nothing is cut yet";
  EXPECT_EQ(Corners(child), kWedgeCorners);

  // The pink paper colours the wedge and the snowflake in the hoop.
  child.ForgetEvents();
  child.Tap("Papers/Pink");
  child.Wait(0.3);
  EXPECT_TRUE(child.Happened("sound", "SFX_snowflake_paper"));
  EXPECT_THAT(child.Find("Sprite:path=Snowflake/Picture/Paper")["picture"].Text(),
              testing::EndsWith("sf_paper_hearts"));
  child.ForgetEvents();
  child.Tap("Papers/Pink");
  child.Wait(0.3);
  EXPECT_FALSE(child.Happened("sound", "SFX_snowflake_paper")) << "the chosen paper again changes nothing";

  // A notch through the left edge shows in the hoop: there the felt comes through the paper.
  const Vec3 hoop = child.Find("Snowflake").world;
  const Vec2 inNotch = child.ScreenPoint(hoop + Vec3(-0.55f, 1.13f, 0));
  const engine::Color before = Seen(child, inNotch);
  Cut(child, {OnWedge(child, -0.1f, 0.68f), OnWedge(child, 0.36f, 0.64f), OnWedge(child, 0.34f, 0.56f),
              OnWedge(child, -0.1f, 0.52f)});
  EXPECT_TRUE(child.Happened("sound", "SFX_snowflake_cut"));
  EXPECT_GT(Corners(child), kWedgeCorners);
  EXPECT_FALSE(child.FindAll("PieceOfPaper").empty()) << "the piece falls away";
  const engine::Color after = Seen(child, inNotch);
  EXPECT_GT(before.r, 0.8f);
  EXPECT_LT(after.r, 0.5f) << "the snowflake in the hoop has the notch";
  child.WaitToSee("Done", 2);

  // Two more: one through the right edge, one across the tip.
  const size_t notched = Corners(child);
  Cut(child, {OnWedge(child, 0.62f, 0.46f), OnWedge(child, 0.36f, 0.42f), OnWedge(child, 0.62f, 0.36f)});
  EXPECT_GT(Corners(child), notched);
  Cut(child, {OnWedge(child, 0.62f, 0.86f), OnWedge(child, 0.4f, 0.9f), OnWedge(child, 0.3f, 1.08f)});
  EXPECT_TRUE(child.Sees("Done"));

  // Starting again brings back the whole white wedge, and done leaves until the next cut.
  child.Tap("Right/Restart");
  child.Wait(1);
  EXPECT_EQ(Corners(child), kWedgeCorners);
  EXPECT_FALSE(child.Sees("Done"));
  EXPECT_THAT(child.Find("Sprite:path=Snowflake/Picture/Paper")["picture"].Text(), testing::EndsWith("sf_paper_dots"));
  Cut(child, {OnWedge(child, 0.62f, 0.5f), OnWedge(child, 0.3f, 0.45f), OnWedge(child, 0.62f, 0.4f)});
  child.Tap("Papers/Gold");
  child.Wait(1);
  const SeenNode done = child.WaitToSee("Done", 2);

  // Done twice, as fast as a child: one panel, paid once.
  child.Tap(done.screen);
  child.Tap(done.screen);
  child.Wait(1);
  EXPECT_FALSE(child.Sees("Wedge/Paper")) << "the wedge is put away and the snowflake settles";
  EXPECT_FALSE(child.Sees("Papers/Gold"));
  child.WaitToSee("WinterEvent", 3);
  EXPECT_EQ(child.Setting(kSnowflakes), 20);
  EXPECT_EQ(child.FindAll("WinterEvent").size(), 1u);
  child.Shot("/tmp/winter_snowflake_finished.png");
  child.LeaveWinPanel(kGame, "Map");
}

int64_t Snowflakes(Player& child) {
  const engine::Data count = child.Setting(kSnowflakes);
  return count.IsNull() ? 0 : count.Int();
}

TEST(WinterSnowflake, FromAClubsTreeTwiceInOneRunEachTimeAWholeWedgeAndBackInTheClub) {
  // Past the club's lessons, with the winter calendar and lesson behind her: they have play-throughs of their own.
  ClubVisitor child({.scene = kClub,
                     .settings = PastTheSportLessons({{"DailyRewardWinter", 7}, {"WinterPanelTutorial", 1}}),
                     .arguments = kDecember});
  for (const int visit : {1, 2}) {
    SCOPED_TRACE(visit);
    child.Wait(2);
    child.Tap("Reception/Tree");
    child.WaitForEvent("sound", "winter_panel_show");
    child.Wait(1);
    child.Tap("OpenGame:scenes=WinterEventSnowflakeCutting");
    child.Until(kGame);
    child.WaitToSee("Papers/Gold", 3);
    child.Wait(1);
    EXPECT_EQ(Corners(child), kWedgeCorners) << "every visit starts from a whole wedge";
    EXPECT_FALSE(child.Sees("Done"));

    child.Tap("Papers/Sky");
    Cut(child, {OnWedge(child, 0.62f, 0.5f), OnWedge(child, 0.3f, 0.45f), OnWedge(child, 0.62f, 0.4f)});
    EXPECT_GT(Corners(child), kWedgeCorners);
    const int64_t before = Snowflakes(child);
    child.Tap(child.WaitToSee("Done", 2).screen);
    child.WaitToSee("WinterEvent", 4);
    EXPECT_EQ(Snowflakes(child), before + 20);
    child.LeaveWinPanel(kGame, kClub);
    EXPECT_TRUE(child.Sees("Reception/Tree")) << "back in the club that she came from";
  }
}

TEST(WinterSnowflake, LeavingMidLineAndComingBackLogsNothing) {
  Player child({.scene = kGame, .arguments = kDecember});
  child.WaitToSee("Papers/Gold", 3);
  child.Press(OnWedge(child, -0.1f, 0.6f));
  child.MoveTo(OnWedge(child, 0.3f, 0.6f), 0.3);
  child.Pause();
  child.Resume();
  child.Lift();
  child.Tap("Home");
  child.Until("Map");
  child.Restart({.scene = kGame, .arguments = kDecember});
  child.WaitToSee("Papers/Gold", 3);
  Cut(child, {OnWedge(child, 0.62f, 0.5f), OnWedge(child, 0.3f, 0.45f), OnWedge(child, 0.62f, 0.4f)});
  child.WaitToSee("Done", 2);
  child.Tap("Home");
  child.Until("Map");
}

}  // namespace
