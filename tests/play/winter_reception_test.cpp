// In winter every club has a fir by the room where it opens. A tap on it brings the camera to the tree and opens the
// winter panel beside it; the club's own buttons make way while it is open and come back when it closes.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr const char* kClubs[] = {"DrawClubLocation", "DanceClubLocation", "SportClubLocation", "WaterClubLocation"};
constexpr const char* kDecember = "2026-12-15T10:00:00";

PlayOptions Visit(const std::string& club, const char* date = kDecember) {
  return {.scene = club,
          // Every day of the calendar taken and the reception's lesson done: both have their own play-through.
          .settings = PastTheSportLessons({{"DailyRewardWinter", 7},
                                           {"WinterPanelTutorial", 1},
                                           {"WaterClubLocationTutorial", 1},
                                           {"Characters_first_time_creatorWaterClubLocation", 1},
                                           {"Characters_first_time_creatorDrawClubLocation", 1},
                                           {"Characters_first_time_creatorDanceClubLocation", 1}}),
          .arguments = {"--date", date}};
}

float HalfHeight(Player& player) { return player.Find("Camera:path=Club/Camera")["half_height"].Float(); }

engine::Vec3 CameraAt(Player& player) { return player.Find("Club/Camera").world; }

void ExpectCameraAtTree(Player& player) {
  const engine::Vec3 camera = CameraAt(player), point = player.Find("Reception/FollowPoint").world;
  EXPECT_NEAR(camera.x, point.x, 0.05f);
  EXPECT_NEAR(camera.y, point.y, 0.05f);
  EXPECT_NEAR(HalfHeight(player), 4.5f, 0.01f);
}

// What the club shows of its own, which the panel hides.
void ExpectClubButtons(Player& player, bool shown) {
  EXPECT_EQ(player.Sees("diamond_panel/Diamonds"), shown);
  EXPECT_EQ(player.Sees("characters_ui/ShowHide"), shown);
  EXPECT_EQ(player.FindAll("play_button/Holder").size(), shown ? 1u : 0u);
}

// In each club in turn, in winter, once she has come in and the club has settled.
void InEachClub(const std::function<void(ClubVisitor&, const char*)>& visit) {
  for (const char* club : kClubs) {
    SCOPED_TRACE(club);
    ClubVisitor child(Visit(club));
    child.Until(club);
    child.Wait(2);
    visit(child, club);
  }
}

bool PageShown(Player& player, const std::string& page) { return player.Sees("Menu/Pages/" + page); }

TEST(WinterReception, EachClubHasTheTreeWhoseTapOpensThePanelBesideItAndClosesBackToTheClub) {
  InEachClub([](ClubVisitor& child, const char*) {
    ASSERT_TRUE(child.Sees("Reception/Tree"));
    EXPECT_TRUE(child.Sees("Reception/Tree/Note"));
    ExpectClubButtons(child, true);
    const float size = HalfHeight(child);
    const engine::Vec3 before = CameraAt(child);

    child.Tap("Reception/Tree");
    child.WaitForEvent("sound", "winter_panel_show");
    child.Wait(1);
    ExpectCameraAtTree(child);
    ExpectClubButtons(child, false);
    EXPECT_FALSE(child.Sees("Reception/Tree/Note"));
    EXPECT_TRUE(child.Sees("Home"));
    EXPECT_TRUE(child.Sees("Menu/Snowflakes"));
    // A second tap on the tree, under the veil, changes nothing.
    child.ForgetEvents();
    child.Tap(child.Find("Reception/Tree").screen);
    child.Wait(0.6);
    EXPECT_FALSE(child.Happened("sound", "winter_panel_show"));
    ExpectCameraAtTree(child);

    child.Tap("Menu/Close");
    child.WaitForEvent("sound", "winter_panel_hide");
    child.Wait(1.3);
    ExpectClubButtons(child, true);
    EXPECT_TRUE(child.Sees("Reception/Tree/Note"));
    EXPECT_FALSE(child.Sees("Menu/Board"));
    // Back to the club's height (which its own limits may lower a little) and zoom, staying over the tree from side
    // to side.
    const engine::Vec3 after = CameraAt(child);
    EXPECT_LE(after.y, before.y + 0.01f);
    EXPECT_GT(after.y, child.Find("Reception/FollowPoint").world.y + 2);
    EXPECT_NEAR(after.x, child.Find("Reception/FollowPoint").world.x, 0.3f);
    EXPECT_NEAR(HalfHeight(child), size, 0.01f);

    // The tree opens the panel again, and the club can be swiped once more.
    child.Tap("Reception/Tree");
    child.WaitForEvent("sound", "winter_panel_show");
    child.Wait(1);
    ExpectCameraAtTree(child);
  });
}

