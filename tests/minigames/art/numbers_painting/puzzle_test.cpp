// A picture cooked from a small layer file and its sheet, then painted as the painters and boosters do.
#include "minigames/art/numbers_painting/puzzle.h"

#include <fmt/format.h>

#include "cook/puzzles/puzzle_builder.h"
#include "engine/formats/files.h"
#include "engine/physics/physics.h"
#include "engine/platform/folders.h"
#include "engine/platform/settings.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/render/text/world_text.h"
#include "minigames/art/numbers_painting/boosters.h"
#include "minigames/art/numbers_painting/game.h"
#include "support/support.h"

namespace Game::DrawClub::NumbersPainting::Scripts {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Sky across the top with the sun over it, and two hills of one green, drawn on a 1024 pixel canvas.
constexpr std::string_view kSheet = R"(<svg outline="16">
  <path id="Contour" d="M0 0 H1024 V1024 H0 Z" fill="none" stroke="ink" stroke-width="6"/>
  <rect id="sky" width="1024" height="400" fill="white"/>
  <circle id="sun" cx="800" cy="200" r="100" fill="white"/>
  <ellipse id="hill_a" cx="250" cy="700" rx="240" ry="150" fill="white"/>
  <ellipse id="hill_b" cx="760" cy="760" rx="240" ry="150" fill="white"/>
  <rect id="highlight" width="40" height="40" fill="sun"/>
</svg>)";

// The name serves both the layer and its first shape. Further shapes are put straight after that
// one inside the array, so their text has to begin with a comma. Doubled braces are how fmt writes
// a single one.
std::string Layer(std::string_view name, std::string_view color, std::string_view shapes = "") {
  return fmt::format(R"({{"name": "{0}", "text_size": 60, "text_left": 100, "text_top": 100,
    "sub_layers": [{{"name": "{0}", "color": "{1}", "sub_layer_left": 0, "sub_layer_top": 0}}{2}]}})",
                     name, color, shapes);
}

// Layers are joined in the order given, and the tests rely on it: a colour gets its number where
// it first appears.
std::string LayerFile(const std::vector<std::string>& layers) {
  std::string joined;
  for (const std::string& layer : layers) joined += (joined.empty() ? "" : ",") + layer;
  return fmt::format(R"({{"contour": {{"name": "Contour", "left": 0, "top": 0}}, "layers": [{}]}})", joined);
}

// Cook must come before Picture: it writes a sheet and a layer file, runs the real cook program on
// them, and leaves the content that Picture mounts.
class PuzzleTest : public ::testing::Test {
 protected:
  // True when the program ends with status 0. What it printed is kept in _output, for the message
  // of a failed cook and for the tests that expect a refusal.
  bool Cook(const std::string& layers, std::string_view sheet = kSheet) {
    // The sheet and the layer file share one base name, which is also the name of the cooked
    // template.
    WriteFile(TestFolder() / "source/p/Puzzle_7.svg", sheet);
    WriteFile(TestFolder() / "source/p/Puzzle_7.layers.json", layers);
    // Paths are in quotes because a folder may have spaces in its name. Errors go to the same file
    // as ordinary output, so that one read gets both.
    const std::string command = fmt::format(
        "'{0}/clubtown-cook' --content '{1}/source' --out '{1}/out' --cache '{1}/cooked' >'{1}/output' 2>&1",
        engine::ProgramFolder().string(), TestFolder().string());
    const int status = std::system(command.c_str());
    _output = ReadFile(TestFolder() / "output").value_or("");
    return status == 0;
  }

  Ref<Puzzle> Picture() {
    engine::Catalog::Mount(TestFolder() / "out");
    const Ref<Puzzle> original = FindTemplate<Puzzle>("Puzzle_7");
    // The tests paint a copy, so the template itself keeps its white parts; null means that the
    // cooked content has no such template.
    return original ? MakeCopy(original) : nullptr;
  }

  // Looks a part up by the name of its layer and gives null when there is none; the tests ask for
  // layers they have just cooked.
  static Ref<PuzzlePart> PartNamed(const Ref<Puzzle>& puzzle, std::string_view name) {
    for (const Ref<PuzzlePart>& part : puzzle->PuzzleParts) {
      if (part->GetNode()->Name() == name) return part;
    }
    return nullptr;
  }

  std::string _output;
};

