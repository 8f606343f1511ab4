// The colour lab's machines, pickers and spray easel, in the room as it is furnished.
#include <gmock/gmock.h>

#include "clubs/draw/lab/color_mixer.h"
#include "clubs/draw/lab/colors_tap.h"
#include "clubs/draw/pickers/swatches.h"
#include "clubs/draw/spray/painting_figure.h"
#include "clubs/draw/spray/painting_machine.h"
#include "clubs/draw/spray/spray_place.h"
#include "engine/render/line.h"
#include "hub/club_fixture.h"
#include "hub/location/cameras/camera_moving.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {
namespace {

// Follows colour through the lab: two paints mix into a bottle, the bottle gives its paint to the
// tank, the tank sets the spray's colour, and the spray colours a figure on the table, moved by a
// finger or by a doll at the easel. The fixture opens the furnished room, and MixRedAndBlue brings
// it to the state that many tests start from, with a full bottle on the stand. The pickers and the
// colour conversion are tested apart from that chain. These two constants must equal the colours
// of the room's red and blue paints, or the mixing checks fail.
constexpr Color kRed = Color::Hex(0xf0505f), kBlue = Color::Hex(0x3f8ff0);

// Allows 0.01 on each channel, about two and a half steps out of 255. Alpha counts too, so the
// right colour at the wrong opacity does not match.
MATCHER_P(NearColor, expected, "") {
  const Color d = arg - expected;
  return std::abs(d.r) < 0.01f && std::abs(d.g) < 0.01f && std::abs(d.b) < 0.01f && std::abs(d.a) < 0.01f;
}

class ColourLab : public Club {
 protected:
  void SetUp() override {
    Open("- include: /clubs/draw/rooms/colour_lab");
    // The tests' literal positions belong to this view: the red paint's home, for one, is given as
    // 30 - 6.68.
    LookAt(30);
  }

  static void LookAt(float x) { Camera::Main()->GetNode()->SetPosition(Vec2(x, 0)); }
  // Half a unit above the item's origin, where the finger takes hold. Several drops add the same
  // half unit to their target.
  static Vec2 Grip(std::string_view item) { return At(Named(item)) + Vec2(0, 0.5f); }
  // Waits after the drop, so what follows sees the item settled and its paint handed over. Tests
  // that need the moment of carrying press, move and lift by themselves.
  static void Put(std::string_view item, Vec2 to) {
    Carry(Grip(item), to);
    RunSeconds(0.3);
  }
  static Ref<EmptyBottleController> Bottle(std::string_view name) { return Named(name)->Get<EmptyBottleController>(); }
  // Found by type and not by name, which relies on the room having one mixer.
  static Ref<ColorMixerMachineController> Mixer() { return World::Find<ColorMixerMachineController>(); }
  static Vec2 Place(std::string_view name) { return At(Named<ActivityTaker>(name)); }

