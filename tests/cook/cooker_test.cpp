// Runs the real cooker on small content folders, and loads what it makes.
#include <fmt/format.h>

#include "engine/formats/files.h"
#include "engine/physics/collider.h"
#include "engine/platform/folders.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "support/support.h"

namespace {

using ::testing::HasSubstr;

// Put writes sources into the test's own folder, Cook runs the real program on them as a separate
// process, and Load reads what it made. Output and cache outlive a call of Cook, so a second one
// in the same test builds on the first.
class CookerTest : public ::testing::Test {
 protected:
  void Put(const std::string& file, std::string_view text) { WriteFile(TestFolder() / "source" / file, text); }

  // Whether it succeeded; what it printed is in _output.
  bool Cook() {
    // What is printed and what is reported as an error go into one file, as the tests look for
    // both in _output. With --verbose the program names what it cooks, which some tests compare
    // exactly.
    const std::string command = fmt::format(
        "'{0}/clubtown-cook' --verbose --content '{1}/source' --out '{1}/out' "
        "--cache '{1}/cooked' >'{1}/output' 2>&1",
        ProgramFolder().string(), TestFolder().string());
    const int status = std::system(command.c_str());
    _output = ReadFile(TestFolder() / "output").value_or("");
    return status == 0;
  }

  Asset<Picture> Load(std::string_view name) {
    // Mounted at each load, since the test may have cooked again since the last one.
    engine::Catalog::Mount(TestFolder() / "out");
    return engine::Catalog::Load<Picture>(name);
  }

  static Pixel Middle(const Picture& picture) {
    return Pixel::From(picture.AsTexture()->At(picture.AsTexture()->Size() / 2));
  }

