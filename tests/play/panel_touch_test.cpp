// A panel, a question or any interface drawn over the world takes the touch that lands on it, alone: what lies behind
// it, a dancer, a sticker, a club's things, feels nothing of a tap on the panel, in each place where one lies over
// something that a finger moves. And a button that slides or grows in takes a tap from the moment it is seen.
#include <algorithm>
#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "minigames/dance/music_video/clips.h"
#include "support/club_visitor.h"
#include "support/studio.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Whether any of these nodes had an animation set since the last ForgetEvents.
bool AnyAnimated(const Player& child, const std::vector<SeenNode>& nodes) {
  return std::ranges::any_of(child.Events(), [&](const SeenEvent& event) {
    return event.kind == "animation" && std::ranges::any_of(nodes, [&](const SeenNode& node) {
             return event.details.Require("node").Int() == node.id;
           });
  });
}

// A point of the panel over something that the query finds, where none of the panel's buttons lies: a finger there
// lands on the panel itself, which answers nothing, and on that thing behind it.
std::optional<Vec2> Behind(Player& child, const std::string& query, const engine::Rect& panel) {
  constexpr float kStep = 10;  // pixels
  const std::vector<SeenNode> buttons = child.FindAll("engine::Button");
  const auto on_a_button = [&](Vec2 point) {
    return std::ranges::any_of(buttons,
                               [&](const SeenNode& button) { return button.bounds && button.bounds->Contains(point); });
  };
  for (const SeenNode& node : child.FindAll(query)) {
    if (!node.visible || !node.bounds || !node.bounds->Overlaps(panel)) continue;
    const Vec2 from = glm::max(node.bounds->min, panel.min), to = glm::min(node.bounds->max, panel.max);
    for (float y = from.y; y <= to.y; y += kStep) {
      for (float x = from.x; x <= to.x; x += kStep) {
        if (!on_a_button({x, y})) return Vec2(x, y);
      }
    }
  }
  return std::nullopt;
}

// A new show in the music-video maker, with these dancers pulled onto the left spot and then the right.
void NewShowWith(ClubVisitor& child, studio::Studio& studio, std::initializer_list<const char*> dancers) {
  child.WaitToSee("Clips/List/NewClip");
  child.Tap("Clips/List/NewClip");
  child.Wait(1);
  child.Tap("Kinds/Dolls");
  const char* spots[] = {"LeftSpot/Stand", "RightSpot/Stand"};
  for (size_t spot = 0; const char* dancer : dancers) studio.PullOut(dancer, spots[spot++]);
}

// The music-video maker with two dancers on the stage, recording: the back button's question lies over both, and
// neither its No nor its Yes touches the dancer behind it, nor slides the dance panel in.
void MusicVideoQuestion(ClubVisitor& child) {
  studio::Studio studio(child);
  NewShowWith(child, studio, {"DollZuri", "DollLola"});
  const std::vector<SeenNode> dancers = child.FindAll("DollAction");
  ASSERT_EQ(dancers.size(), 2u);
  studio.StartRecording();
  child.Wait(1);
  for (const char* answer : {"No", "Yes"}) {
    SCOPED_TRACE(answer);
    child.Tap("Hud/Back");
    child.Wait(0.6);
    ASSERT_EQ(child.Find("Question/Box/Title").text, "Go to back?");
    const SeenNode button = child.Find(std::string("Question/Box/Answers/") + answer);
    ASSERT_TRUE(std::ranges::any_of(dancers, [&](const SeenNode& dancer) {
      const SeenNode now = child.LookAgain(dancer);
      return now.bounds && now.bounds->Contains(button.screen);
    })) << "the answer lies over a dancer";
    // Yes sets the stage back, and each dancer with it, once the finger lifts.
    child.ForgetEvents();
    child.Press(button);
    child.Wait(0.1);
    EXPECT_FALSE(AnyAnimated(child, dancers));
    child.Lift();
    child.Wait(0.5);
    EXPECT_FALSE(child.Sees("Dances/dancing_5"));
  }
  child.WaitToSee("Clips/List/NewClip", 3);
}