TEST_F(PuzzleTest, PartsAreNumberedByTheirColoursAndHitWhereTheirShapesAre) {
  ASSERT_TRUE(Cook(LayerFile({Layer("sky", "#88ccff"), Layer("sun", "#fc0"),
                              Layer("hill_a", "#44aa44", R"(, {"name": "gone", "color": "#44aa44", "sub_layer_left": 0,
                                    "sub_layer_top": 0})"),
                              Layer("hill_b", "#44AA44")})))
      << _output;
  const Ref<Puzzle> puzzle = Picture();
  ASSERT_TRUE(puzzle);
  RunFrames(1);
  ASSERT_EQ(puzzle->PuzzleParts.size(), 4u);
  // Four parts but three numbers, since the two hills share a green. Their colour is written once
  // in small and once in capital letters, which makes no difference.
  EXPECT_EQ(puzzle->GetNumbersCount(), 3);
  // Numbers are counted from 0 in the code, so 2 is the third colour, the green of both hills.
  EXPECT_EQ(puzzle->GetPuzzlePartsNumber(2), 2);
  EXPECT_THAT(puzzle->GetColors(2), ElementsAre(Color::Hex(0x44aa44)));
  EXPECT_EQ(PartNamed(puzzle, "hill_a")->SublayerParts().size(), 1u);  // the shape the sheet does not draw is left out
  // The label shows what the player counts, one more than the index.
  EXPECT_EQ(PartNamed(puzzle, "hill_b")->GetNode()->FindBelow<engine::WorldText>()->text, "3");

  // The canvas is centred on the template's origin: the sun's middle is 2.88 right of it and 3.12 up.
  std::vector<std::string> hit;
  for (const Ref<Collider>& collider : Physics::AtPoint({2.88f, 3.12f})) {
    hit.push_back(collider->GetNode()->Name());
  }
  // The sun lies over the sky, and a point in it hits both, in no fixed order.
  EXPECT_THAT(hit, ::testing::UnorderedElementsAre("sun", "sky"));
  // At 100 pixels a unit this is pixel (512, 612): below the sky, which ends at 400, and between
  // the hills, which end at x = 490 and begin at x = 520. A collider as wide as the canvas would
  // be hit here.
  EXPECT_TRUE(Physics::AtPoint({0, -1}).empty());
}

TEST_F(PuzzleTest, ColouringRaisesPartThenNumberThenCompletionAndTheChosenNumberIsOutlined) {
  ASSERT_TRUE(Cook(LayerFile({Layer("sky", "#88ccff"), Layer("hill_a", "#4a4"), Layer("hill_b", "#4a4")}))) << _output;
  const Ref<Puzzle> puzzle = Picture();
  ASSERT_TRUE(puzzle);
  RunFrames(1);
  std::vector<std::string> heard;
  const Ref<Node> listener = Node::Create("Listener");
  // All three handlers write to one list, so the order among the different events can be checked
  // as well.
  puzzle->OnPuzzlePartColored.Add(listener, [&](int id) { heard.push_back(fmt::format("part {}", id)); });
  puzzle->OnNumberColored.Add(listener, [&](int id) { heard.push_back(fmt::format("number {}", id)); });
  puzzle->OnCompleted.Add(listener, [&] { heard.push_back("complete"); });

  const Ref<PuzzlePart> hill_a = PartNamed(puzzle, "hill_a"), sky = PartNamed(puzzle, "sky");
  // Chooses the second number, the green of both hills.
  puzzle->ChangeColouringPart(1);
  const Ref<SublayerPart> shape = hill_a->SublayerParts().front();
  EXPECT_TRUE(shape->IsOutlineModeEnabled());
  // While a part is only outlined, its filled sprite is switched off.
  EXPECT_FALSE(shape->Get<Sprite>()->IsEnabled());
  EXPECT_FALSE(sky->SublayerParts().front()->IsOutlineModeEnabled());

  puzzle->ForceColorCurrentNumber();
  // The id in a part's event is its number, so two hills give "part 1" twice. The number follows
  // once, after its last part, and there is no completion because the sky is still white.
  EXPECT_THAT(heard, ElementsAre("part 1", "part 1", "number 1"));
  EXPECT_TRUE(shape->Get<Sprite>()->IsEnabled());
  // The short form #4a4 doubles each digit and is the same green as #44aa44.
  EXPECT_EQ(shape->Get<Sprite>()->color, Color::Hex(0x44aa44));
  // A coloured shape can no longer be hit, and the label of its part goes too.
  EXPECT_FALSE(shape->Get<PolygonCollider>()->IsEnabled());
  EXPECT_FALSE(hill_a->GetNode()->FindBelow<engine::WorldText>()->IsEnabled());
  // With no region of this number left there is no label to point to, so the result is empty.
  EXPECT_FALSE(puzzle->GetCurrentNumberTextPosition());

  heard.clear();
  hill_a->Paint();  // already coloured: nothing
  puzzle->ChangeColouringPart(0);
  EXPECT_FALSE(shape->IsOutlineModeEnabled());  // a coloured part keeps its look
  // Painting one shape is enough to colour its part, here the last one, so all three events come
  // from this one call.
  sky->SublayerParts().front()->Paint();
  EXPECT_THAT(heard, ElementsAre("part 0", "number 0", "complete"));

  // The replay takes the colours back to white and lays them on again; the parts stay coloured.
  hill_a->PaintPart(true);
  EXPECT_EQ(shape->Get<Sprite>()->color, kWhite);
  EXPECT_TRUE(hill_a->IsColoured());
}

