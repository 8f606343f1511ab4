// The dance club's bar blender, dressing room, studio and photo corner, played by touch.
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/formats/files.h"
#include "engine/render/texture.h"
#include "support/club_visitor.h"
#include "support/test_folder.h"

namespace {

constexpr const char* kClub = "DanceClubLocation";

class Visitor : public ClubVisitor {
 public:
  using ClubVisitor::ClubVisitor;

  void TapOn(const std::string& what, double seconds = 0.5) {
    LookAt(what);
    Tap(what);
    Wait(seconds);
  }
  // The name of the picture that a node's sprite shows, empty for none.
  std::string Picture(const std::string& query) {
    const engine::Data picture = FindAll("Sprite:path=" + query, true).at(0)["picture"];
    return picture.IsNull() ? "" : picture.Text();
  }
  // The hair that a doll wears, as her skeleton shows it.
  std::string Hair(const std::string& doll) {
    const SeenNode her = Find(doll);
    for (const SeenNode& skeleton : FindAll("Skeleton:path=" + her.path)) {
      if (glm::distance(skeleton.world, her.world) > 0.01f) continue;
      for (const engine::Data& picture : skeleton["worn"].Items()) {
        if (picture.Text().starts_with("hair_")) return picture.Text();
      }
    }
    return "";
  }
  bool IsShown(const std::string& query) { return FindAll("Sprite:path=" + query, true).at(0)["enabled"].Bool(); }
  // How far from white the screen is, on average, in a square round a node.
  float Colourfulness(const std::string& query, float half = 30) {
    const std::filesystem::path file = TestFolder() / "look.png";
    Shot(file);
    const auto picture = engine::Texture::Decode(engine::ReadFile(file).value());
    const engine::Vec2 middle = Find(query).screen;
    float sum = 0;
    int count = 0;
    for (int y = int(middle.y - half); y < int(middle.y + half); ++y) {
      for (int x = int(middle.x - half); x < int(middle.x + half); ++x) {
        const auto& pixel = picture->Pixels()[(picture->Size().y - 1 - y) * picture->Size().x + x];
        sum += 3 * 255 - pixel.r - pixel.g - pixel.b;
        ++count;
      }
    }
    return sum / count / (3 * 255);
  }
  void MakeDoll() {
    if (!Sees("Strip/Create")) Tap("ShowHide");
    Wait(1.2);
    Tap("Strip/Create");
    Wait(1.2);
    Tap("Creation/Complete");
    Wait(1.5);
    // Her card is the last; she comes in where it is let down.
    const SeenNode card = FindAll("AvatarContainer").back();
    Drag(card, {card.screen.x, 420});
    Wait(1);
  }
};

class DanceClubPictures : public testing::Test {
 protected:
  Visitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}})}};

  void SetUp() override {
    child.Wait(1);
    child.Tap("Clubs/Dance");
    child.Until(kClub);
    child.Wait(1);
  }
};

TEST_F(DanceClubPictures, TheBlenderMixesFruitAndPoursItIntoTheGlass) {
  const engine::Vec3 jug = child.Find("Blender/Jug").world;
  child.TapOn("Blender/Base");
  child.Bring("Fruits/Strawberry", "Blender/Jug/Opening");
  EXPECT_TRUE(child.IsShown("Blender/Jug/Look/Fruit0"));
  child.TapOn("Blender/Base", 1);
  EXPECT_FALSE(child.IsShown("Blender/Jug/Look/Fruit0"));
  child.Bring("Blender/Jug", "CocktailGlass");
  child.WaitForEvent("sound", "SFX_pour_from_mixer");
  child.Wait(3.5);
  EXPECT_NEAR(child.Find("Blender/Jug").world.x, jug.x, 0.05f);
  EXPECT_FALSE(std::ranges::any_of(child.Sounds(), [](auto& sound) { return sound.name == "SFX_pour_from_mixer"; }));
}

TEST_F(DanceClubPictures, AWigRestylesHerOwnDollAndTheShoeBoxRedressesTheMannequin) {
  child.LookAt("Stand0/Wig");
  std::set<int64_t> others;
  for (const SeenNode& doll : child.FindAll("PersonageController")) others.insert(doll.id);
  child.MakeDoll();
  std::string doll;
  for (const SeenNode& each : child.FindAll("PersonageController")) {
    if (!others.contains(each.id)) doll = "@" + std::to_string(each.id);
  }
  ASSERT_FALSE(doll.empty());
  const std::string hair = child.Hair(doll);
  child.Bring("Stand0/Wig", doll);
  child.Wait(1);
  EXPECT_NE(child.Hair(doll), hair);
  EXPECT_THAT(child.Hair(doll), testing::StartsWith("hair_"));

  const std::string dress = child.Picture("Mannequin/Outfit/Dress");
  child.TapOn("ShoeBox");
  EXPECT_TRUE(child.Happened("sound", "SFX_change_shoes"));
  EXPECT_NE(child.Picture("Mannequin/Outfit/Dress"), dress);
}

