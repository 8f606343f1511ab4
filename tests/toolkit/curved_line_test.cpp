#include <gtest/gtest.h>

#include "support/support.h"
#include "toolkit/splines/curved_line_renderer.h"

namespace {

TEST(CurvedLineRenderer, InsertsAVertexForEachSegmentBetweenItsPoints) {
  // 1 / 0.15 is 6.67: six segments, five vertices between.
  const std::vector<Vec3> two = {{0, 0, 0}, {1, 0, 0}};
  const std::vector<Vec3> line = CurvedLineRenderer::Smooth(two, 0.15f);
  ASSERT_EQ(line.size(), 7u);
  for (size_t i = 0; i < line.size(); ++i) EXPECT_NEAR(line[i].x, float(i) / 6, 1e-4f);
  // Through every point, and smoothly round a corner; no vertex between points closer than a segment.
  const std::vector<Vec3> corner = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1.1f, 1, 0}};
  const std::vector<Vec3> curve = CurvedLineRenderer::Smooth(corner, 0.15f);
  ASSERT_EQ(curve.size(), 4u + 5 + 5);
  EXPECT_EQ(curve[6], corner[1]);
  EXPECT_EQ(curve[12], corner[2]);
  EXPECT_EQ(curve[13], corner[3]);
  EXPECT_GT(curve[5].y, -0.2f);
  EXPECT_LT(curve[5].y, 0.05f);
  EXPECT_GT(curve[7].x, 1);  // it swings out past the corner
}

TEST(CurvedLineRenderer, RebuildsOnlyWhenItsPointsChange) {
  LoadTestScene("- {node: Line, Line: {}, CurvedLineRenderer: {lineWidth: 0.3}}");
  const auto curved = World::Find<CurvedLineRenderer>();
  for (const float x : {0.f, 1.f, 2.f}) {
    const Ref<Node> point = Node::Create("Point", curved->GetNode());
    point->SetPosition(Vec2(x, 0));
    curved->AddManualPoint(point->Add<CurvedLinePoint>());
  }
  RunFrames(3);
  EXPECT_EQ(curved->Rebuilds(), 1);
  EXPECT_NEAR(curved->GetLenght(), 2, 1e-4f);
  EXPECT_FLOAT_EQ(curved->Get<Line>()->width, 0.3f);
  curved->linePositions[2].y = 1;
  RunFrames(2);
  EXPECT_EQ(curved->Rebuilds(), 2);
  EXPECT_GT(curved->GetLenght(), 2.4f);
  curved->Clear();
  RunFrames();
  EXPECT_EQ(curved->GetLenght(), 0);
}

}  // namespace
