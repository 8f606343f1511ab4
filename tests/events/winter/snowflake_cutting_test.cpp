/*
 * Tests how a drawn line cuts a paper outline, from the points of the line to the collider, mesh
 * and material left behind. The fixture builds a small scene around a given outline, keeps
 * references to its cutting tool and its paper, and counts the cuts that the tool reports. A test
 * loads an outline first, since that is what fills those references, then feeds in points and
 * compares what is left of the paper. Two tests also read the paper pictures in the catalog.
 */
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "events/winter/snowflake_cutting/slicing.h"
#include "support/support.h"

namespace Cutting {
namespace {

using Outline = std::vector<Vec2>;

constexpr char kFolder[] = "events/winter/snowflake_cutting";

// Gives the points as a YAML flow list: (0, 0) and (4, 0) become "[[0, 0], [4, 0]]". The comma is
// left out while the string is still empty, so none comes first.
std::string Yaml(const Outline& outline) {
  std::string points;
  for (const Vec2& p : outline) points += fmt::format("{}[{}, {}]", points.empty() ? "" : ", ", p.x, p.y);
  return "[" + points + "]";
}

// A wedge standing at the origin at its own size, so that its local outline is the world's, with the cutting tool
// around it. The mesh is a fan, which is all a convex outline needs; a cut mesh is made by the tool itself.
class Cuts : public testing::Test {
 protected:
  void Load(const Outline& outline) {
    std::string triangles;
    // Each triangle joins point 0 to two neighbours, so four points give 0, 1, 2, 0, 2, 3. Writing
    // i + 1 < size() rather than i < size() - 1 keeps the unsigned size from wrapping round on an
    // empty outline.
    for (size_t i = 1; i + 1 < outline.size(); ++i)
      triangles += fmt::format("{}0, {}, {}", i > 1 ? ", " : "", i, i + 1);
    // Index 0 is used twice so that mesh and collider get the same points. Doubled braces are how
    // fmt writes a single one.
    const std::string part = fmt::format(
        "Mesh: {{geometry: {{points: {0}, triangles: [{1}]}}}}, PolygonCollider: {{_points: {0}, trigger: true}}",
        Yaml(outline), triangles);
    LoadTestScene(fmt::format(R"(
- {{node: Camera, at: [0, 0, -10], Camera: {{half_height: 5}}}}
- {{node: Crossings, AdditionalMethods: {{}}}}
- {{node: Table, BoxCollider: {{size: [20, 20], trigger: true}}, DrawTable: {{}}}}
- node: Wedge
  children:
    - {{node: Shadow, {0}, SnowflakePart: {{_renderer: ., _collider: .}}}}
    - {{node: Paper, {0}, SnowflakePart: {{defaultSnowflakeMaterialData: snow_paper, _renderer: ., _collider: .}}}}
- node: Cutter
  Slicing: {{table: /Table, lineRnd: ./Line, startObject: ./Start, endObject: ./End, snowflake: /Wedge/Paper,
             snowflakeShadow: /Wedge/Shadow, piece_of_paper: paper_piece, helpers: /Crossings, particles: cut_sparkle}}
  children: [{{node: Line, engine::Line: {{world_space: true}}}}, {{node: Start, active: false}}, {{node: End, active: false}}]
)",
                              part),
                  kFolder);
    slicing = World::Find<Slicing>(Inactive::Include);
    paper = World::FindNode("Wedge/Paper")->Get<SnowflakePart>();
    // The count starts again with each scene, so a test that loads several times counts each cut
    // by itself.
    sliced = 0;
    slicing->OnSliced.Add(slicing, [this] { ++sliced; });
    slicing->Run();
  }

  // Goes through TryAddPoint, which may refuse a point and which makes the cut itself once the
  // line has come out of the paper. That is why the tests using Draw never call Crope.
  void Draw(const Outline& line) {
    for (const Vec2& point : line) slicing->TryAddPoint(point);
  }

  // The outline is read from the collider; the mesh is a separate copy of the shape, so tests that
  // care about it check it as well.
  Outline PaperOutline() const { return paper->GetNode()->Get<PolygonCollider>()->Points(); }
  int Pieces() const { return int(World::FindAll<PieceOfPaper>().size()); }

