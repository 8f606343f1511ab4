// Paint by numbers, entered from the drawing club's print shop: the lesson on the tutorial picture, a picture left
// half done and taken up again, finished with taps and every booster, its second opening and its reset, and the
// rewarded offer.
#include <map>
#include <optional>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/formats/base64.h"
#include "engine/formats/files.h"
#include "engine/render/texture.h"
#include "support/club_visitor.h"
#include "support/screen_size.h"
#include "support/test_folder.h"

namespace {

constexpr char kClub[] = "DrawClubLocation", kSelection[] = "NumbersPainting_SelectPicture",
               kPaint[] = "NumbersPainting";
constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr char kDoor[] = "EntryPointController:nextCabinet=DIGITAL_ART";
constexpr double kLampFlight = 1.4;  // back to the full view, a pause, and the flight

class NumbersPainting : public testing::Test {
 protected:
  // The numbers still to be coloured, as the labels on the picture show them.
  std::vector<SeenNode> Labels(const std::string& number) {
    std::vector<SeenNode> shown;
    for (const SeenNode& label : child.FindAll("WorldText:text=" + number)) {
      if (label.path.find("Puzzle_") != std::string::npos && label["enabled"].Bool()) shown.push_back(label);
    }
    return shown;
  }

  std::vector<std::string> ButtonsLeft() {
    std::vector<std::string> numbers;
    for (const SeenNode& button : child.FindAll("ColorButton"))
      numbers.push_back(button.path.substr(button.path.rfind("Color") + 5));
    return numbers;
  }

  void Choose(const std::string& number) {
    child.Tap("Color" + number);
    child.Wait(0.4);
  }

  // Taps each region of the number where its label is, as long as there are any.
  void ColourAll(const std::string& number) {
    for (int round = 0; round < 3 && !Labels(number).empty(); ++round) {
      for (const SeenNode& label : Labels(number)) {
        child.Tap(label);
        child.Wait(0.15);
      }
    }
    EXPECT_THAT(Labels(number), testing::IsEmpty()) << number;
  }

  // Close up, the number in the middle of the screen is whole and readable there: its letters' height, the label's
  // size in hundredths of a unit, fills between a twentieth and a fifth of the screen's height.
  void ExpectTheLitNumberWholeOnScreen(const std::string& number) {
    const engine::Vec2 middle = child.ScreenSize() / 2.f;
    std::optional<SeenNode> lit;
    for (const SeenNode& label : Labels(number)) {
      if (!lit || glm::distance(label.screen, middle) < glm::distance(lit->screen, middle)) lit = label;
    }
    ASSERT_TRUE(lit);
    EXPECT_LT(glm::distance(lit->screen, middle), child.ScreenSize().y / 4);
    const float half = (*lit)["size"].Float() / 100 * lit->scale.y / 2;
    const engine::Vec2 top = child.ScreenPoint(lit->world + engine::Vec3(0, half, 0));
    const engine::Vec2 bottom = child.ScreenPoint(lit->world - engine::Vec3(0, half, 0));
    const float height = std::abs(top.y - bottom.y);
    EXPECT_LE(height, child.ScreenSize().y / 5);
    EXPECT_GE(height, child.ScreenSize().y / 20);
  }

  int Count(const std::string& booster) { return std::stoi(child.Find("Boosters/" + booster + "/Count/Text").text); }

  void LeaveThePanel(const std::string& to) { child.LeaveWinPanel(kPaint, to); }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})}};
};

