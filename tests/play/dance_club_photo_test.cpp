// The dance club's bar blender, dressing room, studio and photo corner, played by touch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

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
    const engine::Data& picture = FindAll("Sprite:path=" + query, true).at(0)["picture"];
    return picture.IsNull() ? "" : picture.Text();
  }
  bool IsShown(const std::string& query) { return FindAll("Sprite:path=" + query, true).at(0)["enabled"].Bool(); }
  void MakeDoll() {
    if (!Sees("Strip/Create")) Tap("ShowHide");
    Wait(1.2);
    Tap("Strip/Create");
    Wait(1.2);
    Tap("Creation/Complete");
    Until(kClub);
    Wait(1.5);
  }
};

class DanceClubPictures : public testing::Test {
 protected:
  Visitor child{{.scene = "Map"}};

  void SetUp() override {
    child.Wait(1);
    child.Tap("DanceClub");
    child.Until(kClub);
    child.Wait(1);
  }
};

TEST_F(DanceClubPictures, TheBlenderMixesFruitAndPoursItIntoTheGlass) {
  const engine::Vec3 jug = child.Find("Blender/Jug").world;
  child.TapOn("Blender/Base");
  child.Bring("Bar/Strawberry", "Blender/Jug/Opening");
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
  child.MakeDoll();
  const std::string doll = child.Doll(0);
  child.ForgetEvents();
  child.Bring("Stand0/Wig", doll);
  child.Wait(1);
  EXPECT_THAT(child.Find(doll + ":SkinController")["worn"].Text(), testing::HasSubstr("hair_"));

  const std::string dress = child.Picture("Mannequin/Outfit/Dress");
  child.TapOn("ShoeBox");
  EXPECT_TRUE(child.Happened("sound", "SFX_change_shoes"));
  EXPECT_NE(child.Picture("Mannequin/Outfit/Dress"), dress);
}

TEST_F(DanceClubPictures, ADiscPlaysTheFilmOnTheTelevisionUntilItIsEjected) {
  child.Bring("DVDDiscs/PinkDisc", "Screens/Player/Slot");
  EXPECT_TRUE(child.IsShown("Screens/Television/Off"));
  child.Wait(1.5);
  EXPECT_FALSE(child.IsShown("Screens/Television/Off"));
  child.TapOn("Screens/Player");
  EXPECT_TRUE(child.IsShown("Screens/Television/Off"));
  child.Bring("DVDDiscs/PinkDisc", "Studio");
  child.Wait(1);
  EXPECT_TRUE(child.IsShown("DVDDiscs/PinkDisc/Look"));
}

TEST_F(DanceClubPictures, ProjectorDiscsAndTheZonesSwitchChangeThePictures) {
  child.TapOn("Projector/Switch");
  for (const char* slide : {"dancers", "guitar"}) {
    child.Bring("ProjectorDiscs/SunDisc", "Projector/Slot");
    child.Wait(0.5);
    EXPECT_THAT(child.Picture("Projector/Screen/Picture"), testing::EndsWith(slide));
  }
  std::vector<std::string> walls;
  for (int tap = 0; tap < 4; ++tap) {
    child.TapOn("PhotoZone/Switch", 0.3);
    walls.push_back(child.Picture("PhotoZone/Wall"));
  }
  EXPECT_THAT(walls, testing::ElementsAre("PhotoZoneImages/Walls/0", "PhotoZoneImages/Walls/1",
                                          "PhotoZoneImages/Walls/2", testing::EndsWith("pd_zone_wall_default")));
}

TEST_F(DanceClubPictures, APhotoIsTakenPrintedAndHungInAFrame) {
  child.TapOn("PhotoStand/Tripod", 1.5);
  EXPECT_FALSE(child.Setting("DanceClub_Photo").IsNull());
  EXPECT_TRUE(child.Happened("sound", "SFX_camera_shot"));
  child.TapOn("Printer/Printer", 4.5);
  child.Bring("Printer/Papers/Print", "Frames/SunFrame");
  child.Wait(1);
  EXPECT_FALSE(child.Picture("Frames/SunFrame/Photo").empty());
  EXPECT_TRUE(child.Picture("Frames/PinkFrame/Photo").empty());
  child.Shot(testing::TempDir() + "/printed_frame.png");
}

}  // namespace
