#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "support/support.h"
#include "toolkit/splines/curved_line_renderer.h"

namespace {

// The smoothing as a curve per axis gives it: key i at time i, each key's slope that of the line through its
// neighbours, sampled between two points every segment.
std::vector<Vec3> ThroughCurves(const std::vector<Vec3>& points, float segment) {
  const int last = static_cast<int>(points.size()) - 1;
  std::array<Curve, 3> axes;
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<Curve::Key> keys;
    for (int i = 0; i <= last; ++i) {
      const int before = std::max(i - 1, 0), after = std::min(i + 1, last);
      const float slope = (points[after][axis] - points[before][axis]) / static_cast<float>(after - before);
      keys.push_back({.time = float(i), .value = points[i][axis], .slope_in = slope, .slope_out = slope});
    }
    axes[axis] = Curve(std::move(keys));
  }
  std::vector<Vec3> vertices;
  for (int i = 0; i < last; ++i) {
    vertices.push_back(points[i]);
    const int inserted = static_cast<int>(glm::distance(points[i], points[i + 1]) / segment) - 1;
    for (int k = 1; k <= inserted; ++k) {
      const float time = float(i) + float(k) / float(inserted + 1);
      vertices.emplace_back(axes[0].At(time), axes[1].At(time), axes[2].At(time));
    }
  }
  vertices.push_back(points.back());
  return vertices;
}

float LengthOf(const std::vector<Vec3>& vertices) {
  float length = 0;
  for (size_t i = 1; i < vertices.size(); ++i) length += glm::distance(Vec2(vertices[i - 1]), Vec2(vertices[i]));
  return length;
}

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

// A finger's line grows by a point a frame; it is rebuilt from its end, and must come out as if smoothed whole.
TEST(CurvedLineRenderer, AGrowingLineIsTheCurveThroughAllItsPoints) {
  LoadTestScene("- {node: Line, Line: {}, CurvedLineRenderer: {}}");
  const auto curved = World::Find<CurvedLineRenderer>();
  const auto expect_whole = [&](std::string_view when) {
    SCOPED_TRACE(when);
    const std::vector<Vec3> whole = ThroughCurves(curved->linePositions, curved->lineSegmentSize);
    ASSERT_EQ(curved->Get<Line>()->points, whole);
    EXPECT_EQ(curved->GetLenght(), LengthOf(whole));
  };
  for (int step = 0; step < 120; ++step) {
    // A spiral, with steps long and short, and now and then a point on top of the last.
    const float radius = 0.3f + 0.02f * float(step), angle = 0.37f * float(step);
    const Vec3 point(radius * std::cos(angle), 0.7f * radius * std::sin(angle), 0);
    curved->linePositions.push_back(step % 17 == 5 ? curved->linePositions.back() : point);
    RunFrames();
    if (step < 4 || step % 10 == 0) expect_whole(fmt::format("after {} points", step + 1));
  }
  expect_whole("grown");
  curved->linePositions[57].y += 0.5f;
  RunFrames();
  expect_whole("a point moved in the middle");
  curved->linePositions.resize(80);
  RunFrames();
  expect_whole("cut shorter");
  curved->lineSegmentSize = 0.05f;
  curved->linePositions.push_back({0, 0, 0});
  RunFrames();
  expect_whole("a finer segment");
  curved->linePositions.resize(1);
  RunFrames();
  EXPECT_EQ(curved->Get<Line>()->points, curved->linePositions);
  curved->linePositions.push_back({1, 1, 0});
  RunFrames();
  expect_whole("started again");
}

}  // namespace