TEST_F(NumbersPainting, TheLessonThenAPictureTakenUpAgainFinishedWithEveryBoosterAndReset) {
  child.Tap("Clubs/Art");
  child.Until(kClub);
  child.Wait(2);
  child.LookAt(kDoor);
  child.Bring("PersonageActivity", kDoor);
  child.Until(kSelection);
  child.Wait(1);

  // The first visit: eleven pictures, of which only the tutorial's opens, and a finger on it.
  ASSERT_EQ(child.FindAll("PictureButton").size(), 11u);
  EXPECT_TRUE(child.Sees("Finger"));
  EXPECT_TRUE(child.Happened("sound", "zumclub_58"));
  child.Tap("Picture0");
  child.Wait(1);
  EXPECT_EQ(child.Scene(), kSelection);
  child.Tap("Picture-1");
  child.Until(kPaint);
  child.Wait(1);

  // The lesson: the colour, its regions where the finger points, then the lamp, and the last region close up.
  EXPECT_THAT(ButtonsLeft(), testing::ElementsAre("1", "2"));
  EXPECT_FALSE(child.Sees("Boosters"));
  child.Tap(child.Find("Finger").screen);
  child.Wait(0.5);
  for (int region = 0; region < 5; ++region) {
    child.Tap(child.Find("Finger").screen);
    child.Wait(0.4);
  }
  EXPECT_THAT(Labels("1"), testing::IsEmpty());
  ASSERT_TRUE(child.Sees("Boosters/Lamp"));
  // Until the lamp is used, a tap on the last region colours nothing: it would end the picture with the lesson
  // unfinished.
  ASSERT_THAT(Labels("2"), testing::SizeIs(1));
  child.Tap(Labels("2").front());
  child.Wait(0.4);
  EXPECT_THAT(Labels("2"), testing::SizeIs(1));
  child.Tap(child.Find("Finger").screen);
  child.Wait(kLampFlight);
  EXPECT_LT(child.Find("Camera").fields["half_height"].Float(), 2.5f) << "the lamp came close";
  child.Tap(child.Find("Finger").screen);
  child.Wait(0.5);
  EXPECT_THAT(Labels("2"), testing::IsEmpty());
  EXPECT_EQ(child.Setting("NumbersPainting_Tutorial"), 1);
  EXPECT_EQ(child.Setting(kDiamonds), 130);
  EXPECT_EQ(child.Setting("NumbersPainting_Booster_Count_Lamp"), 2);  // the lesson spends a real lamp
  child.Wait(2);
  EXPECT_FALSE(child.Sees("NumberPaintingWinPanel"));
  child.WaitToSee("NumberPaintingWinPanel", 2);
  LeaveThePanel(kSelection);
  child.Wait(1);

  // Ten open pictures now, and no finger.
  ASSERT_EQ(child.FindAll("PictureButton").size(), 10u);
  EXPECT_FALSE(child.Sees("Finger"));
  const engine::Data first_thumbnail = child.Find("Picture0/Picture")["picture"];

  // Picture 0: two regions of the first number, and back.
  child.Tap("Picture0");
  child.Until(kPaint);
  child.Wait(1);
  Choose("1");
  const std::vector<SeenNode> firsts = Labels("1");
  ASSERT_GE(firsts.size(), 3u);
  child.Tap(firsts[0]);
  child.Wait(0.3);
  child.Tap(firsts[1]);
  child.Wait(0.3);
  EXPECT_EQ(Labels("1").size(), firsts.size() - 2);
  child.Tap("Back");
  child.Until(kSelection);
  child.Wait(1);
  EXPECT_NE(child.Find("Picture0/Picture")["picture"], first_thumbnail) << "the thumbnail is the snapshot";
  const std::string stored = child.Setting("ZUM_NumberColoring_Layers_0").Text();
  EXPECT_EQ(std::ranges::count(stored, '\n'), 1) << stored;
  EXPECT_EQ(child.Setting("ZUM_NumberColoring_IsCompleted_0"), 0);

  // Again: the same two are coloured, with no numbers on them; then taps and every booster to the end.
  child.Tap("Picture0");
  child.Until(kPaint);
  child.Wait(1);
  EXPECT_EQ(Labels("1").size(), firsts.size() - 2);

  Choose("2");
  child.Tap("Boosters/Bucket");
  child.Wait(0.5);
  EXPECT_THAT(ButtonsLeft(), testing::Not(testing::Contains("2")));
  EXPECT_EQ(Count("Bucket"), 2);

  // The lamp flies to the chosen number's next region; a tap there colours it.
  const std::string lit = ButtonsLeft().front();
  const size_t lit_before = Labels(lit).size();
  child.Tap("Boosters/Lamp");
  child.Wait(kLampFlight);
  ExpectTheLitNumberWholeOnScreen(lit);
  child.Tap(child.ScreenSize() / 2.f);
  child.Wait(0.3);
  EXPECT_EQ(Labels(lit).size(), lit_before - 1);
  child.Tap("ZoomOut/Button");
  child.Wait(0.5);

  // The magic brush colours whatever it is dragged over, whatever its number.
  child.Tap("Boosters/Brush");
  child.Wait(0.2);
  const engine::Vec2 middle = child.ScreenSize() / 2.f;
  child.Stroke({middle + engine::Vec2(-200, -200), middle + engine::Vec2(200, -150), middle + engine::Vec2(-150, 50),
                middle + engine::Vec2(200, 150)},
               0.5);
  child.Wait(3);
  EXPECT_EQ(Count("Brush"), 2);

  // Two bombs in a row, each dragged over the picture until it bursts.
  for (int bomb = 0; bomb < 2; ++bomb) {
    SCOPED_TRACE(bomb);
    child.Tap("Boosters/Bomb");
    child.Wait(0.9);
    ASSERT_TRUE(child.Sees("Bomb/Crosshair"));
    child.Drag(child.Find("Bomb").screen, middle + engine::Vec2(bomb == 0 ? -120 : 120, 60), 0.6);
    child.Wait(2.5);
    EXPECT_FALSE(child.Sees("BombPainter"));
  }
  EXPECT_EQ(Count("Bomb"), 1);

  // The rest by taps, the smallest number first.
  const int before_the_end = child.Setting(kDiamonds).Int();
  for (int guard = 0; guard < 12 && !ButtonsLeft().empty(); ++guard) {
    const std::string number = ButtonsLeft().front();
    Choose(number);
    ColourAll(number);
    child.Wait(0.6);
  }
  EXPECT_THAT(ButtonsLeft(), testing::IsEmpty());
  EXPECT_EQ(child.Setting(kDiamonds), before_the_end + 30);
  EXPECT_EQ(child.Setting("ZUM_NumberColoring_IsCompleted_0"), 1);
  child.WaitToSee("NumberPaintingWinPanel", 5);
  LeaveThePanel(kSelection);
  child.Wait(1);

  // A finished picture opens with its replay and its own panel, and pays nothing; its reset gives it back white.
  const engine::Data diamonds = child.Setting(kDiamonds);
  child.Tap("Picture0");
  child.Until(kPaint);
  child.WaitToSee("OwnPanel", 3);
  EXPECT_THAT(ButtonsLeft(), testing::IsEmpty());
  child.Wait(3);
  EXPECT_EQ(child.Setting(kDiamonds), diamonds);
  EXPECT_FALSE(child.Sees("NumberPaintingWinPanel"));

  // Its way back is open too, and writes nothing over the finished picture.
  const engine::Data finished = child.Setting("ZUM_NumberColoring_Image_0");
  child.Tap("Back");
  child.Until(kSelection);
  child.Wait(1);
  EXPECT_EQ(child.Setting("ZUM_NumberColoring_Image_0"), finished);
  EXPECT_EQ(child.Setting(kDiamonds), diamonds);
  child.Tap("Picture0");
  child.Until(kPaint);
  child.WaitToSee("OwnPanel", 3);
  child.Wait(3);
  child.Tap("OwnPanel/Card/Reset");
  child.Until(kPaint);
  child.Wait(1);
  EXPECT_FALSE(child.Sees("OwnPanel"));
  EXPECT_EQ(Labels("1").size(), firsts.size());
  EXPECT_TRUE(child.Setting("ZUM_NumberColoring_Layers_0").IsNull());
  child.Tap("Back");
  child.Until(kSelection);
  child.Tap("Home");
  child.Until(kClub);
}