  std::string _output;
};

TEST_F(CookerTest, APictureKeepsItsSizeAndPivotWhateverItsInkAndDensity) {
  Put("t/card.svg", R"(<svg viewBox="0 0 200 100" pivot="bottom" border="20" density="2">
    <rect x="20" y="10" width="100" height="60" fill="pink"/></svg>)");
  Put("t/sheet.svg", R"(<svg><rect id="post" x="-500" y="-900" width="20" height="900" fill="#fff"/></svg>)");
  ASSERT_TRUE(Cook()) << _output;

  const Asset<Picture> card = Load("t/card"), post = Load("t/post");
  // A hundred units of the drawing make one of the world: 200 by 100 becomes 2 by 1, and the pivot
  // at the bottom puts x from -1 to 1 and y from 0 to 1.
  EXPECT_EQ(card->Bounds(), (Rect{{-1, 0}, {1, 1}}));
  // The ink's left edge is (20 - 100) / 100 = -0.8 and its lower edge (100 - 70) / 100 = 0.3, as y
  // runs down in the drawing and up in the world.
  EXPECT_LT(glm::distance(card->TrimmedBounds().min, {-0.8f, 0.3f}), 0.01f);
  EXPECT_FLOAT_EQ(card->Border().w, 0.2f);
  EXPECT_EQ(card->AsTexture()->Size(), IVec2(400, 200));
  EXPECT_EQ(Middle(*card), (Pixel{0xff, 0x6f, 0x9c, 0xff}));
  // Without a viewBox the sheet's origin is the pivot: x from -500 to -480 becomes -5 to -4.8, and
  // 900 upwards becomes 9.
  EXPECT_LT(glm::distance(post->Bounds().min, {-5, 0}) + glm::distance(post->Bounds().max, {-4.8f, 9}), 0.04f);
  EXPECT_EQ(&card->GetPage(), &post->GetPage());
}

TEST_F(CookerTest, WhatOutgrowsTheLargestTextureIsDrawnSmallerOrSpreadOverLayers) {
  Put("t/wide.svg", R"(<svg viewBox="0 0 6000 100"><rect width="6000" height="100" fill="pink"/></svg>)");
  for (const auto& [file, colour] : {std::pair("t/a.svg", "#f00"), std::pair("t/b.svg", "#00f")}) {
    // The letter at index 2 of the path goes into each variant's name, which gives a1 to a4 and b1
    // to b4.
    Put(file, fmt::format(R"(<svg><rect id="$name" width="700" height="700" fill="{}" variants="{}1 {}2 {}3 {}4"/>
      </svg>)",
                          colour, file[2], file[2], file[2], file[2]));
  }
  ASSERT_TRUE(Cook()) << _output;

  const Asset<Picture> wide = Load("t/wide");
  EXPECT_EQ(wide->Size(), Vec2(60, 1));
  // Width and height shrink alike: 100 to 34 is a scale of 0.34, which takes 6000 to about 2040.
  // The size in the world, checked above, stays 60 by 1.
  EXPECT_EQ(wide->AsTexture()->Size(), IVec2(kLargestPage - 8, 34));
  EXPECT_EQ(Middle(*wide), (Pixel{0xff, 0x6f, 0x9c, 0xff}));

  const engine::Page& page = wide->GetPage();
  // Three squares of 700 abreast would need 2100, more than the wide picture was allowed, so a
  // layer holds at most four and eight need a second.
  EXPECT_GE(page.Layers(), 2);
  EXPECT_LE(std::max(page.LayerSize().x, page.LayerSize().y), kLargestPage);
  for (const std::string name : {"a1", "a2", "a3", "a4", "b1", "b2", "b3", "b4"}) {
    const Asset<Picture> square = Load("t/" + name);
    EXPECT_EQ(&square->GetPage(), &page) << name;
    EXPECT_EQ(Middle(*square), name[0] == 'a' ? (Pixel{255, 0, 0, 255}) : (Pixel{0, 0, 255, 255})) << name;
  }
}

TEST_F(CookerTest, VariantsPartsAndEmojiAreSpelledOut) {
  // The raw strings end at )x" here because the drawing itself has )" after url(#flat), which
  // would end an ordinary one. The value of paint has to pass through the fill into the gradient.
  Put("art/common.parts.svg", R"x(<svg><linearGradient id="flat"><stop stop-color="$paint"/></linearGradient>
    <circle id="dot" r="10" fill="url(#flat)" with="paint=#000"/></svg>)x");
  Put("t/sheet.svg", R"x(<svg>
    <use id="ball" href="#dot" with="paint=$color" variants="red=#f00 blue=#00f"/>
    <use id="pale" href="#dot" with="paint=light(#000, 0.2)"/>
    <use id="row" href="#dot" repeat="3" step="40 0"/>
    <g id="shelf"><rect x="-50" width="100" height="20" fill="pink"/><g transform="translate(0 -10)"><emoji y="-40" size="68">🍎</emoji></g></g></svg>)x");
  // The swimmer is several code points joined into one sign, and must still count as one emoji for
  // the cook to succeed.
  Put("t/food.emoji.yaml", "apple: 🍎\nswimmer: 🏊‍♀️");
  ASSERT_TRUE(Cook()) << _output;

  EXPECT_EQ(Middle(*Load("t/ball_red")), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(Middle(*Load("t/ball_blue")), (Pixel{0, 0, 255, 255}));
  // A fifth of the way from black to white: 0.2 * 255 = 51.
  EXPECT_EQ(Middle(*Load("t/pale")), (Pixel{51, 51, 51, 255}));
  // Three dots 20 wide at steps of 40 take 2 * 40 + 20 = 100, or 1 in the world.
  EXPECT_NEAR(Load("t/row")->Size().x, 1, 0.03f);
  const Pixel apple = Middle(*Load("t/apple"));
  EXPECT_GT(apple.r, 2 * apple.b);
  // The apple on the shelf is 64 high round 50 above it, and none of it is cut off.
  const Rect shelf = Load("t/shelf")->Bounds();
  EXPECT_NEAR(shelf.max.y, 0.82f, 0.03f);
  EXPECT_NEAR(shelf.min.y, -0.2f, 0.03f);
}

TEST_F(CookerTest, OnlyWhatAChangeTouchesIsCookedAgain) {
  Put("t/common.parts.svg", R"(<svg><circle id="dot" r="10" fill="pink"/></svg>)");
  Put("t/user.svg", R"(<svg><use id="ball" href="#dot"/></svg>)");
  Put("t/other.svg", R"(<svg><circle id="own" r="10"/></svg>)");
  ASSERT_TRUE(Cook()) << _output;
  Put("t/common.parts.svg", R"(<svg><circle id="dot" r="10" fill="#0f0" /></svg>)");
  ASSERT_TRUE(Cook()) << _output;
  // The whole text is compared, so a line for t/other.svg would fail the test. The sheet that uses
  // the dot is cooked again although its own text is unchanged.
  EXPECT_EQ(_output, "cooked t/common.parts.svg\ncooked t/user.svg\n");
  EXPECT_EQ(Middle(*Load("t/ball")), (Pixel{0, 255, 0, 255}));
}

TEST_F(CookerTest, ABorrowedPictureLooksAsAtHomeAndFollowsItsSheet) {
  Put("shop/own.parts.svg", R"(<svg><circle id="dot" r="10" fill="$paint"/></svg>)");
  Put("shop/art/toys.svg", R"(<svg><use id="ball" href="#dot" with="paint=#f00"/></svg>)");
  // This sheet has a blue dot of its own, but the borrowed ball must go on using the dot of its
  // home. An id that begins with a slash is a full name, so the results are Gifts/dot and
  // Gifts/toy and do not fall under t.
  Put("t/sheet.svg", R"(<svg><circle id="dot" r="10" fill="#00f"/><use id="toy" href="shop/art/toys.svg#ball"/>
    <use id="/Gifts/$name" href="#$name" variants="dot toy"/></svg>)");
  ASSERT_TRUE(Cook()) << _output;
  EXPECT_EQ(Middle(*Load("Gifts/dot")), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(Middle(*Load("Gifts/toy")), (Pixel{255, 0, 0, 255}));

  // Only the lending sheet changes, yet the borrowing one must be cooked again for its toy to turn
  // green.
  Put("shop/art/toys.svg", R"(<svg><use id="ball" href="#dot" with="paint=#00ff00"/></svg>)");
  ASSERT_TRUE(Cook()) << _output;
  EXPECT_EQ(Middle(*Load("Gifts/toy")), (Pixel{0, 255, 0, 255}));
}

TEST_F(CookerTest, TheCacheRefillsAnEmptyOutputAndARemovedSourceLeavesNothing) {
  const auto count_output = [] {
    return std::ranges::distance(std::filesystem::directory_iterator(TestFolder() / "out"));
  };
  Put("a/sheet.svg", R"(<svg><circle id="ball" r="10" fill="#f00"/></svg>)");
  Put("b/sheet.svg", R"(<svg><circle id="ball" r="20"/></svg>)");
  ASSERT_TRUE(Cook()) << _output;
  const auto files = count_output();

  // The cache is left alone, so the output must come back in full with nothing cooked, hence the
  // empty text.
  std::filesystem::remove_all(TestFolder() / "out");
  ASSERT_TRUE(Cook()) << _output;
  EXPECT_EQ(_output, "");
  EXPECT_EQ(count_output(), files);

  std::filesystem::remove_all(TestFolder() / "source/b");
  ASSERT_TRUE(Cook()) << _output;
  EXPECT_EQ(count_output(), files - 1);
  EXPECT_EQ(Middle(*Load("a/ball")), (Pixel{255, 0, 0, 255}));
  EXPECT_FALSE(Load("b/ball"));
}

TEST_F(CookerTest, UnknownFilesAndClashingNamesAreReportedOnEveryRun) {
  Put("t/a.templates.yaml", "chair: {node: A}");
  Put("t/b.templates.yaml", "table: {node: B}\nchair: {node: C}");
  Put("t/notes.doc", "");
  // The second run must fail with the same messages: a mistake that the cache took for finished
  // work would go unnoticed.
  for (int run = 0; run < 2; ++run) {
    EXPECT_FALSE(Cook());
    EXPECT_THAT(_output, HasSubstr("t/notes.doc:1: unknown type of file"));
    EXPECT_THAT(_output,
                HasSubstr("t/b.templates.yaml:2: the template 't/chair' is already defined at t/a.templates.yaml:1"));
  }
}

TEST_F(CookerTest, AnOutlineFollowsTheLargestPatchAndShapesAPolygonCollider) {
  // An L of two bars, a speck beside it, and a picture whose drawing asks for no outline.
  Put("t/sheet.svg", R"(<svg outline="12">
    <g id="ell" pivot="50 100"><rect width="20" height="100" fill="pink"/><rect width="100" height="20" y="80"
      fill="pink"/><rect x="80" y="10" width="6" height="6" fill="ink"/></g>
    <circle id="plain" r="40" fill="sun" outline="0"/></svg>)");
  ASSERT_TRUE(Cook()) << _output;

  const Asset<Picture> ell = Load("t/ell");
  ASSERT_GE(ell->Outline().size(), 6u);
  EXPECT_LE(ell->Outline().size(), 12u);
  EXPECT_TRUE(Load("t/plain")->Outline().empty());

  const Ref<Node> node = Node::Create("Ell");
  // The node stands off the origin, so that Contains is tried with points of the world and not of
  // the picture.
  node->SetPosition({10, 0});
  const Ref<PolygonCollider> collider = node->Add<PolygonCollider>();
  collider->SetPicture(ell);
  // Around the pivot, at the bottom middle: the bars are in, the crook and the speck are out.
  for (const Vec2& inside : {Vec2(-0.4f, 0.5f), Vec2(0.3f, 0.1f), Vec2(-0.45f, 0.05f)}) {
    EXPECT_TRUE(collider->Contains(Vec2(10, 0) + inside)) << inside.x << " " << inside.y;
  }
  // With the pivot at (50, 100), the point (0.2, 0.6) is (70, 40) in the drawing, between the
  // bars, and (0.33, 0.87) is (83, 13), in the speck. The other two lie beyond the right and left
  // edges.
  for (const Vec2& outside : {Vec2(0.2f, 0.6f), Vec2(0.33f, 0.87f), Vec2(0.6f, 0.1f), Vec2(-0.55f, 0.5f)}) {
    EXPECT_FALSE(collider->Contains(Vec2(10, 0) + outside)) << outside.x << " " << outside.y;
  }
  EXPECT_THROW(collider->SetPicture(Load("t/plain")), std::runtime_error);
}

// Beside each edge of a tile its page holds the tile's opposite edge, so that tiles laid side by side and shown large
// blend into one another there as the texels within one tile do; a picture that is no tile has its own edge beside
// it again. With its own edge beside a tile, every tile stopped short at its edge, a seam at each.
TEST_F(CookerTest, BesideATilesEdgesItsPageHoldsTheOppositeEdges) {
  Put("t/sheet.svg", R"(<svg box="0 0 8 8">
    <g id="stripes" tile="true"><rect width="4" height="8" fill="#f00"/><rect x="4" width="4" height="8" fill="#00f"/></g>
    <g id="plain"><rect width="4" height="8" fill="#f00"/><rect x="4" width="4" height="8" fill="#00f"/></g></svg>)");
  ASSERT_TRUE(Cook()) << _output;

  // The middle row of each, and two texels of the page either side.
  const auto row = [&](std::string_view name) {
    const Asset<Picture> picture = Load(name);
    const Vec2 size = picture->GetPage().Size();
    // Uv is a fraction of the page, so it is multiplied by the page's size and rounded to whole
    // texels. Its size can be negative along an axis that is flipped, hence the absolute value
    // below.
    const IVec2 corner = glm::round(Vec2(picture->Uv().min.x, picture->Uv().max.y) * size);
    const IVec2 held = glm::round(glm::abs(picture->Uv().Size()) * size);
    EXPECT_EQ(held, IVec2(8, 8));
    // Twelve texels are read: 0 and 1 lie before the picture, 2 to 9 are its own, and 10 and 11
    // lie after it.
    return picture->GetPage().ReadLayerBlock(0, corner + IVec2(-2, held.y / 2), {held.x + 4, 1});
  };
  const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  const std::vector<Pixel> tile = row("t/stripes"), plain = row("t/plain");
  // Left of the tile's red half stands the blue of its right edge, and past its blue half the red
  // of its left.
  EXPECT_EQ(tile.front(), blue);
  EXPECT_EQ(tile[2], red);
  EXPECT_EQ(tile[9], blue);
  EXPECT_EQ(tile.back(), red);
  EXPECT_EQ(plain.front(), red);
  EXPECT_EQ(plain.back(), blue);
}

TEST_F(CookerTest, AMistakeStopsItWithFileAndLine) {
  const std::tuple<std::string, std::string, std::string> kCases[] = {
      {"a.svg", "<svg>\n<g id='a'></svg>", "mismatch"},
      {"a.svg", "<svg>\n<circle id='a' r='5' fill='pinc'/></svg>", "'pinc' is not a colour"},
      {"a.svg", "<svg>\n<use id='a' href='#gone'/></svg>", "nothing has the id 'gone'"},
      {"a.svg", "<svg>\n<use id='a' href='#a'/></svg>", "made of itself"},
      {"a.svg", "<svg>\n<circle id='a' r='$size'/></svg>", "$size has no value"},
      {"a.svg", "<svg>\n<path id='a' d='oops'/></svg>", "draws nothing"},
      {"a.svg", "<svg>\n<use id='a' href='gone.svg#b'/></svg>", "no sheet 'gone.svg'"},
      {"a.svg", "<svg>\n<use id='a' href='a.svg#b'/></svg>", "nothing in a.svg has the id 'b'"},
      {"a.svg", "<svg>\n<circle id='a' r='5' outline='2'/></svg>", "at least 3 corners"},
      {"a.scene.yaml", "- node: A\n- node: B: C", ""},
      {"a.emoji.yaml", "a: 🍎\nb: x", "not one emoji"},
      {"a.skeleton.yaml", "animations:\n  a: {pose: tail 5}", "no pose or bone"},
      {"a.skeleton.yaml", "poses: {}\nadds_to: nobody", "no skeleton 'nobody'"},
  };
  for (const auto& [file, text, problem] : kCases) {
    Put(file, text);
    EXPECT_FALSE(Cook()) << text;
    EXPECT_THAT(_output, ::testing::AllOf(HasSubstr(file + ":2: "), HasSubstr(problem)));
    // The next case may write a file of another name, and this mistake, left behind, would be
    // reported along with it.
    std::filesystem::remove(TestFolder() / "source" / file);
  }
}

}  // namespace