// Only the fir opens the panel: a tap in the air beside its top, where a doll behind it may stand, is hers.
TEST(WinterReception, ATapBesideTheTopOfTheTreeOpensNothing) {
  ClubVisitor child(Visit("SportClubLocation"));
  child.Until("SportClubLocation");
  child.Wait(2);
  const engine::Vec3 foot = child.Find("Reception/Tree").world;
  child.ForgetEvents();
  child.Tap(child.ScreenPoint(foot + engine::Vec3(-1.2f, 2.9f, 0)));
  child.Tap(child.ScreenPoint(foot + engine::Vec3(1.2f, 1.9f, 0)));  // below the bubble, which is the tree's
  child.Wait(0.6);
  EXPECT_FALSE(child.Happened("sound", "winter_panel_show"));
  child.Tap(child.ScreenPoint(foot + engine::Vec3(0, 1.5f, 0)));
  child.WaitForEvent("sound", "winter_panel_show");
}

// The bubble over the tree asks for a tap, and takes it as the tree does; under the veil it takes none.
TEST(WinterReception, ATapOnTheTreesBubbleOpensThePanel) {
  InEachClub([](ClubVisitor& child, const char*) {
    const SeenNode bubble = child.Find("Reception/Tree/Note");
    ASSERT_TRUE(bubble.visible);
    child.Tap(bubble.screen);
    child.WaitForEvent("sound", "winter_panel_show", 3);
    child.Wait(1);
    ExpectCameraAtTree(child);
    child.ForgetEvents();
    child.Tap(child.ScreenPoint(bubble.world));
    child.Wait(0.6);
    EXPECT_FALSE(child.Happened("sound", "winter_panel_show"));
    ExpectCameraAtTree(child);
  });
}

// Once open, the panel's board and its close button stand whole on the screen with room to spare from its edges, at
// every shape and beside a notch, so that a finger can reach all of the button.
TEST(WinterReception, ThePanelAndItsCloseButtonStandWholeClearOfTheScreensEdges) {
  const std::vector<std::vector<std::string>> shapes = {
      {"--size", "1024x768"}, {"--size", "1280x720"}, {"--size", "1600x720"}, {"--size", "1024x768", "--notch", "60"}};
  for (const std::vector<std::string>& shape : shapes) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(shape, " ")));
    PlayOptions options = Visit("DrawClubLocation");
    options.arguments.insert(options.arguments.end(), shape.begin(), shape.end());
    options.data_folder = fmt::format("{}", fmt::join(shape, ""));
    ClubVisitor child(options);
    child.Until("DrawClubLocation");
    child.Wait(2);
    child.Tap("Reception/Tree");
    child.WaitForEvent("sound", "winter_panel_show");
    child.Wait(1.5);
    constexpr float kClear = 8;
    const engine::Vec2 screen = child.ScreenSize();
    const engine::Rect inside{{kClear, kClear}, {screen.x - kClear, screen.y - kClear}};
    for (const char* part : {"Menu/Board", "Menu/Close"}) {
      const SeenNode seen = child.Find(part);
      ASSERT_TRUE(seen.visible && seen.bounds) << part;
      EXPECT_TRUE(inside.Contains(seen.bounds->min) && inside.Contains(seen.bounds->max))
          << part << " is at the screen's edge: " << seen.bounds->min.x << ", " << seen.bounds->min.y << " to "
          << seen.bounds->max.x << ", " << seen.bounds->max.y << " on " << screen.x << " by " << screen.y;
    }
  }
}