// Each lesson left before its end has spent a lamp: with none left, a tap on the lamp still takes the lesson on to
// its last region, and the lesson ends.
TEST(NumbersPaintingLesson, WithNoLampLeftTheLessonStillEnds) {
  Player child({.scene = kSelection, .settings = {{"NumbersPainting_Booster_Count_Lamp", 0}}});
  child.Tap("Picture-1");
  child.Until(kPaint);
  child.Wait(1);
  for (int tap = 0; tap < 6 && !child.Sees("Boosters/Lamp"); ++tap) {
    child.Tap(child.Find("Finger").screen);
    child.Wait(0.5);
  }
  ASSERT_TRUE(child.Sees("Boosters/Lamp"));
  child.Tap("Boosters/Lamp");
  child.Wait(kLampFlight);
  EXPECT_FALSE(child.Sees("Boosters"));
  child.Tap(child.Find("Finger").screen);
  child.Wait(0.5);
  EXPECT_EQ(child.Setting("NumbersPainting_Tutorial"), 1);
  EXPECT_EQ(child.Setting("NumbersPainting_Booster_Count_Lamp"), 0);
  child.WaitToSee("NumberPaintingWinPanel", 4);
}

// From the chooser, past the lesson: the first picture, come to rest on its easel.
void OpenTheFirstPicture(Player& child) {
  child.Tap("Picture0");
  child.Until(kPaint);
  child.Wait(1);
}

