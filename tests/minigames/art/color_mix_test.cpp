/*
 * Checks how a mixed paint is scored against a sample, how the brush blends and leaves dabs, and
 * whether the stored paint sets can be solved. Dipping sets a colour through the static
 * ColorsItem::setColorVariant, which reaches both the brush and the mixer. Blending then moves the
 * brush's colour towards the mix, step by step, between StartBlending and FinishBlending.
 * Similarity turns the result into a percentage, from which the payment and the spoken praise
 * follow.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "minigames/art/color_mix/color_mixer.h"
#include "minigames/art/color_mix/color_variants.h"
#include "minigames/art/color_mix/game_flow.h"
#include "minigames/art/color_mix/painting.h"
#include "support/support.h"

namespace ColorMix {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Against a grey of 0.5, a channel off by a sixteenth scores 93.75, and so on: sums that floats hold exactly.
TEST(ColorMixResult, FollowsTheChannelScores) {
  // A channel scores 100 less a hundred times its distance from the sample: 0.875 is 0.375 away
  // from grey and scores 62.5. With two good channels and none below 10 the result is the mean,
  // cut down to a whole number. Otherwise the third argument is returned as it is.
  constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
  constexpr int kPoor = 7;  // what the dice gave
  struct Case {
    Color mix;
    int percent;
  };
  // Some channels lie outside 0 to 1 on purpose, as grey is at most 0.5 away from any colour
  // within that range and no score could fall below 50.
  const Case cases[] = {
      {kWhite, 0},                              // never blended, however near the sample
      {kGrey, 100},                             // a perfect match
      {{0.5625f, -0.125f, 0.875f, 1}, 64},      // 93.75, 37.5, 62.5: two good channels, (int)193.75 / 3
      {{0.375f, 0.75f, 0.125f, 1}, 75},         // 87.5, 75, 62.5
      {{0.5625f, -0.125f, 1.0625f, 1}, kPoor},  // 93.75, 37.5, 43.75: one good channel
      {{0.5f, 0.5f, 1.4375f, 1}, kPoor},        // 100, 100, 6.25: one channel below 10
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::array{each.mix.r, each.mix.g, each.mix.b}));
    EXPECT_EQ(ColorMixer::Similarity(each.mix, kGrey, kPoor), each.percent);
  }
  // White stands for a brush that has not blended, and that rule goes before the one for a perfect
  // match.
  EXPECT_EQ(ColorMixer::Similarity(kWhite, kWhite, kPoor), 0) << "even when the sample is white";
}

TEST(ColorMixResult, PaysItsShareOfThirtyRoundedDownAndPraisesHalvesAndNineTenthsToo) {
  LoadTestScene("- {node: Game, ColorMixer: {}, ResultCheckerController: {colorMixer: .}}");
  const Ref<ResultCheckerController> checker = World::Find<ResultCheckerController>();
  // 65 percent of 30 is 19.5, paid as 19. Three percent is 0.9 and pays nothing.
  EXPECT_EQ(checker->GetResultInCrystalls(65), 19);
  EXPECT_EQ(checker->GetResultInCrystalls(100), 30);
  EXPECT_EQ(checker->GetResultInCrystalls(3), 0);
  EXPECT_EQ(checker->GetResultInPercent(), 0) << "a brush that never painted";

  // Both sides of each boundary are listed: praise begins at 1 percent and changes at 50 and at
  // 90.
  const std::pair<int, std::string_view> lines[] = {{0, ""},
                                                    {1, "zumclub_65"},
                                                    {49, "zumclub_65"},
                                                    {50, "zumclub_66"},
                                                    {89, "zumclub_66"},
                                                    {90, "zumclub_67"},
                                                    {100, "zumclub_67"}};
  for (const auto& [percent, line] : lines) EXPECT_EQ(CompleteIndicatorController::VoiceFor(percent), line) << percent;
  // The second argument is the value at 100 percent and the third the value at 0, so the full mark
  // comes before the empty one.
  EXPECT_FLOAT_EQ(CompleteIndicatorController::GetValue(0, 470, 44), 44);
  EXPECT_FLOAT_EQ(CompleteIndicatorController::GetValue(100, 218, -200), 218);
}

// A brush in hand over nothing, the mixer, and the dabs' parent.
constexpr char kBench[] = R"(
- node: Brush
  tag: Player
  CircleCollider: {radius: 0.2, trigger: true}
  BrushMover: {}
  BrushColorController: {brushMover: ., brushColorImage: ./Bristles, paintingPoint: ./Tip}
  children: [{node: Bristles, Image: {}}, {node: Tip, at: [0.3, -1]}]
- {node: Game, ColorMixer: {brush: /Brush}}
- {node: Lines, layer: Paper}
)";

// Alpha is not compared. The tolerance takes up the rounding of many small blending steps.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
}

void Paint(ColorMixer& mixer, float seconds) {
  mixer.StartBlending();
  // The step count is rounded, because a quotient that falls just under a whole number would
  // otherwise lose a step and leave the blend slightly short.
  for (int step = 0; step < std::lround(seconds / kPhysicsStep); ++step) mixer.Blending(kPhysicsStep);
  mixer.FinishBlending();
}

TEST(ColorMixBrush, MixesEachDipWithTheColourReachedAndGetsThereInTwoSecondsOfPainting) {
  LoadTestScene(kBench);
  ColorMixer& mixer = *World::Find<ColorMixer>();
  const Ref<BrushColorController> brush = World::Find<BrushColorController>();

  ColorsItem::setColorVariant(kRed);
  ExpectColor(brush->GetColor(), kRed);
  // Longer than the two seconds that a blend takes, so the brush has surely arrived and the next
  // dip starts from pure red.
  Paint(mixer, 2.5f);
  ExpectColor(mixer.GetColorMix(), kRed);  // the first dip mixes with itself

  ColorsItem::setColorVariant(kBlue);
  ExpectColor(brush->GetColor(), kBlue);
  const Color mix = ColorMixer::GetAverageColor(kRed, kBlue);
  // 0.7071 is the square root of a half, so the average is brighter than the 0.5 that a plain mean
  // of the channels would give.
  ExpectColor(mix, {0.70710677f, 0, 0.70710677f, 1});
  // One second of the two brings the brush halfway from blue to the mix, to about (0.35, 0, 0.85).
  Paint(mixer, 1);
  ExpectColor(brush->GetColor(), kBlue + (mix - kBlue) * 0.5f);

  // Blue again mixes with the colour reached, not with the blue dipped before.
  ColorsItem::setColorVariant(kBlue);
  Paint(mixer, 2);
  ExpectColor(mixer.GetColorMix(), ColorMixer::GetAverageColor(kBlue + (mix - kBlue) * 0.5f, kBlue));
  EXPECT_EQ(mixer.GetColorMix(), mixer.GetColorResult()) << "exactly the mix once there";
}

TEST(ColorMixBrush, LeavesDabsEachAboveTheLastAndAsksForABakeFromTheHundredth) {
  LoadTestScene(kBench);
  // Process leaves a dab only while the brush is in motion, as the last stroke of this test shows.
  // Without this line no dab would appear and the bake would not be asked for.
  World::Find<BrushMover>()->InMove = true;
  const Ref<Node> lines = World::FindNode("Lines");
  Paints paints;
  paints.Init(lines, World::Find<BrushColorController>());
  paints.SetColor(kRed);
  int bakes = 0;
  const auto stroke = [&](int dabs) {
    paints.StartProcess();
    for (int dab = 0; dab < dabs; ++dab) paints.Process();
    paints.FinishProcess({lines, [&] { ++bakes; }});
  };

  stroke(99);
  EXPECT_EQ(bakes, 0);
  // The count runs on from one stroke to the next: 99 dabs ask for nothing, and this one makes the
  // hundred. The bake is asked for when the stroke finishes, and the counter returns to 0.
  stroke(1);
  EXPECT_EQ(bakes, 1);
  EXPECT_EQ(paints.Counter(), 0);

  const std::vector<Ref<Node>> holders = lines->Children();
  ASSERT_EQ(holders.size(), 1u);
  int order = 0;
  for (const Ref<Node>& dab : holders[0]->Children()) {
    const Ref<Sprite> sprite = dab->Get<Sprite>();
    // std::exchange hands back the previous dab's order while storing this one's. A hundred rising
    // whole numbers that start above 0 and end at 100 can only be 1 to 100, without gaps or
    // repeats.
    EXPECT_GT(sprite->order, std::exchange(order, sprite->order));
    EXPECT_EQ(sprite->color, kRed);
    EXPECT_EQ(dab->GetLayer(), Layer("Paper"));
    // The brush stands at the origin, so a dab at x = 0.3 was placed at the Tip and not at the
    // brush's own position.
    EXPECT_NEAR(dab->Position().x, 0.3f, 1e-5f);
  }
  EXPECT_EQ(order, 100);

  // Let go, the brush paints nothing.
  World::Find<BrushMover>()->InMove = false;
  stroke(5);
  EXPECT_EQ(holders[0]->ChildCount(), 100);
}

TEST(ColorMixBrush, APaintersBlendMeetsHalfwayInHueSaturationAndValue) {
  // Black has no hue, so halfway to blue is a hue of a third: a dark green.
  ExpectColor(SubtractiveColorBlend::BlendColors(kBlack, kBlue), {0.25f, 0.5f, 0.25f, 1});
  EXPECT_EQ(SubtractiveColorBlend::CompareColors(kRed, kRed), 100);
  EXPECT_EQ(SubtractiveColorBlend::CompareColors(kRed, {0.2f, 0, 0, 1}), 100) << "value is not compared";
  // The figures fit a mean of a hue score and a saturation score. Red and blue get 33.3 and 100,
  // which gives 66.7 and rounds to 67. The pink below gets 100 and 25, which gives 62.5.
  EXPECT_EQ(SubtractiveColorBlend::CompareColors(kRed, kBlue), 67);
  EXPECT_EQ(SubtractiveColorBlend::CompareColors(kRed, {1, 0.75f, 0.75f, 1}), 62) << "62.5, to the even one";
}

TEST(ColorMixSets, EachHasAPaintForEveryBottleAndTwoThatMakeItsSample) {
  const std::vector<Asset<ColorVariantData>> sets = Catalog::LoadFolder<ColorVariantData>("ColorsVariantsData");
  EXPECT_GE(sets.size(), 10u);
  for (const Asset<ColorVariantData>& set : sets) {
    SCOPED_TRACE(set->AssetName());
    EXPECT_TRUE(set->Image());
    const std::vector<Color>& paints = set->VariantColors();
    EXPECT_GE(paints.size(), 5u);
    // A white sample could not be matched, since Similarity gives 0 for a white mix whatever the
    // sample is.
    EXPECT_NE(set->Target(), kWhite);
    bool made = false;
    for (size_t i = 0; i < paints.size(); ++i) {
      for (size_t j = i + 1; j < paints.size(); ++j) {
        // The 0 is what a poor mix returns, so a pair can reach 100 only by its own scores.
        // Starting j at i + 1 leaves out a paint mixed with itself.
        made |= ColorMixer::Similarity(ColorMixer::GetAverageColor(paints[i], paints[j]), set->Target(), 0) == 100;
      }
    }
    EXPECT_TRUE(made) << "no two paints make the sample wholly";
  }
}

TEST(ColorMixSets, GiveTheBottlesAShuffleOfOneSetAndTheSampleItsColour) {
  LoadTestScene(R"(
- {node: Sample, Sprite: {}}
- {node: Swatch, Sprite: {}}
- {node: Jars, children: [{node: Jar<i>, Image: {}, ColorsItem: {}, repeat: 5}]}
- {node: Game, ColorVariantsGenerator: {imageComparedItem: /Sample, colorsComparedItem: /Swatch, paitBottlesList: /Jars/*}}
)");
  const Ref<ColorVariantsGenerator> generator = World::Find<ColorVariantsGenerator>();
  std::set<std::string> orders;
  for (int round = 0; round < 12; ++round) {
    generator->Regenerate();
    const Color target = World::FindNode("Swatch")->Get<Sprite>()->color;
    const auto set = std::ranges::find_if(
        generator->VariantsDatas(), [&](const Asset<ColorVariantData>& data) { return data->Target() == target; });
    // Must stop the test here, because the lines below dereference `set`. The sample's colour is
    // what tells which set was drawn.
    ASSERT_NE(set, generator->VariantsDatas().end());
    EXPECT_EQ(World::FindNode("Sample")->Get<Sprite>()->picture, (*set)->Image());
    std::vector<Color> shown;
    std::string order;
    for (const Ref<ColorsItem>& jar : World::FindAll<ColorsItem>()) {
      shown.push_back(jar->GetColor());
      // Appends the paint's place in its set, so a round reads like 30214, one digit for each of
      // the five jars.
      order +=
          std::to_string(std::ranges::find((*set)->VariantColors(), jar->GetColor()) - (*set)->VariantColors().begin());
    }
    // Fails as well when the set holds more or fewer paints than there are jars, since ranges of
    // different length are no permutation of each other.
    EXPECT_TRUE(std::ranges::is_permutation(shown, (*set)->VariantColors(), [](Color a, Color b) { return a == b; }));
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 3u) << "the paints come in a different order from time to time";
}

}  // namespace
}  // namespace ColorMix