TEST(WinterReception, ThePanelsTabsAndSetButtonsEachShowTheirOwn) {
  ClubVisitor child(Visit("DrawClubLocation"));
  child.Until("DrawClubLocation");
  child.Wait(2);
  child.Tap("Reception/Tree");
  child.Wait(1.5);
  EXPECT_TRUE(PageShown(child, "Games"));
  EXPECT_FALSE(PageShown(child, "Clothes"));
  EXPECT_EQ(child.FindAll("OpenGame").size(), 4u);

  child.ForgetEvents();
  child.Tap("Tabs/Games");
  child.Wait(0.5);
  EXPECT_FALSE(child.Happened("sound", "winter_tab"));  // it is open already

  child.Tap("Tabs/Clothes");
  child.Wait(0.5);
  EXPECT_TRUE(child.Happened("sound", "winter_tab"));
  EXPECT_TRUE(PageShown(child, "Clothes"));
  EXPECT_FALSE(PageShown(child, "Games"));

  child.Tap("Tabs/Decorations");
  child.Wait(1.2);  // the set buttons come in one after another
  EXPECT_TRUE(PageShown(child, "Decorations"));
  EXPECT_FALSE(PageShown(child, "Clothes"));
  EXPECT_TRUE(child.Sees("Decorations/Decorations/Set0"));
  for (const char* set : {"Set2", "Set2", "Set1"}) {
    SCOPED_TRACE(set);
    child.ForgetEvents();
    child.Tap(std::string("Sets/") + set);
    child.Wait(0.3);
    EXPECT_TRUE(child.Happened("sound", "winter_set"));  // the chosen one too: it shows its set anew
    for (const char* other : {"Set0", "Set1", "Set2", "Set3"})
      EXPECT_EQ(child.Sees(std::string("Decorations/Decorations/") + other), std::string_view(other) == set) << other;
  }

  child.Tap("Tabs/Games");
  child.Wait(0.5);
  child.Tap("OpenGame:scenes=ToyPainting");
  child.Until("ToyPainting");
}

TEST(WinterReception, ATapOnTheTreeWhileTheClubGlidesToItStillEndsAtTheTree) {
  ClubVisitor child(Visit("DanceClubLocation"));
  child.Until("DanceClubLocation");
  child.Wait(0.2);
  child.Tap(child.Find("Reception/Tree").screen);
  child.Wait(2);
  ExpectCameraAtTree(child);
}

// The camera's glide as a club opens in winter gives way to her finger at once: a doll carried to the edge of the
// screen pulls the room along, and a swipe scrolls it, as on any other day.
TEST(WinterReception, TheGlideAsAClubOpensGivesWayToACarryAndASwipe) {
  const std::map<std::string, std::string> masters{{"DrawClubLocation", "DRAW_CLUB"},
                                                   {"DanceClubLocation", "DANCE_CLUB"},
                                                   {"SportClubLocation", "SPORT_CLUB"},
                                                   {"WaterClubLocation", "WATER_CLUB"}};
  // Points from the middle of the top edge of the screen, in screen heights: the same stretch of the club on any
  // shape. The carry ends at the right edge, which pulls the room along.
  const struct {
    const char* gesture;
    engine::Vec2 from, to;  // the carried doll stands for `from`
    float pulled;           // how far the camera has gone to the right half a second later, at least
  } kGestures[] = {{"carry", {}, {}, 3}, {"swipe", {0.5f, 0.21f}, {-0.33f, 0.21f}, 5}};
  for (const char* club : kClubs) {
    for (const auto& [gesture, from, to, pulled] : kGestures) {
      SCOPED_TRACE(std::string(club) + " " + gesture);
      PlayOptions options = Visit(club);
      options.settings.insert({"LocationOnSceneMastersSkins_" + masters.at(club), R"({"Masters":["Zuri"]})"});
      ClubVisitor child(options);
      child.Until(club);
      child.Wait(0.1);
      const float start = CameraAt(child).x;
      const engine::Vec2 screen = child.ScreenSize();
      const auto point = [&](engine::Vec2 at) { return engine::Vec2(screen.x / 2, 0) + at * screen.y; };
      if (std::string(gesture) == "carry") {
        child.Press("PersonageActivity");
        child.MoveTo(point({0, 0.42f}), 0.1);
        child.MoveTo({screen.x - 30, 0.53f * screen.y}, 0.1);
      } else {
        child.Press(point(from));
        child.MoveTo(point(to), 0.1);
      }
      // Smoothly on, never back.
      float last = CameraAt(child).x;
      for (int step = 0; step < 8; ++step) {
        child.Wait(0.05);
        const float now = CameraAt(child).x;
        EXPECT_GE(now, last - 0.01f);
        EXPECT_LT(now - last, 3);
        last = now;
      }
      EXPECT_GT(last, start + pulled);
      child.Lift();
    }
  }
}