// The room round the easel is drawn from the game's own pages, and not from the drawing club's large one, which the
// lamp's flight would otherwise make again larger and keep held; from the choice of a picture to the lamp's close view.
TEST(NumbersPaintingLamp, KeepsNoPageOfTheClubWhileItFlies) {
  PlayOptions options = AtScreenSize({.scene = kSelection, .settings = {{"NumbersPainting_Tutorial", 1}}}, "1600x720");
  options.arguments.push_back("--draw");
  Player child(options);
  std::vector<std::string> pages;
  const auto made = [&](double seconds) {
    const engine::Data answer = child.Do("frames", {{"seconds", seconds}});
    for (const engine::Data& frame : answer["frames"].Items())
      for (const engine::Data& texture : frame["textures"].Items()) pages.push_back(texture["page"].Text());
  };
  made(0.5);
  child.Tap("Picture0");
  made(2);
  ASSERT_EQ(child.Scene(), kPaint);
  child.Tap("Color3");
  made(0.4);
  child.Tap("Boosters/Lamp");
  made(kLampFlight + 1);
  EXPECT_THAT(pages, testing::Contains(testing::HasSubstr("numbers_painting"))) << "the game's pages were seen made";
  EXPECT_THAT(pages, testing::Not(testing::Contains(testing::StartsWith("clubs/draw"))));
}

// The lamp flies close enough to show the region that it finds among its neighbours, the picture a few screens high,
// and not so close that one number stands over a wash of a few texels; at each shape, for a wide region and a small.
// The zoom-out button that then shows stands clear of the boosters.
TEST(NumbersPaintingLamp, ShowsTheRegionItFindsAmongItsNeighbours) {
  for (const char* screen : {"1024x768", "1600x720"}) {
    SCOPED_TRACE(screen);
    Player child(AtScreenSize({.scene = kSelection, .settings = {{"NumbersPainting_Tutorial", 1}}}, screen));
    OpenTheFirstPicture(child);
    const engine::Rect whole{{0, 0}, child.ScreenSize()};
    const float full = child.Find("PartsHolder/Contour").bounds->Width();
    for (const char* number : {"3", "5"}) {
      SCOPED_TRACE(number);
      child.Tap(std::string("Color") + number);
      child.Wait(0.4);
      child.Tap("Boosters/Lamp");
      child.Wait(kLampFlight);
      const float shown = child.Find("PartsHolder/Contour").bounds->Width();
      EXPECT_GT(shown, 2.5f * full) << "it came close";
      EXPECT_LT(shown, 5 * child.ScreenSize().y) << "so close that a region is a wash";
      // The way back to the whole picture shows whole, clear of the boosters.
      const engine::Rect zoomOut = *child.Find("ZoomOut/Button").bounds, boosters = *child.Find("Boosters").bounds;
      EXPECT_TRUE(whole.Contains(zoomOut.min) && whole.Contains(zoomOut.max));
      const engine::Vec2 overlap = glm::min(zoomOut.max, boosters.max) - glm::max(zoomOut.min, boosters.min);
      EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << "the zoom-out button lies over the boosters";

      // The region of the label nearest the middle shows on the screen, most of it or filling most of it.
      std::optional<SeenNode> lit;
      for (const SeenNode& label : child.FindAll("WorldText:text=" + std::string(number))) {
        if (label.path.find("Puzzle_") == std::string::npos || !label["enabled"].Bool()) continue;
        if (!lit || glm::distance(label.screen, whole.Center()) < glm::distance(lit->screen, whole.Center()))
          lit = label;
      }
      ASSERT_TRUE(lit);
      const std::string part = lit->path.substr(0, lit->path.rfind('/') + 1);
      std::optional<engine::Rect> region;
      for (const SeenNode& shape : child.FindAll("SublayerPart")) {
        if (!shape.path.starts_with(part) || !shape.bounds) continue;
        region = region ? region->Including(shape.bounds->min).Including(shape.bounds->max) : *shape.bounds;
      }
      ASSERT_TRUE(region);
      const engine::Vec2 seen = glm::max(glm::min(region->max, whole.max) - glm::max(region->min, whole.min), 0.f);
      const float area = seen.x * seen.y;
      EXPECT_TRUE(area > region->Width() * region->Height() / 2 || area > whole.Width() * whole.Height() / 2)
          << part << " is mostly off the screen";
      child.Tap("ZoomOut/Button");
      child.Wait(0.5);
    }
  }
}

