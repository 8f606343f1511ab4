// The drawing club's studio, played from the map: the still life, the canvas that paints its photo, and the dolls at
// the brush easel and the pencil desk.
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "support/club_visitor.h"
#include "support/test_folder.h"

namespace {

using engine::Vec2;

constexpr char kClub[] = "DrawClubLocation", kPhoto[] = "DrawClub_StillLife";
constexpr char kPhotoTaken[] = "||X:400 | Y:300||", kFinished[] = "PAINT FROM TRANSPARENT FINISHED!!!";
constexpr float kPixelsPerUnit = 56.25f;                // at 1280 by 720
constexpr Vec2 kCanvasSize{3.2f, 2.4f}, kTip{0.8f, 0};  // units; the brush paints right of the finger

class StudioVisit : public testing::Test {
 protected:
  // From the map, as a child comes in.
  StudioVisit() {
    child.Tap("Clubs/Art");
    child.Until(kClub);
    child.WaitForEvent("sound", "zumclub_55");
  }

  int Count(std::string_view kind, std::string_view name) const {
    return static_cast<int>(std::ranges::count(child.EventNames(kind), name));
  }
  // Where on the screen a point of the canvas is, from its bottom left corner as fractions of its size.
  Vec2 OnCanvas(Vec2 fraction) {
    const SeenNode canvas = child.Find("Easel/Canvas");
    const Vec2 corner = Vec2(canvas.world) - kCanvasSize * 0.5f;
    return child.ScreenPoint(engine::Vec3(corner + fraction * kCanvasSize, 0));
  }
  // Takes up the brush and, if told to, sweeps it to and fro over the canvas, row by row.
  void Brush(int rows) {
    child.LookAt("Easel/Canvas");
    child.Press(child.Find("PlayerBrush"));
    child.MoveTo(child.Find("PlayerBrush").screen - Vec2(0, 40), 0.2);
    const Vec2 tip = kTip * kPixelsPerUnit;
    for (int row = 0; row < rows; ++row) {
      const float y = (row + 0.5f) / rows, from = row % 2 ? 0.98f : 0.02f;
      child.MoveTo(OnCanvas({from, y}) - tip, 0.1);
      child.MoveTo(OnCanvas({1 - from, y}) - tip, 0.35);
    }
    child.Lift();
    child.Wait(0.5);
  }
  // A part of the canvas as the screen shows it, row by row, between two corners given as fractions of its size.
  std::vector<engine::Pixel> Canvas(Vec2 from = {0.1f, 0.1f}, Vec2 to = {0.9f, 0.9f}) {
    const std::filesystem::path file = TestFolder() / "canvas.png";  // the test's own: runs side by side
    child.Shot(file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto shot = engine::Texture::Decode(bytes);
    const Vec2 low = OnCanvas({from.x, to.y}), high = OnCanvas({to.x, from.y});  // top left and bottom right
    std::vector<engine::Pixel> pixels;
    for (int y = int(low.y); y < int(high.y); y += 2) {
      for (int x = int(low.x); x < int(high.x); x += 2)
        pixels.push_back(engine::Pixel::From(shot->At({x, shot->Height() - 1 - y})));
    }
    return pixels;
  }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}})}};
};

TEST_F(StudioVisit, TheCanvasPaintsAPhotoOfTheStillLifeTakenAfreshAfterEachChange) {
  EXPECT_NEAR(child.Find("Club/Camera").world.x, 0, 9) << "the camera starts in the studio";
  EXPECT_EQ(Count("log", kPhotoTaken), 0) << "nothing is photographed before a brush moves";
  child.Bring("StillLifeShelf/Items/Pear", "StillLife");
  child.Bring("StillLifeShelf/Items/Grapes", "StillLife");
  EXPECT_THAT(child.Find("Grapes").path, testing::HasSubstr("StillLife/"));
  const auto blank = Canvas();

  // The first brush start takes the photo, and the strokes reveal it until it shows whole.
  for (int sweeps = 0; Count("log", kFinished) == 0 && sweeps < 4; ++sweeps) Brush(10);
  EXPECT_EQ(Count("log", kPhotoTaken), 1);
  EXPECT_EQ(Count("log", kFinished), 1);
  EXPECT_NE(Canvas(), blank);
  child.Shot(TestFolder() / "studio_painted.png");
  const engine::Data first_photo = child.Setting(kPhoto);
  ASSERT_FALSE(first_photo.IsNull());

  // Taken off, a thing goes back to its shelf, and the next brush start photographs what is left.
  child.Snatch("Grapes");
  child.Wait(1);
  EXPECT_THAT(child.Find("Grapes").path, testing::HasSubstr("StillLifeShelf/"));
  Brush(0);
  EXPECT_EQ(Count("log", kPhotoTaken), 2);
  EXPECT_NE(child.Setting(kPhoto), first_photo);
  Brush(0);
  EXPECT_EQ(Count("log", kPhotoTaken), 2) << "nothing has changed since";

  // Handed the brush and set at the easel, a doll paints with her own: her brush start photographs the teapot that
  // has joined the still life where the grapes stood, and her strokes bring it onto the canvas. Then she goes.
  child.Bring("StillLifeShelf/Items/Teapot", "StillLife");
  EXPECT_THAT(child.Find("Teapot").path, testing::HasSubstr("StillLife/Middle/"));
  const Vec2 middle_from{0.35f, 0.2f}, middle_to{0.65f, 0.7f};  // where the middle thing shows, clear of her
  const auto before = Canvas(middle_from, middle_to);
  const std::string ann = child.Doll(0);
  child.Bring("PlayerBrush", ann);
  EXPECT_TRUE(child.Find("BrushEasel/Hint").active);
  child.Bring(ann, "BrushEasel");
  child.WaitForEvent("animation", "drawing_canvas");
  EXPECT_EQ(Count("log", kPhotoTaken), 3);
  child.Wait(3);
  EXPECT_NE(Canvas(middle_from, middle_to), before);
  child.Shot(TestFolder() / "studio_doll_painting.png");
  child.WaitUntilFree(ann, 15);
  child.Wait(1);
  EXPECT_THAT(child.Find("PlayerBrush").path, testing::Not(testing::HasSubstr("Persons")));
  EXPECT_FALSE(child.Sees("BrushEasel/Hint"));
}

TEST_F(StudioVisit, ADollHandedPaperAndAPencilSitsAtTheDeskAndDrawsThenGoes) {
  const std::string bea = child.Doll(1);
  child.Bring("PaperAndPencil", bea);
  EXPECT_TRUE(child.Find("PencilPlace/Hint").active);
  child.Bring(bea, "PencilPlace");
  EXPECT_FALSE(child.IsFree(bea));
  child.WaitForEvent("animation", "drawing_table");
  child.WaitUntilFree(bea, 15);
  child.Wait(1);
  EXPECT_FALSE(child.IsFree(bea) && child.Find("PaperAndPencil").path.find("Persons") != std::string::npos);
  EXPECT_THAT(child.Find("PaperAndPencil").path, testing::HasSubstr("Studio/"));
}

// Every entry of the club shows its game's sign and points at its mat.
TEST_F(StudioVisit, TheEntriesShowTheirGamesAndPointAtThem) {
  for (const std::string entry : {"DigitalArtEntry", "PaintStudioEntry", "ColorMixEntry"}) {
    SCOPED_TRACE(entry);
    EXPECT_TRUE(child.Find(entry + "/Sign").active);
    EXPECT_TRUE(child.Find(entry + "/Arrow").active);
  }
}

}  // namespace