// The glide as a club opens in winter ends where the camera may look from at every shape of the screen, and stays
// there: a carry that follows the rules of the club has nothing to bring back.
TEST(WinterReception, TheGlideAsAClubOpensStaysWhereTheCameraMayLook) {
  for (const char* club : kClubs) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1600, 720}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", club, width, height));
      PlayOptions options = Visit(club);
      options.arguments.insert(options.arguments.end(), {"--size", fmt::format("{}x{}", width, height)});
      Player child(options);
      child.Until(club);
      const SeenNode limits = child.Find("LocationController");
      const float half_width = HalfHeight(child) * static_cast<float>(width) / static_cast<float>(height);
      const float left = limits["_xCameraMIN"].Float() + half_width, right = limits["_xCameraMAX"].Float() - half_width;
      const float low = limits["_yCameraMIN"].Float(), high = limits["_yCameraMAX"].Float();
      // The farthest it went each way on its glide.
      engine::Vec3 camera = CameraAt(child), least = camera, most = camera;
      for (int step = 0; step < 20; ++step) {
        child.Wait(0.1);
        camera = CameraAt(child);
        least = glm::min(least, camera);
        most = glm::max(most, camera);
      }
      EXPECT_GE(least.x, left - 0.01f);
      EXPECT_LE(most.x, right + 0.01f);
      EXPECT_GE(least.y, low - 0.01f);
      EXPECT_LE(most.y, high + 0.01f);
      child.Wait(1);
      EXPECT_NEAR(CameraAt(child).x, camera.x, 0.01f);
      EXPECT_NEAR(CameraAt(child).y, camera.y, 0.01f);
    }
  }
}

// The glide to the tree is for a club that opens; a doll that comes back from a game is shown at her mat.
TEST(WinterReception, ADollBackFromAGameIsShownAtHerMatAndNotAtTheTree) {
  PlayOptions options = Visit("Map");
  options.settings.erase("Characters_first_time_creatorDanceClubLocation");
  options.settings.insert({{"MapTutorial", 1}, {"MusicVideo_Tutorial", 1}, {"MusicVideo_CreateTutorial", 1}});
  ClubVisitor child(options);
  child.Tap("Clubs/Dance");
  child.Until("DanceClubLocation");
  child.Wait(2);
  const float opening = CameraAt(child).x;  // where the club shows its tree

  constexpr char kStudio[] = "EntryPointController:path=FilmEntry";
  child.Bring("PersonageActivity", kStudio);
  child.Until("MusicVideoWinter");
  child.Wait(2);
  child.Tap("Home");
  child.Until("DanceClubLocation");
  child.Wait(3);
  const float mat = child.Find(kStudio).world.x;
  ASSERT_GT(std::abs(mat - opening), 6);
  EXPECT_NEAR(CameraAt(child).x, mat, 4);
  EXPECT_TRUE(std::ranges::any_of(child.FindAll("PersonageActivity"), [mat](const SeenNode& doll) {
    return std::abs(doll.world.x - mat) < 2 && doll.visible;
  }));
}

// A club with its first dolls, at a shape of screen.
PlayOptions ClubWithDolls(const std::string& club, const char* screen) {
  PlayOptions options = Visit(club);
  options.settings.erase("Characters_first_time_creator" + club);
  options.arguments.insert(options.arguments.end(), {"--size", screen});
  options.data_folder = club + "-" + screen;
  return options;
}