TEST_F(PuzzleTest, TheLampAndTheBucketWantAChosenNumberWithARegionLeftAndTheBrushWaitsForTheBomb) {
  ASSERT_TRUE(Cook(LayerFile({Layer("sky", "#88ccff"), Layer("hill_a", "#4a4"), Layer("hill_b", "#4a4")}))) << _output;
  const Ref<Puzzle> puzzle = Picture();
  ASSERT_TRUE(puzzle);
  const Ref<Game> game = Node::Create("Game")->Add<Game>();
  game->Initialize(puzzle, 7);
  // The three conditions share this flag, so a change made here later shows in what they answer.
  BoosterUsageFlag flag;
  const LampUsageCondition lamp(flag, *game, puzzle);
  const BucketUsageCondition bucket(flag, *game, puzzle);
  const BrushUsageCondition brush(flag);
  // Nothing is chosen yet. The lamp and the bucket need a number to work on; the brush is given
  // neither the game nor the picture and does not ask for one.
  EXPECT_FALSE(lamp.IsCanBeUsed());
  EXPECT_FALSE(bucket.IsCanBeUsed());
  EXPECT_TRUE(brush.IsCanBeUsed());
  game->ChangeNumber(1);
  EXPECT_TRUE(lamp.IsCanBeUsed());
  EXPECT_TRUE(bucket.IsCanBeUsed());
  flag.IsCanBeUsed = false;  // the bomb at work
  EXPECT_FALSE(bucket.IsCanBeUsed());
  EXPECT_FALSE(brush.IsCanBeUsed());
  // Put back, so that the refusals below come from the finished number and not from the flag.
  flag.IsCanBeUsed = true;
  puzzle->ForceColorCurrentNumber();
  // Nothing of number 2 is left: they would charge for nothing, or fly to no place.
  EXPECT_FALSE(lamp.IsCanBeUsed());
  EXPECT_FALSE(bucket.IsCanBeUsed());
  // The brush also needs one in stock, and it is refused once the stored count is 0.
  Settings::SetInt("NumbersPainting_Booster_Count_Brush", 0);
  EXPECT_FALSE(brush.IsCanBeUsed());
}

TEST_F(PuzzleTest, APartColouredBeforeItsFirstFrameKeepsItsNumberHidden) {
  ASSERT_TRUE(Cook(LayerFile({Layer("sky", "#88ccff"), Layer("sun", "#fc0")}))) << _output;
  const Ref<Puzzle> puzzle = Picture();
  ASSERT_TRUE(puzzle);
  // Must come before any frame runs: the first frame sets up the labels, and it must not bring
  // back the one hidden here.
  PartNamed(puzzle, "sun")->PaintWithoutNotify();
  RunFrames(2);
  EXPECT_FALSE(PartNamed(puzzle, "sun")->GetNode()->FindBelow<engine::WorldText>()->IsEnabled());
  // The sky is not coloured, so its label shows that the frames did set the numbers up.
  EXPECT_TRUE(PartNamed(puzzle, "sky")->GetNode()->FindBelow<engine::WorldText>()->IsEnabled());
}

TEST_F(PuzzleTest, ANumberKeepsItsSizeInTheFullViewAndShrinksToASixthOfACloseView) {
  ASSERT_TRUE(Cook(LayerFile({Layer("sky", "#88ccff"), Layer("sun", "#fc0")}))) << _output;
  const Ref<Puzzle> puzzle = Picture();
  ASSERT_TRUE(puzzle);
  puzzle->GetNode()->SetLocalScale(2);
  RunFrames(1);
  const Ref<engine::WorldText> label = PartNamed(puzzle, "sun")->GetNode()->FindBelow<engine::WorldText>();
  // The text size given in the layer file, still unchanged.
  EXPECT_FLOAT_EQ(label->size, 60);
  // By the rule worked out below, half-height 7 gives a view of 1400 canvas units, a sixth of
  // which is about 233, or 117 before the scale of 2. That is more than 60, so the label keeps its
  // own size.
  puzzle->KeepLabelsReadable(7);
  EXPECT_FLOAT_EQ(label->size, 60);
  // Half-height 0.3: a view 60 canvas units high, a sixth of it 10, which is 5 before the picture's scale of 2.
  puzzle->KeepLabelsReadable(0.3f);
  EXPECT_FLOAT_EQ(label->size, 5);
  EXPECT_FLOAT_EQ(PartNamed(puzzle, "sky")->GetNode()->FindBelow<engine::WorldText>()->size, 5);
  // The size is worked out from the label's original 60 and not from the shrunken 5, so it comes
  // back in full.
  puzzle->KeepLabelsReadable(7);
  EXPECT_FLOAT_EQ(label->size, 60);
}