// The painting corner's window, paints, shelf and plants stand whole on the screen at every shape, clear of the way
// back, the boosters and the palette; on a narrower screen what has no room is not there at all.
TEST(NumbersPaintingStudio, ItsThingsStandWholeAndClearOfTheInterfaceAtEveryShape) {
  const std::set<std::string> under_everything{"Studio/Wall", "Studio/Floor", "Studio/Rug", "Studio/Easel",
                                               "Studio/Paper"};
  for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    Player child(AtScreenSize({.scene = kSelection, .settings = {{"NumbersPainting_Tutorial", 1}}}, screen));
    OpenTheFirstPicture(child);
    std::vector<SeenNode> interface;
    for (const char* part : {"numbers_ui/Back", "numbers_ui/Boosters", "numbers_ui/Palette"})
      interface.push_back(child.Find(part));
    EXPECT_GE(ExpectWholeOrOffAndClearOf(child, "Sprite", interface,
                                         [&](const SeenNode& thing) {
                                           return !thing.path.starts_with("Studio/") ||
                                                  under_everything.contains(thing.path) ||
                                                  thing.path.starts_with("Studio/Bunting");
                                         }),
              2);
  }
}

TEST(NumbersPaintingOffer, AWatchedAdAddsOneOfTheFewestBooster) {
  Player child({.scene = kSelection,
                .settings = {{"NumbersPainting_Tutorial", 1}, {"NumbersPainting_Booster_Count_Bomb", 1}},
                .arguments = {"--ads", "rewarded"}});
  child.Tap("Picture1");
  child.Until(kPaint);
  child.Wait(44);
  EXPECT_FALSE(child.Sees("Offer"));
  child.Wait(2);
  ASSERT_TRUE(child.Sees("Offer"));
  child.Tap("Offer");
  child.Tap("Offer");  // a second tap before the film covers the screen gives nothing more
  child.WaitFor("the film to end", [&] { return child.Setting("NumbersPainting_Booster_Count_Bomb") == 2; });
  if (child.Sees("RewardedCard/Close")) child.Tap("RewardedCard/Close");
  child.Wait(2);
  EXPECT_EQ(child.Setting("NumbersPainting_Booster_Count_Bomb"), 2);
  EXPECT_EQ(child.Find("Boosters/Bomb/Count/Text").text, "2");
  child.Tap("Back");
  child.Until(kSelection);
}

TEST(NumbersPaintingLeaving, LeavingThePaintingAtAnyMomentOrPausingItLogsNothingAndTheLessonWaits) {
  {
    Player child({.scene = kSelection});
    child.Tap("Picture-1");
    child.Until(kPaint);
    child.Wait(1);
    child.Tap("Color1");
    child.Wait(0.3);
    child.Tap("Back");
    child.Until(kSelection);
    child.Wait(0.5);
    EXPECT_EQ(child.FindAll("PictureButton").size(), 11u) << "the lesson is still to come";
    EXPECT_TRUE(child.Setting("NumbersPainting_Tutorial").IsNull());
    EXPECT_TRUE(child.Setting("ZUM_NumberColoring_Layers_-1").IsNull()) << "the lesson's picture is never stored";
  }
  Player child({.scene = kSelection, .settings = {{"NumbersPainting_Tutorial", 1}}});
  const auto open = [&] {
    child.Tap("Picture2");
    child.Until(kPaint);
    child.Wait(1);
    child.Tap("Color1");
    child.Wait(0.3);
  };
  open();
  child.Tap("Boosters/Brush");
  child.Wait(1);
  child.Pause();
  child.Wait(1);
  child.Resume();
  child.Tap("Back");  // while the brush works
  child.Until(kSelection);
  open();
  child.Tap("Boosters/Bomb");
  child.Wait(1);
  child.PressKey("Escape");  // while the fuse burns
  child.Until(kSelection);
  open();
  child.Tap("Boosters/Lamp");
  child.Wait(0.5);
  child.Tap("Back");  // in the lamp's flight
  child.Until(kSelection);
  child.Wait(0.5);
  EXPECT_EQ(child.Setting("NumbersPainting_Booster_Count_Lamp"), 2);
  EXPECT_FALSE(child.Setting("ZUM_NumberColoring_Image_2").IsNull());
  child.Tap("Home");
  child.Until(kClub);
}