  Ref<Slicing> slicing;
  Ref<SnowflakePart> paper;
  int sliced = 0;
};

// Compares point by point, so the order and the starting corner count as well as the shape. The
// tolerance of 0.02 lets a crossing at 3.1667 be written as 3.17.
MATCHER_P(IsOutline, expected, "") {
  if (arg.size() != expected.size()) return false;
  for (size_t i = 0; i < arg.size(); ++i) {
    if (glm::distance(arg[i], expected[i]) > 0.02f) return false;
  }
  return true;
}

const Outline kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

TEST_F(Cuts, ALineInAndOutThroughOneEdgeBitesANotchAndKeepsEveryCorner) {
  Load(kSquare);
  Draw({{1, -1}, {1.5f, 1}, {2.5f, 1}, {3, -1}});
  EXPECT_THAT(PaperOutline(),
              IsOutline(Outline{{0, 0}, {1.25f, 0}, {1.5f, 1}, {2.5f, 1}, {3, 0}, {4, 0}, {4, 4}, {0, 4}}));
  EXPECT_EQ(paper->GetMesh()->Points().size(), 8u);
  // The outline has eight corners: four of the square, two crossings and two points of the line. A
  // polygon of n corners splits into n - 2 triangles, here 6, with 3 indices each.
  EXPECT_EQ(paper->GetMesh()->Triangles().size(), 6u * 3) << "every corner of the outline, and no other";
  EXPECT_TRUE(paper->IsDirty());
  EXPECT_EQ(sliced, 1);
  EXPECT_EQ(Pieces(), 1);
  EXPECT_TRUE(slicing->Points().empty()) << "the line is gone";
  EXPECT_EQ(slicing->CurrentVertices().size(), 9u) << "the next cut starts from the notched outline";

  RunSeconds(PieceOfPaper::kFallSeconds + 0.1);
  EXPECT_EQ(Pieces(), 0) << "the piece has fallen away";
}

TEST_F(Cuts, ALineAcrossTwoEdgesKeepsTheLargerPart) {
  Load(kSquare);
  // The part below the line has an area of 4 x 3.6 = 14.4 and the strip above it 1.6, so the strip
  // falls. The middle point (2, 3.6) stays in the outline although it lies on a straight edge.
  Draw({{-1, 3.6f}, {2, 3.6f}, {5, 3.6f}});
  EXPECT_THAT(PaperOutline(), IsOutline(Outline{{0, 0}, {4, 0}, {4, 3.6f}, {2, 3.6f}, {0, 3.6f}}));
  EXPECT_EQ(sliced, 1);

  // The cut paper is cut again from its new outline.
  Draw({{2, -1}, {2, 1}, {5, 1}});
  EXPECT_THAT(PaperOutline(), IsOutline(Outline{{0, 0}, {2, 0}, {2, 1}, {4, 1}, {4, 3.6f}, {2, 3.6f}, {0, 3.6f}}));
  EXPECT_EQ(sliced, 2);
}

TEST_F(Cuts, AFastLineThatCrossesAGapInOneStretchIsRefusedAndThePaperKept) {
  // A U with two prongs, x from 0 to 1 and from 3 to 4, joined only below y = 1.
  const Outline u{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}};
  Load(u);
  // The stretch from x = 0.5 to 3.5 leaves one prong at x = 1 and enters the other at x = 3 with
  // no point of the line in the gap, so the whole line is refused.
  Draw({{-1, 3}, {0.5f, 3}, {3.5f, 3}, {5, 3}});
  EXPECT_THAT(PaperOutline(), IsOutline(u));
  EXPECT_FALSE(paper->IsDirty());
  EXPECT_EQ(sliced, 0);
  EXPECT_EQ(Pieces(), 0);
  EXPECT_TRUE(slicing->Points().empty()) << "the line is dropped";

  Draw({{-1, 0.5f}, {2, 0.5f}, {5, 0.5f}});
  EXPECT_EQ(sliced, 1) << "a clean line after it still cuts";
}

TEST_F(Cuts, ALineThatDidNotGoInAndOutAgainCutsNothing) {
  Load(kSquare);
  // AddPoint and Crope are called directly, because the line ends inside the paper and Draw would
  // leave it waiting for more points.
  slicing->AddPoint({-1, 2, 0});
  slicing->AddPoint({1, 2, 0});
  slicing->Crope();
  EXPECT_THAT(PaperOutline(), IsOutline(kSquare));
  EXPECT_FALSE(paper->IsDirty());
  EXPECT_EQ(sliced, 0);
  EXPECT_EQ(Pieces(), 0);
  EXPECT_TRUE(slicing->Points().empty()) << "the line is dropped";
}

TEST_F(Cuts, ALineLeftAloneGoesAndOnlyALineFromBesideThePaperStarts) {
  Load(kSquare);
  Draw({{2, 2}});
  EXPECT_TRUE(slicing->Points().empty()) << "a line starts beside the paper";
  Draw({{-1, 2}, {1, 2}});
  EXPECT_EQ(slicing->Points().size(), 2u);
  // An unfinished line is given up after a while without new points; 3.1 seconds is enough for
  // that.
  RunSeconds(3.1);
  EXPECT_TRUE(slicing->Points().empty());
  EXPECT_THAT(PaperOutline(), IsOutline(kSquare));
}

TEST_F(Cuts, OneFingerCutsAndTheOthersComeBackWhenTheSceneEnds) {
  engine::Input::SetMultiTouch(true);
  Load(kSquare);
  EXPECT_FALSE(engine::Input::MultiTouch());
  // Loading another scene ends the one with the tool, which is when multi-touch must return to
  // what it was before Load.
  LoadTestScene("[]");
  EXPECT_TRUE(engine::Input::MultiTouch());
}