// No over a dancer goes back to the show, and the kept show holds nothing of that press: neither dancer starts a move
// then. The dancer tapped once the question has gone starts one there and then, and the show holds that.
void MusicVideoQuestionKeepsTheShow(ClubVisitor& child) {
  studio::Studio studio(child);
  NewShowWith(child, studio, {"DollZuri", "DollLola"});
  studio.StartRecording();
  const double recording = child.Time();
  child.Wait(1);
  child.Tap("Hud/Back");
  child.Wait(0.6);
  const SeenNode no = child.Find("Question/Box/Answers/No");
  const std::vector<SeenNode> dancers = child.FindAll("DollAction");
  const auto under = std::ranges::find_if(
      dancers, [&](const SeenNode& dancer) { return dancer.bounds && dancer.bounds->Contains(no.screen); });
  ASSERT_NE(under, dancers.end()) << "No lies over a dancer";
  const double pressed = child.Time() - recording;
  child.Tap(no.screen);
  child.Wait(1);
  const double tapped = child.Time() - recording;
  child.Tap(child.LookAgain(*under).screen);
  child.Tap(child.WaitToSee("StopPanel/Stop", 20));
  child.Tap("Player/Buttons/Play");
  child.Tap(child.WaitToSee("Choice/Frames/Frame0", 40));
  child.WaitToSee("MusicVideoWinPanel");
  DanceClub::MusicVideo::Clips clips = DanceClub::MusicVideo::Clips::FromJson(child.Setting("DanceVideos").Text());
  ASSERT_EQ(clips.Counts(), 1);
  const auto& dolls = clips.GetClips()[0]->GetDollAction();
  const auto started_within = [&](double from, double to) {
    return std::ranges::count_if(dolls, [&](const auto& doll) { return doll.Time >= from && doll.Time <= to; });
  };
  // A frame either side, and the lift a tenth of a second after the press.
  constexpr double kFrame = 1.0 / 30;
  EXPECT_EQ(started_within(pressed - kFrame, pressed + 0.1 + kFrame), 0) << "the press on No";
  EXPECT_EQ(started_within(tapped - kFrame, tapped + kFrame), 1) << "the tap on the dancer";
}

// A stroke across the free painting's paper, so that it can be done.
void PaintAStroke(Player& child) {
  const Vec3 paper = child.Find("Board/Paper").world;
  child.Drag(child.ScreenPoint(paper + Vec3(-3, 0, 0)), child.ScreenPoint(paper + Vec3(3, 1, 0)));
}

// A sticker left on the free painting's paper lies under the win panel, which a tap anywhere on it does not lift.
void FreePaintingWinPanel(ClubVisitor& child) {
  PaintAStroke(child);
  child.Tap("StickersButton");
  child.Wait(0.6);
  child.Tap("Stickers/Cat");
  child.Wait(0.5);
  const SeenNode sticker = child.Find("StickerController");
  child.Tap(child.WaitToSee("Done", 3));
  child.WaitToSee("FreePaintingWinPanel", 3);
  child.Wait(2);
  child.ForgetEvents();
  child.Tap(sticker.screen);
  child.Wait(0.3);
  EXPECT_FALSE(child.Happened("sound", "SFX_sticker_replace"));
  EXPECT_NEAR(child.LookAgain(sticker).world.x, sticker.world.x, 1e-3f);
  child.LeaveWinPanel("FreePainting", "DrawClubLocation");
}

// The winter panel beside the dance club's fir lies over the colour buttons of the dance floor.
void WinterPanel(ClubVisitor& child) {
  child.Wait(2);
  child.Tap("Reception/Tree");
  child.WaitForEvent("sound", "winter_panel_show");
  child.Wait(1.2);
  const SeenNode page = child.Find("Menu/Pages");
  ASSERT_TRUE(page.bounds);
  const std::optional<Vec2> under = Behind(child, "StationaryActivity", *page.bounds);
  ASSERT_TRUE(under) << "something of the club to tap lies under the panel";
  child.ForgetEvents();
  child.Tap(*under);
  child.Wait(0.5);
  EXPECT_THAT(child.EventNames("sound"), testing::IsEmpty());
  EXPECT_TRUE(child.Sees("Menu/Pages"));
}