TEST_F(PuzzleTest, TwoLayersOfOneNameAreRefusedNamingTheFile) {
  EXPECT_FALSE(Cook(LayerFile({Layer("sky", "#88ccff"), Layer("sky", "#fc0")})));
  // The message must name the file as well as the fault, so that whoever drew the picture can find
  // it.
  EXPECT_THAT(_output, ::testing::AllOf(HasSubstr("p/Puzzle_7.layers.json"), HasSubstr("two layers are named sky")));
}

TEST_F(PuzzleTest, ASheetThatDrawsTwoPicturesOfOneNameIsRefusedNamingTheSheet) {
  std::string sheet(kSheet);
  // Renames the sun's circle to sky in a copy of the sheet; 8 is the length of the text replaced.
  // The layer file stays correct, so the refusal can come from the sheet alone.
  sheet.replace(sheet.find("id=\"sun\""), 8, "id=\"sky\"");
  EXPECT_FALSE(Cook(LayerFile({Layer("sky", "#88ccff")}), sheet));
  EXPECT_THAT(_output, ::testing::AllOf(HasSubstr("p/Puzzle_7.svg"), HasSubstr("two pictures named sky")));
}

TEST(PuzzleColours, NearlyEqualSingleColoursMergeIntoTheMoreFrequentOne) {
  using cook::DeParser;
  const Color a = DeParser::ParseHtmlColor("#808080");
  // Four digits are red, green, blue and alpha, each doubled: 8 becomes 88, which is 136, and 0
  // stays 0.
  EXPECT_EQ(DeParser::ParseHtmlColor("#8080"), (Color{136 / 255.f, 0, 136 / 255.f, 0}));
  // Text that is no colour gives the clear one and does not stop the parser.
  EXPECT_EQ(DeParser::ParseHtmlColor("oops"), kClear);
  EXPECT_EQ(DeParser::ParseHtmlColor("white"), kWhite);

  // Builds a file with two layers of the grey and a third that lies the given difference away in
  // each channel, parses it and returns the parser. The third layer has index 2, and extra layers
  // follow from 3.
  const auto merged = [&](float difference, std::vector<std::string_view> extra) {
    DeParser parser;
    parser.isNeedColorConcatenation = true;
    const Color near{a.r + difference, a.g + difference, a.b + difference, 1};
    // Rounded and not cut off, because 138 / 255 * 255 may come out just under 138 and would lose
    // a step.
    const std::string near_text = fmt::format("#{:02x}{:02x}{:02x}", int(std::lround(near.r * 255)),
                                              int(std::lround(near.g * 255)), int(std::lround(near.b * 255)));
    std::vector<std::string> layers = {Layer("a1", "#808080"), Layer("a2", "#808080"), Layer("b", near_text)};
    for (const std::string_view layer : extra) layers.emplace_back(layer);
    parser.DeParsing(Data::FromJson(LayerFile(layers)));
    return parser;
  };
  // 10 steps of 255 apart is a mean difference of 0.039: merged. 13 steps is 0.051: kept.
  EXPECT_EQ(merged(10 / 255.f, {}).layerColors[2].colors.front(), a);
  EXPECT_NE(merged(13 / 255.f, {}).layerColors[2].colors.front(), a);
  // A layer of two colours keeps both.
  const DeParser mixed = merged(10 / 255.f, {Layer("two", "#848484", R"(, {"name": "x", "color": "#808080",
      "sub_layer_left": 0, "sub_layer_top": 0})")});
  EXPECT_EQ(mixed.layerColors[3].colors.size(), 2u);
  // The first of the two is only 4 steps from the grey, well within the limit, and still keeps its
  // own value.
  EXPECT_NE(mixed.layerColors[3].colors.front(), a);
  // The mean over red, green and blue: 0.3 / 3 = 0.1. The alphas differ by a whole 1 and are left
  // out.
  EXPECT_FLOAT_EQ(DeParser::SimilarColorsRate({0, 0, 0, 0}, {0.3f, 0, 0, 1}), 0.1f);
}

}  // namespace
}  // namespace Game::DrawClub::NumbersPainting::Scripts