// The tree and what belongs to it: the fir, its presents, its snowman, its star and its bubble.
std::vector<SeenNode> TreeAndItsParts(Player& player) {
  std::vector<SeenNode> tree = player.FindAll("Reception/Tree/*");
  tree.push_back(player.Find("Reception/Tree"));
  std::erase_if(tree, [](const SeenNode& part) { return !part.bounds; });
  return tree;
}

// The tree, its presents, its snowman and its bubble stand whole on the screen, clear of the doll selector and its
// button, of Home and of the diamonds, at every shape. What stands at its foot and its bubble cover nothing in the room
// that takes a tap, such as the dance club's floor pads; the fir itself may stand in front of what is behind it.
TEST(WinterReception, TheTreeStandsWholeClearOfTheInterfaceAndOfWhatTakesATap) {
  for (const char* club : kClubs) {
    for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
      SCOPED_TRACE(fmt::format("{} at {}", club, screen));
      ClubVisitor child(ClubWithDolls(club, screen));
      child.Until(club);
      child.Wait(2);
      const std::vector<SeenNode> selector = child.FindAll("characters_ui/Selector");
      ASSERT_EQ(selector.size(), 1u);
      ASSERT_TRUE(selector[0].visible);
      const std::vector<SeenNode> tree = TreeAndItsParts(child);
      const engine::Rect whole{{0, 0}, child.ScreenSize()};
      for (const SeenNode& part : tree) {
        EXPECT_TRUE(whole.Contains(part.bounds->min) && whole.Contains(part.bounds->max))
            << part.path << " is cut by the screen's edge: " << part.bounds->min.x << ", " << part.bounds->min.y
            << " to " << part.bounds->max.x << ", " << part.bounds->max.y;
        for (const char* button :
             {"characters_ui/Selector", "characters_ui/ShowHide", "Hud/Home", "diamond_panel/Diamonds"}) {
          EXPECT_FALSE(part.bounds->Overlaps(*child.Find(button).bounds)) << part.path << " under " << button;
        }
      }
      // The room's things, places and toys; the dolls and what they hold walk about.
      std::vector<SeenNode> touched = child.FindAll("Collider");
      std::erase_if(touched, [](const SeenNode& node) {
        return !node.bounds || node.path.find("Reception/") != std::string::npos ||
               node.path.find("Persons/") != std::string::npos;
      });
      ASSERT_FALSE(touched.empty());
      for (const SeenNode& part : tree) {
        if (!part.path.ends_with("Gifts") && !part.path.ends_with("Gifts2") && !part.path.ends_with("Snowman") &&
            !part.path.ends_with("Note")) {
          continue;
        }
        for (const SeenNode& thing : touched) {
          EXPECT_FALSE(part.bounds->Overlaps(*thing.bounds)) << part.path << " over " << thing.path;
        }
      }
    }
  }
}

// What a doll's skeleton draws, on screen.
std::optional<engine::Rect> Drawn(Player& player, const SeenNode& doll) {
  for (const SeenNode& skeleton : player.FindAll("doll/Skeleton")) {
    if (glm::distance(skeleton.world, doll.world) < 0.01f) return skeleton.bounds;
  }
  return std::nullopt;
}