// What is stored may be damaged by anything: the selection still opens, a damaged snapshot shows the white picture
// with one warning, nothing stored changes, and the picture opens with what its colouring list names of its own.
TEST(NumbersPaintingStored, ADamagedSnapshotShowsWhiteAndAListOfStrangeNamesStillGivesBackTheColouring) {
  std::string huge = engine::Texture({8, 8}, engine::kWhite).ToPng();
  for (const size_t at : {16u, 20u}) huge.replace(at, 4, std::string{0, 0, char(0xea), char(0x60)});  // 60000
  std::string layers = "\nspace1\n";
  for (int name = 0; name < 100'000; ++name) layers += fmt::format("nobody{}\n", name);
  layers += "\nspace2";
  const std::pair<const char*, std::string> kStored[] = {
      {"ZUM_NumberColoring_Image_5", engine::EncodeBase64(huge)},
      {"ZUM_NumberColoring_Layers_5", layers},
      {"ZUM_NumberColoring_Image_6", std::string(20'000'000, 'A')},
      {"ZUM_NumberColoring_Layers_6", ""},
      {"ZUM_NumberColoring_IsCompleted_6", "1"},
  };
  std::vector<std::string> arguments;
  for (const auto& [key, value] : kStored) {
    const std::filesystem::path file = TestFolder() / key;
    engine::WriteFile(file, value);
    arguments.insert(arguments.end(), {"--set-text", fmt::format("{}={}", key, file.string())});
  }
  Player child({.scene = kSelection, .settings = {{"NumbersPainting_Tutorial", 1}}, .arguments = arguments});
  child.Wait(1);
  ASSERT_EQ(child.FindAll("PictureButton").size(), 10u);
  for (const char* picture : {"5", "6"}) {
    EXPECT_EQ(child.Find(fmt::format("Picture{}/Picture", picture))["picture"].AsText(),
              fmt::format("NoColor_{}", picture));
  }
  const auto warnings = [&] {
    return std::ranges::count_if(child.Events(), [](const SeenEvent& event) {
      return event.kind == "log" && event.details["level"] == "warning";
    });
  };
  EXPECT_EQ(warnings(), 2) << "one for each damaged snapshot";
  for (const auto& [key, value] : kStored) EXPECT_EQ(child.Setting(key).AsText(), value) << key;

  // The one picture whose list names two of its own parts among all the strangers has those two coloured.
  for (int swipe = 0; swipe < 4 && !child.Sees("Picture6"); ++swipe) {
    child.Drag(child.ScreenSize() * engine::Vec2(0.8f, 0.55f), child.ScreenSize() * engine::Vec2(0.3f, 0.55f), 0.4);
    child.Wait(0.8);
  }
  child.Tap("Picture5");
  child.Until(kPaint);
  child.Wait(1);
  std::set<std::string> numbers;
  for (const SeenNode& button : child.FindAll("ColorButton"))
    numbers.insert(button.path.substr(button.path.rfind("Color") + 5));
  EXPECT_FALSE(numbers.contains("1"));
  EXPECT_FALSE(numbers.contains("2"));
  EXPECT_TRUE(numbers.contains("3"));
  child.Tap("Back");
  child.Until(kSelection);
  for (int swipe = 0; swipe < 4 && !child.Sees("Picture6"); ++swipe) {
    child.Drag(child.ScreenSize() * engine::Vec2(0.8f, 0.55f), child.ScreenSize() * engine::Vec2(0.3f, 0.55f), 0.4);
    child.Wait(0.8);
  }
  child.Tap("Picture6");
  child.Until(kPaint);
  child.Wait(1);
  EXPECT_TRUE(child.Sees("Color1")) << "a completion stored as text is no completion";
  EXPECT_FALSE(child.Sees("OwnPanel"));
  child.Tap("Back");
  child.Until(kSelection);
}

}  // namespace