  // Red and blue in the funnels, bottle 1 filled with their mixture.
  static void MixRedAndBlue() {
    // Both funnels and the stand have to be served before the button is tapped, as the mixture is
    // made from what is there at that moment.
    Put("RedPaint", Place("Mixer/LeftBox"));
    Put("BluePaint", Place("Mixer/RightBox"));
    Put("EmptyBottle1", Place("Mixer/Stand") + Vec2(0, 0.5f));
    // The button stays marked after this tap. The next tap merely clears the mark, so a test that
    // wants the button to act again has to tap twice.
    Tap(At(Named<Activity>("Mixer/Button")));
    RunSeconds(0.5);
  }
};

TEST_F(ColourLab, TwoBoxesMixIntoTheRootMeanSquare) {
  // White with white must stay white: the root of (1 + 1) / 2 is 1.
  EXPECT_THAT(ColorMixerMachineController::GetAverageColor(kWhite, kWhite, 1), NearColor(kWhite));
  // Red is 1 in one box and 0 in the other, and the root of (1 + 0) / 2 is 0.7071, where a plain
  // average would give 0.5. Alpha stays at 1.
  EXPECT_THAT(ColorMixerMachineController::GetAverageColor({1, 0, 0, 1}, {0, 0, 1, 1}, 1),
              NearColor(Color{0.7071f, 0, 0.7071f, 1}));
  MixRedAndBlue();
  EXPECT_THAT(Mixer()->LeftBoxColor(), NearColor(kRed));
  EXPECT_THAT(Mixer()->RightBoxColor(), NearColor(kBlue));
  // The bottles gave their paint and went home.
  EXPECT_NEAR(At(Named("RedPaint")).x, 30 - 6.68f, 0.01f);
  const auto bottle = Bottle("EmptyBottle1");
  EXPECT_TRUE(bottle->IsFull());
  // The formula is checked above; this checks that the bottle received its result. In the red
  // channel 240 and 63 give about 175 out of 255.
  EXPECT_THAT(bottle->PaintColor(), NearColor(ColorMixerMachineController::GetAverageColor(kRed, kBlue, 1)));
  EXPECT_NEAR(bottle->liquid->LocalScale().y, 1, 0.01f);
  // The stream has ended, but the light stays on for as long as the bottle stands there.
  EXPECT_FALSE(Mixer()->line->IsActive());
  EXPECT_TRUE(Mixer()->light->IsActive());
}

TEST_F(ColourLab, AFullBottleIsNotFilledAgainAndAnEmptyOneGivesWhite) {
  const auto button = Named<ColorMixerMachineActivity>("Mixer/Button");
  // Counts every idle click since the test began, so the expected number goes from 1 to 2 over the
  // test.
  const auto clicks = [] { return std::ranges::count(Recorded("sound"), ColorMixerMachineActivity::kIdleClick); };
  Tap(At(button));
  EXPECT_EQ(clicks(), 1) << "with no bottle on the stand it only clicks";
  MixRedAndBlue();
  const Color mixed = Bottle("EmptyBottle1")->PaintColor();
  Tap(At(button));  // only clears its mark
  // The mark is gone by now, so this tap does try to start the mixer, and the full bottle turns it
  // into an idle click.
  Tap(At(button));
  RunSeconds(0.3);
  EXPECT_THAT(Bottle("EmptyBottle1")->PaintColor(), NearColor(mixed));
  EXPECT_FALSE(Mixer()->line->IsActive());
  EXPECT_EQ(clicks(), 2) << "nor does a full bottle start it";
  // The funnel still had red from the mixing; a bottle that was never filled replaces it with
  // white.
  Put("EmptyBottle2", Place("Mixer/LeftBox"));
  EXPECT_THAT(Mixer()->LeftBoxColor(), NearColor(kWhite));
  // Away from the stand, the light goes out and the button takes no taps.
  Put("EmptyBottle1", Vec2(30, -3));
  EXPECT_FALSE(Mixer()->light->IsActive());
  EXPECT_FALSE(button->IsCanUsed());
}

// The juicer pours with the same clip: the mixer stops only its own.
TEST_F(ColourLab, TheMixerSilencesOnlyItsOwnPouring) {
  // Starts a loop of the same kind before the mixer does, so a mixer that stopped the first match
  // would stop this one.
  const AudioHandler juice = LocationSounds::PlayActionSound(ActionsTypes::POURING, 0, true);
  MixRedAndBlue();
  ASSERT_EQ(LocationSounds::Loops().size(), 1u);
  // One loop being left is not enough: it has to be the one started here and not the mixer's.
  EXPECT_TRUE(LocationSounds::Loops().front() == juice);
}

TEST_F(ColourLab, ABottleShowsTheHintsWhereItMayGo) {
  const auto tank = World::Find<PaintingMachineController>();
  // Pressed and moved by hand, since the hints are shown only while the bottle is held.
  PressAt(OnScreen(Grip("EmptyBottle2")));
  MoveTo(OnScreen(Vec2(30, 0)));
  EXPECT_TRUE(Mixer()->hint->IsActive());  // empty: to the stand
  EXPECT_FALSE(tank->hint->IsActive());
  LiftAt(OnScreen(Vec2(30, 0)));
  EXPECT_FALSE(Mixer()->hint->IsActive());
  // Fills bottle 1, so that the same gesture now has to point to the tank and no longer to the
  // stand.
  MixRedAndBlue();
  PressAt(OnScreen(Grip("EmptyBottle1")));
  MoveTo(OnScreen(Vec2(30, 0)));
  EXPECT_TRUE(tank->hint->IsActive());  // full: to the tank
  LiftAt(OnScreen(Vec2(30, 0)));
  EXPECT_FALSE(tank->hint->IsActive());
}

TEST_F(ColourLab, TheTankTakesABottlesPaintOpaqueAndTurnsWhiteWhenItLeaves) {
  MixRedAndBlue();
  const auto tank = World::Find<PaintingMachineController>();
  const auto spray = World::Find<PaintingSprayController>();
  const Color mixed = Bottle("EmptyBottle1")->PaintColor();
  Put("EmptyBottle1", Place("Tank/Mouth"));
  EXPECT_FALSE(Bottle("EmptyBottle1")->IsFull());
  EXPECT_THAT(tank->TargetColor(), NearColor(mixed));
  EXPECT_THAT(spray->TargetColor(), NearColor(mixed));
  EXPECT_TRUE(tank->bottle->IsActive());
  // The tank is given a see-through red, but the spray must get it opaque. The matcher compares
  // alpha, so 0.4 would fail here.
  tank->SetColor(kRed.WithAlpha(0.4f));
  EXPECT_THAT(spray->TargetColor(), NearColor(kRed));
  // Taken off again, it is empty and the tank white.
  Put("EmptyBottle1", Vec2(30, -3));
  EXPECT_THAT(spray->TargetColor(), NearColor(kWhite));
  EXPECT_FALSE(tank->bottle->IsActive());
  // A bottle that was never filled makes it white too.
  Put("EmptyBottle2", Place("Tank/Mouth"));
  EXPECT_THAT(tank->TargetColor(), NearColor(kWhite));
}

TEST_F(ColourLab, TheTapFillsTheBottleUnderItFromASwatch) {
  const auto swatch = Named<DiagramColoredItemController>("Palette/Swatch3");
  Tap(At(swatch));  // no bottle: only the sound
  // With a bottle in place the same swatch now opens the tap.
  Put("EmptyBottle3", Place("ColourTap/Place") + Vec2(0, 0.5f));
  Tap(At(swatch));
  const auto tap = World::Find<DiagramColorsTapController>();
  // The stream shows at once and has to be over 0.3 seconds later, when the bottle is full.
  EXPECT_TRUE(tap->line->IsActive());
  RunSeconds(0.3);
  EXPECT_FALSE(tap->line->IsActive());
  EXPECT_TRUE(Bottle("EmptyBottle3")->IsFull());
  EXPECT_THAT(Bottle("EmptyBottle3")->PaintColor(), NearColor(swatch->GetSpriteColor()));
  Tap(At(Named<DiagramColoredItemController>("Palette/Swatch0")));  // full: ignored
  EXPECT_THAT(Bottle("EmptyBottle3")->PaintColor(), NearColor(swatch->GetSpriteColor()));
  EXPECT_TRUE(LocationSounds::Loops().empty());
}

TEST_F(ColourLab, TheSprayPaintsTheFigureOnTheTableInTheTanksColour) {
  MixRedAndBlue();
  Put("EmptyBottle1", Place("Tank/Mouth"));
  // Kept from before the tank is turned red in mid-stroke, since the figure has to end in this
  // colour.
  const Color mixed = World::Find<PaintingMachineController>()->TargetColor();
  Put("FigureShelf/Items/Star", Place("PainterTable") + Vec2(0, 0.5f));
  // On the table the figure becomes a child of Top, so it has to be looked up by its new path.
  const auto star = Named<PaintingFigureController>("PainterTable/Top/Star");
  ASSERT_TRUE(star);
  const Rect bounds = star->paintingProcess->Bounds();
  // Held by the can, the nozzle is left of the finger.
  const Vec2 can = Grip("SprayCan");
  PressAt(OnScreen(can));
  // Adding the offset puts the nozzle, and not the finger, over the middle of the figure.
  const Vec2 over = bounds.Center() + Vec2(star->paintingProcess->offset, 0);
  // Moves in eight small steps like a real finger; the last has a factor of 8 / 8 and ends exactly
  // over the figure.
  for (int step = 1; step <= 8; ++step) MoveTo(OnScreen(Lerp(can, over, step / 8.f)));
  ASSERT_TRUE(star->paintingProcess->IsPainting());
  const auto trail = star->paintingProcess->TryGetTrail()->Get<Trail>();
  // The trail is drawn in the tank's colour at half opacity, while the finished figure takes it in
  // full.
  EXPECT_THAT(trail->start_color, NearColor(mixed.WithAlpha(0.5f)));
  EXPECT_THAT(trail->end_color, NearColor(mixed.WithAlpha(0.5f)));
  // A colour changed in mid-stroke reaches neither the trail nor the figure.
  World::Find<PaintingMachineController>()->SetColor(kRed);
  EXPECT_THAT(trail->start_color, NearColor(mixed.WithAlpha(0.5f)));
  // Far past the figure, the trail keeps to its edge.
  MoveTo(OnScreen(over + Vec2(6, 4)));
  RunFrames(2);
  // The finger is 6 to the right and 4 above, so both coordinates are held at the upper right
  // corner of the bounds.
  const Vec2 head = star->paintingProcess->TryGetTrail()->Position();
  EXPECT_NEAR(head.x, bounds.max.x, 0.01f);
  EXPECT_NEAR(head.y, bounds.max.y, 0.01f);
  LiftAt(OnScreen(over + Vec2(6, 4)));
  RunSeconds(0.5);
  // The figure takes its colour after the finger lifts, and it is the one the stroke began with
  // and not the later red.
  EXPECT_THAT(star->paintingProcess->targetSprite->color, NearColor(mixed));
  EXPECT_FALSE(star->paintingProcess->TryGetTrail());
  EXPECT_TRUE(LocationSounds::Loops().empty());
}

TEST_F(ColourLab, AStrokeBegunOffTheFigureStartsWhenTheFingerComesOver) {
  LookAt(36);
  Put("FigureShelf/Items/Fish", Place("PainterTable") + Vec2(0, 0.5f));
  ASSERT_TRUE(Named("PainterTable/Top/Fish"));
  // This reference is kept for the whole test, as the figure's path changes when it goes back to
  // the shelf.
  const auto fish = Named<PaintingFigureController>("PainterTable/Top/Fish")->paintingProcess;
  const Vec2 can = Grip("SprayCan");
  PressAt(OnScreen(can));
  // Enough of a move to take up the can, but not to reach the figure: the input is on and nothing
  // is painted yet.
  MoveTo(OnScreen(can + Vec2(0.2f, 0)));
  EXPECT_TRUE(fish->isInternalInput);
  EXPECT_FALSE(fish->IsPainting());
  MoveTo(OnScreen(fish->Bounds().Center() + Vec2(fish->offset, 0)));
  EXPECT_TRUE(fish->IsPainting());
  LiftAt(OnScreen(fish->Bounds().Center() + Vec2(fish->offset, 0)));
  // Taken off the table, it goes to the first free slot of the shelf.
  Put("PainterTable/Top/Fish", Vec2(30, -3));
  RunSeconds(1);
  ASSERT_TRUE(Named("FigureShelf/Items/Fish"));
  // The slot that the figure goes to lies 1.5 to the right of the shelf's own position.
  EXPECT_NEAR(At(Named("FigureShelf/Items/Fish")).x, At(Named<ActivityTaker>("FigureShelf")).x + 1.5f, 0.01f);
  fish->FinishColor();  // without a stroke: nothing changes
}

TEST_F(ColourLab, PaintingColorsSlowlyAndAChangeRestartsIt) {
  Put("FigureShelf/Items/Bunny", Place("PainterTable") + Vec2(0, 0.5f));
  const auto bunny = Named<PaintingFigureController>("PainterTable/Top/Bunny");
  const auto look = bunny->paintingProcess->targetSprite;
  bunny->SetColor(kBlue);  // no tween: only the next colour
  EXPECT_THAT(look->color, NearColor(kWhite));
  bunny->Colored(5);
  RunSeconds(2);
  // Two of the five seconds have passed. The figure is fully red 3.1 seconds later, so the change
  // uses the time that was left and does not begin another five.
  bunny->SetColor(kRed);
  RunSeconds(3.1);
  EXPECT_THAT(look->color, NearColor(kRed));
  bunny->SetColor(kBlue);
  bunny->Colored(5);
  RunSeconds(1);
  // Stops a change that is one second old, so the figure keeps a colour between red and blue,
  // which must not move afterwards.
  bunny->BreakColored();
  const Color stopped = look->color;
  RunSeconds(1);
  EXPECT_THAT(look->color, NearColor(stopped));
}

// --- The pickers

TEST_F(ColourLab, TheRingChoosesTheTexelUnderItsSelectorAtAnySize) {
  const auto ring = Named<ColorPickerCircle>("RingPicker");
  // Makes sure that the ring really is enlarged in this room, as at its plain size the test would
  // not notice a radius left unscaled.
  ASSERT_GT(ring->GetNode()->LocalScale().x, 1.5f);
  const Vec2 centre = ring->center->Position();
  const float radius = ring->radius * ring->GetNode()->WorldScale().x;
  // Dragging on the picker must not scroll the room, which is checked once the finger is lifted.
  const float x_before = Camera::Main()->GetNode()->Position().x;
  PressAt(OnScreen(centre + Vec2(radius, 0)));
  for (const float turn : {0.f, 0.25f, 0.5f, 0.75f}) {
    // Turns a fraction of the circle into a direction: 0 points right and 0.25 points up. The hue
    // chosen there has to be the same fraction.
    const Vec2 toward(std::cos(turn * 2 * kPi), std::sin(turn * 2 * kPi));
    MoveTo(OnScreen(centre + toward * radius * 0.3f));  // towards the middle: it stays on the ring
    const Vec2 selector = ring->Selector->Position();
    EXPECT_NEAR(glm::distance(selector, centre), radius, 0.01f);
    const Color chosen = ring->GetColor();
    EXPECT_THAT(chosen, NearColor(ring->TexelColor(*ring->TexelAt(selector)).WithAlpha(1)));
    const float hue = HSBColor::FromColor(chosen).h;
    // Hue runs in a circle, so the shorter way round is measured: 0.98 against a turn of 0 differs
    // by 0.02 and not by 0.98.
    EXPECT_NEAR(std::min(std::abs(hue - turn), 1 - std::abs(hue - turn)), 0, 0.04f) << turn;
  }
  LiftAt(OnScreen(centre + Vec2(radius, 0)));
  EXPECT_FALSE(ring->IsSelected());
  EXPECT_NEAR(Camera::Main()->GetNode()->Position().x, x_before, 0.001f);
  // The swatch shows the ring's colour after a frame has passed.
  RunFrames();
  EXPECT_THAT(Named<ColorSwatch>("RingPicker/Selected")->GetColor(), NearColor(ring->GetColor()));
}

TEST_F(ColourLab, ClearAndBlackTexelsAreNeverChosen) {
  const auto square = Named<ColorPickerSimple>("SquarePicker");
  // The middle of the ring is clear.
  const auto ring = Named<ColorPickerCircle>("RingPicker");
  EXPECT_LT(ring->TexelColor(*ring->TexelAt(ring->center->Position())).a, 1);
  // Only opaque black is ruled out; black texels with a lower alpha may be in the data.
  for (const Color& texel : square->Data) EXPECT_FALSE(texel.a == 1 && texel == kBlack);
  const Rect picture = square->PictureRect();
  // Drags from the middle to 0.2 inside the lower right corner, then compares the choice with the
  // texel where the selector came to rest.
  DragFinger(OnScreen(picture.Center()), OnScreen({picture.max.x - 0.2f, picture.min.y + 0.2f}));
  const Color chosen = square->GetColor();
  EXPECT_THAT(chosen, NearColor(square->TexelColor(*square->TexelAt(square->Selector->Position()))));
  HSBColor opposite = HSBColor::FromColor(chosen);
  // The opposite colour lies half a turn away. Adding 1 before the remainder keeps this positive:
  // hues 0.7 and 0.2 give -0.5 + 1, which is 0.5, and 0.2 and 0.7 give 1.5, which also leaves 0.5.
  EXPECT_NEAR(std::fmod(HSBColor::FromColor(square->OppositeColor()).h - opposite.h + 1, 1.f), 0.5f, 0.01f);
}

TEST_F(ColourLab, ASliderLetGoAnywhereLetsTheRoomMoveAgain) {
  // One start must be matched by one end, even though the finger is lifted far from the slider.
  int started = 0, ended = 0;
  ControlManager::startDrag.Add(Owner::RunLong(), [&] { ++started; });
  ControlManager::endDrag.Add(Owner::RunLong(), [&] { ++ended; });
  const auto slider = Named<Slider>("HueSlider/Spectrum");
  const Vec2 knob = slider->Knob->Position();
  PressAt(OnScreen(knob));
  MoveTo(OnScreen(knob + Vec2(1, 0)));
  MoveTo(OnScreen(knob + Vec2(1.5f, -3)));  // far below the slider
  LiftAt(OnScreen(knob + Vec2(1.5f, -3)));
  RunFrames(2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(slider->Pressed);
  // The knob follows the finger sideways by 1.5 and pays no heed to the 3 units down.
  EXPECT_NEAR(slider->Knob->Position().x, knob.x + 1.5f, 0.01f);
  const Color hue = World::Find<ColorPickerSlider>()->GetColor();
  EXPECT_THAT(hue, NearColor(HSBColor(slider->Value, 1, 1).ToColor()));
  // The palette runs from white to that hue.
  const auto palette = World::Find<StretchColors>();
  // Five sprites in four equal steps: the first is white, the third is halfway and the fifth is
  // the hue itself.
  for (int i = 0; i < 5; ++i)
    EXPECT_THAT(palette->sprites[i]->color, NearColor(kWhite + (hue - kWhite) * (i / 4.f))) << i;
  // And the room scrolls under a swipe again.
  const float x = Camera::Main()->GetNode()->Position().x;
  // A swipe of 4 units to the left must carry the view more than 1 to the right, which it could
  // not do if the slider still held the room.
  DragFinger(OnScreen({30, -3}), OnScreen({26, -3}));
  RunSeconds(1);
  EXPECT_GT(Camera::Main()->GetNode()->Position().x, x + 1);
}

TEST(HSBColor, ConvertsBothWays) {
  struct Case {
    Color rgb;
    HSBColor hsb;
  };
  // Hue is a fraction of a turn, so green is 1/3 and magenta 5/6. Black and grey have no hue and
  // are expected to give 0 for it; the half-clear black also shows that alpha passes through.
  for (const Case& c : {Case{{1, 0, 0, 1}, {0, 1, 1}}, Case{{0, 1, 0, 1}, {1 / 3.f, 1, 1}},
                        Case{{0, 0, 1, 1}, {2 / 3.f, 1, 1}}, Case{{0, 0, 0, 0.5f}, {0, 0, 0, 0.5f}},
                        Case{{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}}, Case{{1, 0, 1, 1}, {5 / 6.f, 1, 1}}}) {
    const HSBColor hsb = HSBColor::FromColor(c.rgb);
    EXPECT_NEAR(hsb.h, c.hsb.h, 1e-5f);
    EXPECT_NEAR(hsb.s, c.hsb.s, 1e-5f);
    EXPECT_NEAR(hsb.b, c.hsb.b, 1e-5f);
    EXPECT_EQ(hsb.a, c.hsb.a);
    // Converted back only when opaque, which leaves out the half-clear black.
    if (c.rgb.a == 1) EXPECT_THAT(hsb.ToColor(), NearColor(c.rgb));
  }
  // A hue of 1 closes the circle and is red again, but larger values are not wrapped: 1.2 gives
  // black and not the colour at 0.2. Callers have to keep hue between 0 and 1.
  EXPECT_THAT(HSBColor(1, 1, 1).ToColor(), NearColor(Color{1, 0, 0, 1}));
  EXPECT_THAT(HSBColor(1.2f, 1, 1).ToColor(), NearColor(Color{0, 0, 0, 1}));
}

// --- The spray easel

TEST_F(ColourLab, ADollHandedTheSprayGoesToTheEaselAndSpraysTheFigure) {
  Put("FigureShelf/Items/Bunny", Place("PainterTable") + Vec2(0, 0.5f));
  const auto look = Named<PaintingFigureController>("PainterTable/Top/Bunny")->paintingProcess->targetSprite;
  // Sets the tank directly, as this test needs its colour and not the mixing.
  World::Find<PaintingMachineController>()->SetColor(kBlue);
  const auto ann = AddDoll({26, -3});
  const auto bea = AddDoll({22, -3}, Character::Tess);
  ann->TakerComponent()->SetActivity(Named("SprayCan"));
  RunSeconds(0.5);
  const auto easel = Named<SprayDrawingPlaceController>("SprayEasel");
  EXPECT_EQ(ann->CurrentTaker(), easel->TakerComponent());
  EXPECT_TRUE(easel->HasPlayer());
  EXPECT_TRUE(World::Find<PaintingSprayController>()->IsSpraying());
  // Another doll with a spray stays where she is, and idles with it.
  const auto can = Named<PaintingSprayActivity>("SprayCan");
  // The copy shares the can's parent but is a separate item, so both dolls can hold a spray at the
  // same time.
  const Ref<Activity> second = MakeCopyAt(Ref<MovableActivity>(can), Vec3(20, 0, 0), can->GetNode()->Parent());
  bea->TakerComponent()->SetActivity(second);
  RunSeconds(0.2);
  EXPECT_NE(bea->CurrentTaker(), easel->TakerComponent());
  EXPECT_TRUE(bea->TakerComponent()->TryToFindActivity(ActivityType::PAINTING_SPRAY));
  bea->BreakAllActivitiesWithoutTyped();
  // Removes the copy before the long wait, leaving the room with its one can.
  second->GetNode()->Destroy();
  // She sprays for five seconds and the figure turns blue, even once the can is taken from her; then she goes.
  RunSeconds(1);
  // Taken away while the figure is still changing: the spraying stops at once, but she keeps her
  // place at the easel.
  ann->BreakAllActivitiesWithoutTyped();
  EXPECT_FALSE(World::Find<PaintingSprayController>()->IsSpraying());
  EXPECT_TRUE(easel->HasPlayer());
  RunSeconds(1);
  // The figure's red goes from 1 for white to 63 / 255, about 0.25, for this blue. A value between
  // these limits shows that the change is still under way without the can.
  EXPECT_GT(look->color.r, 0.3f);
  EXPECT_LT(look->color.r, 0.95f);
  // Brings the total to 5.7 seconds since she was given the spray, past the end of the five.
  RunSeconds(3);
  EXPECT_THAT(look->color, NearColor(kBlue));
  EXPECT_FALSE(easel->HasPlayer());
  EXPECT_FALSE(ann->IsOnTaker());
  EXPECT_FALSE(ann->TakerComponent()->IsHasActivities());
  // Freed from the easel, she has up to eight seconds to walk off by herself.
  EXPECT_TRUE(RunUntil([&] { return ann->MovementController()->isMoving; }, 8));
  for (const auto& doll : {ann, bea}) doll->KillAllMovements();
  EXPECT_TRUE(LocationSounds::Loops().empty());
}

// Her wish fills the bar for ten seconds and pays; taken away before, she is paid nothing.
TEST_F(ColourLab, TheSprayEaselMeetsAWishForItOnlyWhenSheStays) {
  const auto easel = Named<SprayDrawingPlaceController>("SprayEasel");
  for (const bool stays : {true, false}) {
    SCOPED_TRACE(stays ? "stays" : "taken away");
    const auto doll = AddDoll({26, -3});
    doll->WishesController()->SetWishedTaker(easel->TakerComponent());
    // Read anew in each run, because the payment from the first is still there in the second.
    const int before = Diamonds();
    const Ref<MovableActivity> can = Named("SprayCan");
    ASSERT_TRUE(doll->TakerComponent()->IsCanUsed(can->GetNode()));  // as a drop asks
    doll->TakerComponent()->SetActivity(can);
    // Longer than the five seconds of a game without a wish, so finding her here shows that the
    // bar's ten apply.
    RunSeconds(5.5);
    EXPECT_TRUE(easel->HasPlayer()) << "a wished game lasts as long as its bar";
    if (!stays) {
      // Ends her states and takes her off the easel halfway through the bar, so no payment may
      // follow later.
      doll->KillAllStates();
      doll->BreakTakers();
      RunSeconds(0.5);
      EXPECT_FALSE(easel->HasPlayer());
    }
    // Eleven seconds or more since the start, past the end of the bar: the doll who stayed has
    // been paid 5, the other nothing.
    RunSeconds(5.5);
    EXPECT_EQ(Diamonds(), before + (stays ? 5 : 0));
    EXPECT_FALSE(easel->HasPlayer());
    RunSeconds(4);
    doll->KillAllMovements();
    // Removes the doll, so the second run begins with an easel and a room free of her.
    doll->GetNode()->Destroy();
    RunFrames();
  }
  EXPECT_TRUE(LocationSounds::Loops().empty());
}

}  // namespace
}  // namespace Location::DrawClub