// A doll set down right behind the tree, at its left, its middle or its right, shows her face: the bubble that asks
// for a tap hangs lower than the faces of the dolls who walk behind the tree. Once there she is hers to tap, so she is
// set down once in each club and shape.
TEST(WinterReception, TheTreesBubbleHidesTheFaceOfNoDollBehindIt) {
  constexpr float kFrontOfTheFloor = -4.4f;  // near where the dolls who walk in a club stand nearest, at -4.5
  constexpr float kHead = 0.45f;             // of a doll's height, from the top
  for (const char* club : kClubs) {
    for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
      for (const float along : {-1.1f, 0.f, 1.1f}) {
        SCOPED_TRACE(fmt::format("{} at {}, {} along the tree", club, screen, along));
        ClubVisitor child(ClubWithDolls(club, screen));
        child.Until(club);
        child.Wait(2);
        const SeenNode tree = child.Find("Reception/Tree");
        // The doll furthest from the tree, who stands in front of no part of it.
        std::string doll;
        float furthest = 0;
        for (int index = 0; index < 2; ++index) {
          const float away = std::abs(child.Find(child.Doll(index)).world.x - tree.world.x);
          if (away > furthest) furthest = away, doll = child.Doll(index);
        }
        child.SetDown(doll, {tree.world.x + along, kFrontOfTheFloor, 0});
        child.Wait(0.2);
        const SeenNode seen = child.Find(doll), note = child.Find("Reception/Tree/Note");
        ASSERT_TRUE(child.IsFree(doll));
        ASSERT_GT(seen.world.y, tree.world.y) << "she stands behind the tree";
        ASSERT_NEAR(seen.world.x, tree.world.x + along, 0.3f);
        const std::optional<engine::Rect> drawn = Drawn(child, seen);
        ASSERT_TRUE(drawn && note.bounds);
        ASSERT_TRUE(note.visible);
        const engine::Rect face{drawn->min, {drawn->max.x, drawn->min.y + kHead * drawn->Height()}};
        EXPECT_FALSE(note.bounds->Overlaps(face))
            << "her head " << face.min.y << " to " << face.max.y << ", the bubble " << note.bounds->min.y << " to "
            << note.bounds->max.y;
      }
    }
  }
}

// A doll carried to any of the spots where the club sets its dolls down near the tree, and let go there, shows
// whole: where she stands behind the tree, no part of it stands in front of her, her feet included. Each spot is
// tried in a club of its own, so that a place that takes a doll near one leaves the next as the club opens.
TEST(WinterReception, ADollAtAnyDollSpotNearTheTreeShowsWhole) {
  constexpr float kNear = 6;  // from the tree's foot: a doll further away stands clear of all of it
  for (const char* club : kClubs) {
    for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
      std::vector<engine::Vec3> spots;
      {
        Player look(ClubWithDolls(club, screen));
        look.Until(club);
        const float foot = look.Find("Reception/Tree").world.x;
        std::vector<SeenNode> found = look.FindAll("Dolls/SpawnPoints/*");
        for (const char* first : {"Dolls/FirstFriend", "Dolls/SecondFriend"}) found.push_back(look.Find(first));
        for (const SeenNode& spot : found) {
          if (std::abs(spot.world.x - foot) <= kNear) spots.push_back(spot.world);
        }
      }
      ASSERT_FALSE(spots.empty()) << club;
      for (size_t index = 0; index < spots.size(); ++index) {
        const engine::Vec3 spot = spots[index];
        SCOPED_TRACE(fmt::format("{} at {}, the spot at {}, {}", club, screen, spot.x, spot.y));
        PlayOptions options = ClubWithDolls(club, screen);
        options.data_folder += fmt::format("-{}", index);
        ClubVisitor child(options);
        child.Until(club);
        child.Wait(2);
        // Of the dolls in view, the one furthest from the spot, who stands on none of the way there.
        std::string doll;
        float furthest = -1;
        for (int which = 0; which < 2; ++which) {
          const SeenNode there = child.Find(child.Doll(which));
          if (there.visible && glm::distance(there.world, spot) > furthest) {
            furthest = glm::distance(there.world, spot), doll = child.Doll(which);
          }
        }
        ASSERT_FALSE(doll.empty()) << "no doll in view";
        child.SetDown(doll, spot);
        child.Wait(0.2);
        if (!child.IsFree(doll)) continue;  // a place there takes her
        const SeenNode seen = child.Find(doll), tree = child.Find("Reception/Tree");
        EXPECT_NEAR(seen.world.x, spot.x, 0.3f);
        EXPECT_NEAR(seen.world.y, spot.y, 0.3f);
        // She stands in front of all of it (a doll let go may come down a little in front of where the club sets one).
        if (seen.world.y < tree.world.y && spot.y < tree.world.y) continue;
        const std::optional<engine::Rect> drawn = Drawn(child, seen);
        ASSERT_TRUE(drawn);
        for (const SeenNode& part : TreeAndItsParts(child)) {
          EXPECT_FALSE(part.bounds->Overlaps(*drawn)) << part.path << " over her, from " << drawn->min.x << ", "
                                                      << drawn->min.y << " to " << drawn->max.x << ", " << drawn->max.y;
        }
      }
    }
  }
}

