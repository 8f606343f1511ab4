#include "engine/render/models/facets.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

int OpenEdges(const Facets& facets) {
  return int(std::ranges::count(facets.edges, Facets::kNoFace, &Facets::Edge::other_face));
}

// Where the surface goes on, an edge has a face on either side, whatever corners the faces were given; what is left
// with one face is where the surface ends or folds.
TEST(Facets, AnEdgeHasOneFaceOnlyWhereTheSurfaceEndsOrFolds) {
  const Color pink = Color::Hex(0xff6f9c);
  const struct {
    const char* shape;
    std::vector<ModelPart> parts;
    int sides, open_edges;
  } cases[] = {
      {"a ball, round its seam and poles", {{.sphere = 1}}, Facets::kMostSides, 0},
      {"a ball of few sides", {{.sphere = 1}}, 8, 0},
      {"a box, along its twelve folds", {{.box = Vec3(1, 2, 3)}}, Facets::kMostSides, 24},
      {"an open tube, round its two ends", {{.profile = {{1, 0}, {1, 2}}}}, 12, 2 * 12},
      {"a cup, round its rim and where its foot folds", {{.profile = {{0, 0}, {1, 0}, {1, 0}, {1, 1}}}}, 12, 3 * 12},
      {"a stripe of another colour going on from the body",
       {{.profile = {{0, 0}, {1, 0.5f}, {1, 1}}},
        {.profile = {{1, 1}, {1, 2}}, .color = pink},
        {.profile = {{1, 2}, {1, 2.5f}, {0, 3}}}},
       Facets::kMostSides,
       0},
  };
  for (const auto& [shape, parts, sides, open_edges] : cases) {
    EXPECT_EQ(OpenEdges(Facets(parts, sides)), open_edges) << shape;
  }
}

}  // namespace
}  // namespace engine