// The settings panel over the main menu's Play button.
void SettingsPanel(ClubVisitor& child) {
  child.Wait(1);
  child.Tap("Menu/Gear");
  child.WaitToSee("Settings/Panel");
  child.Wait(0.5);
  const SeenNode panel = child.Find("Settings/Panel");
  ASSERT_TRUE(panel.bounds && panel.bounds->Contains(child.PointOf("Menu/Play")));
  child.Tap(child.PointOf("Menu/Play") + Vec2(0, 20));
  child.Wait(1);
  EXPECT_EQ(child.Scene(), "MainMenu");
  EXPECT_TRUE(child.Sees("Settings/Panel"));
}

// The doll panel over a club lies over the floor, where a swipe moves the view along the club: a swipe along the
// panel's strip of dolls leaves the view where it was.
void DollPanel(ClubVisitor& child) {
  child.Tap("Clubs/Dance");
  child.Until("DanceClubLocation");
  child.Wait(2);
  child.Tap("characters_ui/ShowHide");
  child.Wait(1);
  const SeenNode strip = child.Find("characters_ui/Strip");
  ASSERT_TRUE(strip.bounds);
  const float camera = child.Find("Club/Camera").world.x;
  const float y = strip.bounds->min.y + 60;
  child.Drag(Vec2(strip.bounds->max.x - 120, y), Vec2(strip.bounds->min.x + 200, y), 0.4);
  child.Wait(1);
  EXPECT_NEAR(child.Find("Club/Camera").world.x, camera, 0.01f);
  // Beside the strip, on the floor, the same swipe does move it.
  child.Drag(Vec2(strip.bounds->max.x - 120, y - 150), Vec2(strip.bounds->min.x + 200, y - 150), 0.4);
  child.Wait(1);
  EXPECT_GT(child.Find("Club/Camera").world.x, camera + 1);
}

// A finger held on a game's home button and slid off it over the game: the game reads where the finger is held each
// frame, and feels nothing of one that landed on the interface, for as long as it stays down, nor does the button
// take it once it is lifted away. A tap there then plays as ever.
void HeldOnHome(ClubVisitor& child, const std::string& scene, const std::function<Vec2()>& slid_to,
                const std::function<void()>& unmoved, const std::function<void()>& played) {
  child.ForgetEvents();
  child.Press("Hud/Home");
  child.Wait(0.5);
  const Vec2 over_the_game = slid_to();
  child.MoveTo(over_the_game, 0.4);
  child.Lift();
  child.Wait(0.5);
  EXPECT_EQ(child.Scene(), scene);
  unmoved();
  child.Tap(slid_to());
  child.Wait(0.5);
  played();
}

// The water gun neither turns towards the finger nor sprays.
void WaterGunHome(ClubVisitor& child) {
  child.Wait(6);
  const float aimed = child.Find("water_gun/Body").angle;
  HeldOnHome(
      child, "WaterGun", [&] { return child.ScreenSize() * Vec2(0.7f, 0.58f); },
      [&] {
        EXPECT_FALSE(child.Happened("sound", "SFX_water_steam_loop"));
        EXPECT_EQ(child.Find("water_gun/Body").angle, aimed);
      },
      [&] { EXPECT_TRUE(child.Happened("sound", "SFX_water_steam_loop")); });
}

// Her hair, as her figure in the crowd and her head in the panel wear it.
std::string HairOf(const SeenNode& skeleton) {
  for (const engine::Data& picture : skeleton["worn"].Items()) {
    const std::string name = picture.Text();
    if (name.starts_with("hair_") && !name.ends_with("_back") && !name.ends_with("_top")) return name;
  }
  return "";
}