// Wherever a club may put a diamond on its walls or floor, the diamond lies whole on the screen or off it, and clear of
// Home and of the diamonds' count, as the club opens at every shape, in winter and on other days.
TEST(WinterReception, NoDiamondWhereAClubOpensLiesUnderHomeOrTheCount) {
  constexpr float kGem = 1.1f;  // across a diamond, in units, with a little room
  for (const char* date : {kDecember, "2026-06-01T12:00:00"}) {
    for (const char* club : kClubs) {
      for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
        SCOPED_TRACE(fmt::format("{} at {} on {}", club, screen, date));
        PlayOptions options = Visit(club, date);
        options.arguments.insert(options.arguments.end(), {"--size", screen});
        options.data_folder = fmt::format("{}-{}-{}", club, screen, date[5]);
        Player child(options);
        child.Until(club);
        child.Wait(3);
        const engine::Rect whole{{0, 0}, child.ScreenSize()};
        std::vector<SeenNode> spots = child.FindAll("Dolls/SimpleDiamonds/Spot");
        std::ranges::copy(child.FindAll("Dolls/RewardDiamonds/Spot"), std::back_inserter(spots));
        ASSERT_FALSE(spots.empty());
        for (const SeenNode& spot : spots) {
          const engine::Vec2 one = child.ScreenPoint(spot.world - engine::Vec3(kGem / 2, kGem / 2, 0)),
                             other = child.ScreenPoint(spot.world + engine::Vec3(kGem / 2, kGem / 2, 0));
          const engine::Rect gem{glm::min(one, other), glm::max(one, other)};
          if (!gem.Overlaps(whole)) continue;
          EXPECT_TRUE(whole.Contains(gem.min) && whole.Contains(gem.max))
              << "a diamond at " << spot.world.x << ", " << spot.world.y << " is cut by the screen's edge";
          for (const char* button : {"Hud/Home", "diamond_panel/Diamonds"}) {
            EXPECT_FALSE(gem.Overlaps(*child.Find(button).bounds))
                << "a diamond at " << spot.world.x << ", " << spot.world.y << " lies under " << button;
          }
        }
      }
    }
  }
}

TEST(WinterReception, OutOfWinterNoClubHasTheTree) {
  for (const char* club : kClubs) {
    SCOPED_TRACE(club);
    Player child(Visit(club, "2026-06-01T12:00:00"));
    child.Until(club);
    child.Wait(1);
    EXPECT_FALSE(child.Sees("Reception/Tree"));
    EXPECT_TRUE(child.FindAll("WinterEventManager").empty());
  }
}

TEST(WinterReception, TheTestersMenuTurnsWinterOnAndOffForTheRun) {
  PlayOptions options = Visit("MainMenu", "2026-06-01T12:00:00");
  options.settings.insert({"MapTutorial", 1});
  Player player(options);
  player.Wait(1);
  const auto choose = [&](const char* event) {
    player.OpenTestersMenu();
    player.Tap(std::string("Toggle:path=/") + event);
    player.Tap("Close");
    player.Wait(1);
  };
  const auto enter_sport_club = [&] {
    player.Tap("Menu/Play");
    player.Until("Map");
    player.Wait(1);
    player.Tap("Clubs/Sport");
    player.Until("SportClubLocation");
    player.Wait(2);
  };
  choose("WinterEvent");
  enter_sport_club();
  EXPECT_TRUE(player.Sees("Reception/Tree"));
  player.Tap("Home");
  player.Until("Map");
  player.Wait(1);
  player.Tap("Home");
  player.Until("MainMenu");
  player.Wait(1);
  choose("NoEvent");
  enter_sport_club();
  EXPECT_FALSE(player.Sees("Reception/Tree"));
}

}  // namespace