TEST(Papers, AreAllOfOneSize) {
  std::optional<IVec2> size;
  for (const char* name : {"snow_paper", "sky_paper", "pink_paper", "mint_paper", "gold_paper"}) {
    const auto paper = Catalog::Load<SnowflakeMaterialData>(fmt::format("{}/{}", kFolder, name));
    ASSERT_TRUE(paper && paper->texture && paper->icon) << name;
    const IVec2 own = paper->texture->AsTexture()->Size();
    // The first paper is compared with itself, as there is no size yet; each later one is compared
    // with the paper before it.
    EXPECT_EQ(own, size.value_or(own)) << name;
    size = own;
  }
}

TEST_F(Cuts, WhatIsClearInThePaperStaysClearUnderEveryOtherAndClearingBringsBackTheFirst) {
  Load(kSquare);
  const auto sky = Catalog::Load<SnowflakeMaterialData>(fmt::format("{}/sky_paper", kFolder));
  const auto pink = Catalog::Load<SnowflakeMaterialData>(fmt::format("{}/pink_paper", kFolder));
  // The hole is made in a copy, so that the texture the paper started with is left alone.
  const Asset<Texture> holed = paper->GetTexture()->Copy();
  holed->Set({3, 5}, kClear);
  paper->UpdateTexture(holed);
  // Two changes in a row show that the hole is carried over from the texture in use, not only from
  // the one given to UpdateTexture.
  for (const auto& next : {sky, pink}) {
    paper->UpdateMaterial(next);
    const Asset<Texture> pattern = next->texture->AsTexture();
    EXPECT_EQ(paper->GetTexture()->At({3, 5}), kClear);
    EXPECT_EQ(paper->GetTexture()->At({4, 5}), pattern->At({4, 5}));
    EXPECT_NE(pattern->At({3, 5}), kClear) << "the paper's own pattern is never written to";
    EXPECT_EQ(paper->GetMaterial().color, next->color);
  }
  EXPECT_EQ(paper->GetView(), pink);

  Draw({{1, -1}, {1.5f, 1}, {2.5f, 1}, {3, -1}});
  paper->ClearOnlyMesh();
  EXPECT_THAT(PaperOutline(), IsOutline(kSquare));
  EXPECT_EQ(paper->GetMaterial().color, pink->color) << "only the shape went back";
  // Unlike ClearOnlyMesh, this also goes back to the first material and fills the hole at (3, 5)
  // again.
  paper->Clear();
  EXPECT_EQ(paper->GetTexture()->At({3, 5}), paper->GetView()->texture->AsTexture()->At({3, 5}))
      << "the first paper's own pattern";
  EXPECT_NE(paper->GetView(), pink);
  EXPECT_FALSE(paper->IsDirty());
}

// Through a corner the line meets two edges at one point, and a point of the line may lie on an edge: the outline
// keeps each point once, its ends too.
TEST_F(Cuts, ACutThroughACornerOrOnAnEdgeLeavesEachPointOnce) {
  // The first line runs along x + y = 4 and so passes through two corners, and both halves have an
  // area of 8. The second enters at x = 0, where y = 3 + 0.25 / 1.5 = 3.17, and leaves through (4,
  // 4). The third has a point of its own on (4, 4), and the fourth has one on the right edge at
  // (4, 1).
  const struct {
    Outline line, kept;
  } cuts[] = {
      {{{-1, 5}, {0.5f, 3.5f}, {2, 2}, {3.5f, 0.5f}, {5, -1}},
       {{4, 0}, {4, 4}, {0, 4}, {0.5f, 3.5f}, {2, 2}, {3.5f, 0.5f}}},
      {{{-1, 3}, {0.5f, 3.25f}, {2, 3.5f}, {4, 4}, {5, 4.25f}},
       {{0, 0}, {4, 0}, {4, 4}, {2, 3.5f}, {0.5f, 3.25f}, {0, 3.17f}}},
      {{{-1, -1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, {{4, 0}, {4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 0}}},
      {{{2, -1}, {2, 1}, {4, 1}, {5, 1}}, {{0, 0}, {2, 0}, {2, 1}, {4, 1}, {4, 4}, {0, 4}}},
  };
  for (const auto& [line, kept] : cuts) {
    SCOPED_TRACE(Yaml(line));
    Load(kSquare);
    Draw(line);
    ASSERT_EQ(sliced, 1);
    EXPECT_THAT(PaperOutline(), IsOutline(kept));
    EXPECT_EQ(paper->GetMesh()->Points().size(), kept.size());
    // The tool's list repeats its first vertex at the end to close the outline, hence one more
    // than the corners. A corner kept twice would make it longer still.
    EXPECT_EQ(slicing->CurrentVertices().size(), kept.size() + 1) << "closed once";
  }
}

}  // namespace
}  // namespace Cutting