// The wanted doll that the finger is lifted on is not found.
void FindTheDollHome(ClubVisitor& child) {
  child.Wait(5);
  const std::string wanted = HairOf(child.Find("Hud/Heads/Head0/Mask/Head"));
  const auto found = [&] { return child.Find("Hud/Heads/Head0/Mask/Head")["color"].Items().at(3).Float() < 0.9f; };
  HeldOnHome(
      child, "FindTheDoll",
      [&] {
        for (const SeenNode& figure : child.FindAll("Doll*/Figure")) {
          if (figure.visible && HairOf(figure) == wanted) return child.LookAgain(figure).screen - Vec2(0, 60);
        }
        ADD_FAILURE() << "the wanted doll is in view";
        return Vec2(640, 400);
      },
      [&] {
        EXPECT_FALSE(child.Happened("sound", "SFX_ZUM_disappears"));
        EXPECT_FALSE(found());
      },
      [&] {
        EXPECT_TRUE(child.Happened("sound", "SFX_ZUM_disappears"));
        EXPECT_TRUE(found());
      });
}

// The numbers still to be coloured on the paint-by-numbers picture.
size_t NumbersLeft(Player& child) {
  return std::ranges::count_if(child.FindAll("WorldText"), [](const SeenNode& label) {
    return label.path.find("Puzzle_") != std::string::npos && label["enabled"].Bool();
  });
}

// Paint by numbers' magic brush follows the held finger over the picture and colours what it passes: a finger that
// lands on the palette's bar, beside its numbers, and slides up over the picture leaves the brush where it was and
// colours nothing. A stroke on the picture then colours as ever.
void MagicBrushUnderThePalette(ClubVisitor& child) {
  child.Tap("Picture2");
  child.Until("NumbersPainting");
  child.Wait(1);
  child.Tap("Color1");
  child.Wait(0.3);
  child.Tap("Boosters/Brush");
  child.Wait(0.3);
  const size_t left = NumbersLeft(child);
  const Vec3 brush = child.Find("Brush").world;
  const engine::Rect bar = *child.Find("numbers_ui/Palette").bounds;
  const Vec2 middle = child.ScreenSize() / 2.f;
  child.Press(Vec2(bar.max.x - 30, bar.Center().y));
  child.Wait(0.2);
  child.MoveTo(middle + Vec2(150, 100), 0.3);
  child.MoveTo(middle + Vec2(-150, -100), 0.3);
  child.MoveTo(middle + Vec2(150, -150), 0.3);
  child.Lift();
  child.Wait(0.5);
  EXPECT_EQ(NumbersLeft(child), left);
  EXPECT_NEAR(glm::distance(child.Find("Brush").world, brush), 0, 1e-3f);
  child.Stroke({middle + Vec2(150, 100), middle + Vec2(-150, -100), middle + Vec2(150, -150)}, 0.3);
  child.Wait(0.5);
  EXPECT_LT(NumbersLeft(child), left);
}

struct PanelCase {
  const char* name;
  PlayOptions options;
  void (*play)(ClubVisitor&);
};

const PlayOptions kStudio = {
    .scene = "MusicVideo",
    .settings = {{"MusicVideo_Tutorial", 1}, {"MusicVideo_CreateTutorial", 1}, {"ResourceCount-Diamonds", 100}}};
const PlayOptions kFreePainting = {.scene = "FreePainting", .settings = {{"ResourceCount-Diamonds", 100}}};

PlayOptions InWinter(const char* club) {
  return {.scene = club,
          .settings = PastTheSportLessons({{"DailyRewardWinter", 7},
                                           {"WinterPanelTutorial", 1},
                                           {"FirstPlayWinterEvent", 1},
                                           {"Characters_first_time_creatorDanceClubLocation", 1}}),
          .arguments = {"--date", "2026-12-15T10:00:00"}};
}

