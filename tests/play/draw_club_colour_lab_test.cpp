// The drawing club's colour lab, played from the map: mixing paint, spraying figures and the colour tap.
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr char kClub[] = "DrawClubLocation";
constexpr float kNozzle = 1.1f;  // the spray lands this far left of the finger

using Rgb = std::array<double, 3>;

Rgb Hex(unsigned rgb) { return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0}; }
// Equal shares of two paints: the root mean square of each channel.
Rgb Mixed(Rgb a, Rgb b) {
  Rgb mix;
  for (int i = 0; i < 3; ++i) mix[i] = std::sqrt((a[i] * a[i] + b[i] * b[i]) / 2);
  return mix;
}

MATCHER_P(NearRgb, expected, "") {
  for (int i = 0; i < 3; ++i)
    if (std::abs(arg.Items().at(i).Number() - expected[i]) > 0.01) return false;
  return true;
}

class DrawClubColourLab : public testing::Test {
 protected:
  DrawClubColourLab() {
    child.Tap("Clubs/Art");
    child.Until(kClub);
    child.Wait(2);
  }

  engine::Data ColorOf(const std::string& sprite) { return child.Find("Sprite:path=" + sprite)["color"]; }
  void ExpectNoLoops() {
    for (const HeardSound& sound : child.Sounds())
      EXPECT_FALSE(sound.loop && sound.node.find("ColourLab") != std::string::npos) << sound.name;
  }

  // Holds the spray can so that its paint goes over the figure on the painter table, sweeping across it.
  void SprayTheFigure(const std::string& figure) {
    child.LookAt("PainterTable");
    const engine::Vec3 at = child.Find(figure).world;
    child.Press("SprayCan");
    for (const float dx : {-0.5f, 0.5f, -0.3f, 0.3f}) {
      child.MoveTo(child.ScreenPoint({at.x + kNozzle + dx, at.y + 0.9f, 0}), 0.3);
      EXPECT_TRUE(child.Happened("sound", "SFX_spray_loop"));
    }
    child.Lift();
    child.Wait(1);
  }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}})}};
};

TEST_F(DrawClubColourLab, SheMixesRedAndBlueAndSpraysAFigureThatColour) {
  child.LookAt("Mixer");
  child.Bring("RedPaint", "Mixer/LeftBox");
  child.Bring("BluePaint", "Mixer/RightBox");
  EXPECT_THAT(ColorOf("Mixer/LeftBox/Paint"), NearRgb(Hex(0xf0505f)));
  EXPECT_THAT(ColorOf("Mixer/RightBox/Paint"), NearRgb(Hex(0x3f8ff0)));
  child.Bring("EmptyBottle1", "Mixer/Stand");
  EXPECT_TRUE(child.Find("Mixer/Light").active);
  child.ForgetEvents();
  child.Tap("Mixer/Button");
  child.WaitForEvent("sound", "SFX_mix_machine_on");
  child.Wait(1);
  const Rgb purple = Mixed(Hex(0xf0505f), Hex(0x3f8ff0));
  EXPECT_THAT(ColorOf("EmptyBottle1/Liquid/Paint"), NearRgb(purple));
  EXPECT_FALSE(child.FindAll("Mixer/Line", /*inactive_too=*/true).at(0).active);
  ExpectNoLoops();

  // Poured into the tank, it colours the spray.
  child.Bring("EmptyBottle1", "Tank/Mouth");
  child.WaitForEvent("sound", "SFX_bottle_to_tank");
  EXPECT_THAT(ColorOf("Tank/Paint"), NearRgb(purple));
  child.Bring("FigureShelf/Items/Star", "PainterTable");
  child.WaitToSee("PainterTable/Top/Star");
  SprayTheFigure("PainterTable/Top/Star");
  EXPECT_THAT(ColorOf("PainterTable/Top/Star/Look"), NearRgb(purple));
  ExpectNoLoops();
}

TEST_F(DrawClubColourLab, ADollHandedTheSprayPaintsAtTheEaselAndWalksOff) {
  child.LookAt("Tank");
  child.Bring("BluePaint", "Tank/Mouth");
  child.Bring("FigureShelf/Items/Bunny", "PainterTable");
  const std::string doll = child.Doll(0);
  child.Bring("SprayCan", doll);
  child.WaitFor("her at the easel", [&] { return child.Find(doll).path.find("SprayEasel") != std::string::npos; });
  child.WaitFor(
      "the bunny sprayed blue",
      [&] { return std::abs(ColorOf("PainterTable/Top/Bunny/Look").Items().at(0).Number() - 0.247) < 0.02; }, 8);
  child.WaitUntilFree(doll, 10);
  EXPECT_TRUE(child.Find("SprayCan").path.find(doll) == std::string::npos) << "she put the can down";
  ExpectNoLoops();
}

TEST_F(DrawClubColourLab, ABottleIsFilledAtTheTapFromTheSwatchChosenOnThePickers) {
  child.LookAt("ColourTap");
  child.Bring("EmptyBottle2", "ColourTap/Place");
  // Round the ring to the greens, and the palette shades from white to them.
  const SeenNode ring = child.Find("RingPicker/Center");
  const engine::Vec2 centre(ring.world.x, ring.world.y);
  child.Press(child.ScreenPoint({centre.x + 0.74f, centre.y, 0}));
  child.MoveTo(child.ScreenPoint({centre.x - 0.37f, centre.y + 0.64f, 0}), 0.4);
  child.Lift();
  const engine::Data green = ColorOf("Palette/Swatch4");
  EXPECT_GT(green.Items().at(1).Number(), 0.9);
  EXPECT_LT(green.Items().at(0).Number(), 0.5);
  child.ForgetEvents();
  child.Tap("Palette/Swatch4");
  child.WaitForEvent("sound", "SFX_color_palette_tap");
  child.Wait(0.5);
  EXPECT_THAT(ColorOf("EmptyBottle2/Liquid/Paint"),
              NearRgb(Rgb{green.Items()[0].Number(), green.Items()[1].Number(), green.Items()[2].Number()}));
  ExpectNoLoops();
}

// A doll set down in front of the bottle cart, at the widest screen too, shows whole: no bottle on the cart behind
// her is drawn over her.
TEST(DrawClubColourLabCart, ADollInFrontOfTheCartShowsWhole) {
  for (const char* screen : {"1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    ClubVisitor child({.scene = kClub,
                       .settings = {{"SportClub_tutorial", 1}, {"SpotClubLocationTutorial", 1}},
                       .arguments = {"--size", screen},
                       .data_folder = screen});
    child.Wait(2);
    const std::string doll = child.Doll(0);
    child.LookAt(25.3f, 1);
    child.SetDown(doll, {25.3f, -3.2f, 0});
    child.Wait(0.2);
    ASSERT_NEAR(child.Find(doll).world.x, 25.3f, 0.3f);
    for (const SeenNode& over : child.DrawnOver(doll)) {
      EXPECT_EQ(over.path.find("Paint"), std::string::npos) << over.path;
      EXPECT_EQ(over.path.find("EmptyBottle"), std::string::npos) << over.path;
    }
  }
}

}  // namespace