TEST_F(DanceClubPictures, ADiscPlaysTheFilmOnTheTelevisionUntilItIsEjected) {
  child.Bring("PinkDVD", "Screens/Player/Slot");
  EXPECT_TRUE(child.IsShown("Screens/Television/Off"));
  child.Wait(1.5);
  EXPECT_FALSE(child.IsShown("Screens/Television/Off"));
  child.TapOn("Screens/Player");
  EXPECT_TRUE(child.IsShown("Screens/Television/Off"));
  child.Bring("PinkDVD", "Studio");
  child.Wait(1);
  EXPECT_TRUE(child.IsShown("PinkDVD/Look"));
}

TEST_F(DanceClubPictures, ProjectorDiscsAndTheZonesSwitchChangeThePictures) {
  child.TapOn("Projector/Switch");
  for (const char* slide : {"dancers", "guitar"}) {
    child.Bring("SunSlides", "Projector/Slot");
    child.Wait(0.5);
    EXPECT_THAT(child.Picture("Projector/Screen/Picture"), testing::EndsWith(slide));
  }
  // On every backdrop a glowing ring on the zone's floor shows where a doll is set to pose.
  std::vector<std::string> walls;
  for (int tap = 0; tap < 4; ++tap) {
    child.TapOn("PhotoZone/Switch", 0.3);
    walls.push_back(child.Picture("PhotoZone/Wall"));
    const SeenNode ring = child.Find("Sprite:path=PhotoZone/Place/Hint"), floor = child.Find("PhotoZone/Floor");
    ASSERT_TRUE(ring.bounds && floor.bounds);
    EXPECT_TRUE(ring.visible && ring["enabled"].Bool()) << walls.back();
    EXPECT_GT(ring.bounds->max.y, floor.bounds->min.y) << "on the floor";
    EXPECT_LT(ring.bounds->min.y, floor.bounds->max.y) << "on the floor";
    EXPECT_NEAR(child.Find("PhotoZone/Place/Spot").screen.x, ring.screen.x, 2) << "under her feet";
  }
  EXPECT_THAT(walls, testing::ElementsAre("PhotoZoneImages/Walls/0", "PhotoZoneImages/Walls/1",
                                          "PhotoZoneImages/Walls/2", testing::EndsWith("pd_zone_wall_default")));
}

TEST_F(DanceClubPictures, APhotoIsTakenPrintedAndHungInAFrame) {
  // Before any photo, each frame shows a print of a doll, no pale blank.
  child.LookAt("Frames/SunFrame");
  for (const char* frame : {"Frames/PinkFrame", "Frames/SunFrame", "Frames/MintFrame"})
    EXPECT_GT(child.Colourfulness(frame), 0.15f) << frame;
  for (int tap = 0; tap < 3; ++tap) child.TapOn("PhotoZone/Switch", 0.3);  // the night sky, which shows in a print
  child.TapOn("PhotoStand/Tripod", 1.5);
  EXPECT_FALSE(child.Setting("DanceClub_Photo").IsNull());
  EXPECT_TRUE(child.Happened("sound", "SFX_camera_shot"));
  child.TapOn("Printer/Printer", 4.5);
  child.LookAt("Frames/SunFrame");
  const float sun = child.Colourfulness("Frames/SunFrame"), pink = child.Colourfulness("Frames/PinkFrame");
  child.Bring("Printer/Papers/Print", "Frames/SunFrame");
  child.WaitForEvent("sound", "SFX_put_poster");
  child.Wait(1);
  // The dark photo hangs over the frame's sunny print, and the next frame keeps its own.
  EXPECT_GT(child.Colourfulness("Frames/SunFrame"), sun + 0.1f);
  EXPECT_NEAR(child.Colourfulness("Frames/PinkFrame"), pink, 0.02f);
  EXPECT_FALSE(child.Find("BoxCollider:path=Papers/Print")["enabled"].Bool());
  child.Shot(TestFolder() / "printed.png");
}

// Before the first photo the printer has nothing to print: a tap wobbles it with a soft knock, and no sheet comes out.
TEST_F(DanceClubPictures, ThePrinterPrintsNoBlankSheetBeforeAnyPhoto) {
  ASSERT_TRUE(child.Setting("DanceClub_Photo").IsNull());
  child.LookAt("Printer/Printer");
  const SeenNode printer = child.Find("Printer/Printer"), sheet = child.Find("Printer/Papers/Print");
  child.ForgetEvents();
  child.Tap("Printer/Printer");
  child.Wait(0.1);
  EXPECT_GT(std::abs(child.LookAgain(printer).angle - printer.angle), 0.2f) << "it wobbles";
  EXPECT_TRUE(child.Happened("sound", "SFX_tap_thing_dance"));
  child.Wait(4.5);
  EXPECT_FALSE(child.Happened("sound", "SFX_printing_photo"));
  EXPECT_NEAR(child.LookAgain(sheet).world.y, sheet.world.y, 0.01f) << "no sheet comes out";
  EXPECT_FALSE(child.Find("BoxCollider:path=Papers/Print")["enabled"].Bool());

  // Once a photo is taken, the same tap prints it.
  child.TapOn("PhotoStand/Tripod", 1.5);
  child.TapOn("Printer/Printer", 4.5);
  EXPECT_TRUE(child.Happened("sound", "SFX_printing_photo"));
  EXPECT_LT(child.LookAgain(sheet).world.y, sheet.world.y - 0.5f) << "its print comes out";
  EXPECT_TRUE(child.Find("BoxCollider:path=Papers/Print")["enabled"].Bool());
}

}  // namespace