const PanelCase kPanels[] = {
    {"MusicVideoQuestion", kStudio, MusicVideoQuestion},
    {"MusicVideoQuestionKeepsTheShow", kStudio, MusicVideoQuestionKeepsTheShow},
    {"FreePaintingWinPanel", kFreePainting, FreePaintingWinPanel},
    {"WinterPanel", InWinter("DanceClubLocation"), WinterPanel},
    {"SettingsPanel", {.scene = "MainMenu"}, SettingsPanel},
    {"DollPanel", {.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}})}, DollPanel},
    {"WaterGunHome", {.scene = "WaterGun", .settings = {{"ResourceCount-Diamonds", 100}}}, WaterGunHome},
    {"MagicBrushUnderThePalette",
     {.scene = "NumbersPainting_SelectPicture", .settings = {{"NumbersPainting_Tutorial", 1}}},
     MagicBrushUnderThePalette},
    {"FindTheDollHome", {.scene = "FindTheDoll", .settings = {{"ResourceCount-Diamonds", 100}}}, FindTheDollHome},
};

// Each case plays from its own start, and is named by its name.
class PanelCasePlay : public testing::TestWithParam<PanelCase> {
 protected:
  void Play() {
    ClubVisitor child(GetParam().options);
    GetParam().play(child);
  }
};
std::string NameOf(const testing::TestParamInfo<PanelCase>& info) { return info.param.name; }

class PanelOverTheWorld : public PanelCasePlay {};
TEST_P(PanelOverTheWorld, TakesTheTouchAlone) { Play(); }
INSTANTIATE_TEST_SUITE_P(Each, PanelOverTheWorld, testing::ValuesIn(kPanels), NameOf);

// The button in the first frame in which it shows, however small, looking at every frame.
SeenNode AsItShows(Player& child, const std::string& query, double timeout = 10) {
  for (const double until = child.Time() + timeout; child.Time() < until; child.Wait(1.0 / 60)) {
    for (const SeenNode& node : child.FindAll(query)) {
      if (node.visible && node.scale.x > 0 && node.bounds && node.bounds->Size().x > 4) return node;
    }
  }
  ADD_FAILURE() << query << " never showed";
  return child.Find(query);
}

// The music-video maker's question grows out of its middle, its answers moving out with it: she taps No where she
// first sees it, and the question goes.
void QuestionGrowingIn(ClubVisitor& child) {
  studio::Studio studio(child);
  NewShowWith(child, studio, {"DollZuri"});
  studio.StartRecording();
  child.Wait(1);
  child.Tap("Hud/Back");
  const SeenNode no = AsItShows(child, "Question/Box/Answers/No");
  EXPECT_LT(no.scale.x, 0.5f) << "still growing";
  child.Tap(no.screen);
  child.Wait(1);
  EXPECT_EQ(child.Find("Question/Box").scale.x, 0) << "the question has gone";
  child.WaitToSee("StopPanel/Stop", 8);
}

// The win panel's way on grows in after the diamonds are taken: her finger lands on its place as it begins to grow,
// beside the speck that it is then, and the button, grown under it, takes the tap.
void WinPanelButtonGrowingIn(ClubVisitor& child) {
  PaintAStroke(child);
  child.Tap(child.WaitToSee("Done", 3));
  child.Tap(child.WaitToSee("Accept", 5));
  const SeenNode leave = AsItShows(child, "WIN PANEL-FreePaintingWin/Leave");
  EXPECT_LT(leave.scale.x, 0.5f) << "still growing";
  child.Tap(leave.screen + Vec2(40, 0));
  child.Until("DrawClubLocation", 5);
}

const PanelCase kComingIn[] = {
    {"Question", kStudio, QuestionGrowingIn},
    {"WinPanel", kFreePainting, WinPanelButtonGrowingIn},
};

class ButtonComingIn : public PanelCasePlay {};
TEST_P(ButtonComingIn, TakesATapFromTheMomentItShows) { Play(); }
INSTANTIATE_TEST_SUITE_P(Each, ButtonComingIn, testing::ValuesIn(kComingIn), NameOf);

}  // namespace
