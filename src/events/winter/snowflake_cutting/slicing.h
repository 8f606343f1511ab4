// Cutting the paper wedge with one finger: the line starts beside the paper, runs across it, and cuts as soon as it
// leaves the paper again. The part that stays becomes the wedge, the other falls away.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "events/winter/snowflake_cutting/snowflake.h"
#include "toolkit/maths/additional_methods.h"

namespace Cutting {

// An invisible surface that turns one finger's moves into world points at least `newPointMinDistance` apart.
class DrawTable : public Component, public engine::PressListener, public engine::DragListener {
 public:
  AUTHORED(DrawTable, Component, _renderer, _camera, newPointMinDistance);

  Event<Vec2> OnPointAdded;

  void CheckPoint(Vec2 screenPosition);
  Vec2 GetWorldPoint(Vec2 screenPoint) const;
  void Stop() { isBlocked = true; }

  bool isBlocked = false;  // drag moves add no points

 private:
  void OnCreated() override;
  void OnFingerDown(const engine::FingerEvent& event) override;
  void OnDragBegin(const engine::FingerEvent& event) override;
  void OnDrag(const engine::FingerEvent& event) override;
  void OnDragEnd(const engine::FingerEvent& event) override;

  Ref<Sprite> _renderer;
  Ref<Camera> _camera;
  float newPointMinDistance = 0.1f;
  Vec2 previousPoint{0, 0};
};

// A cut-off piece: it tilts away and falls out of sight in 0.8 s.
class PieceOfPaper : public Component {
 public:
  AUTHORED(PieceOfPaper, Component);

  static constexpr float kFallSeconds = 0.8f;

 private:
  void OnFirstFrame() override;
  Routine Fall();

  Ref<Node> tr;
  float startTime = 0;
  Vec3 strtPos, newPosition, strtRotation, newRotation;
};

class Slicing : public Component {
 public:
  AUTHORED(Slicing, Component, maxIdleTime, table, lineRnd, startObject, endObject, snowflake, snowflakeShadow,
           piece_of_paper, helpers, particles);

  static constexpr std::string_view NAME_MESH = "Snowflake Mesh";
  // How far outside the paper a line's exit is taken, so that its last stretch surely crosses the edge.
  static constexpr float kExitMargin = 0.01f;
  // How long a point's sparkle lasts.
  static constexpr float kSparkleSeconds = 1;

  Event<> OnSliced;

  void Run();
  void GetVertices();
  void TryAddPoint(Vec2 position);
  void AddPoint(Vec3 position);
  void ResetIdleTimer() { idleTimer = maxIdleTime; }
  void ClearLine();
  void Clear();
  void Crope();

  // The size by which the larger part is kept: the sum of its triangles' perimeters.
  static float GetMeshVolume(const std::vector<Vec2>& vertices);
  static float GetTraingleArea(Vec2 p1, Vec2 p2, Vec2 p3);
  // A flat mesh over a polygon's own points, textured by their x and y; none when the polygon crosses itself.
  static Asset<Geometry> CreateMesh(const std::vector<Vec2>& vertices, std::string_view name);

  const std::vector<Vec3>& Points() const { return points; }
  const std::vector<Vec2>& CurrentVertices() const { return currentVertices; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void OnFrame() override;

  // Each false, and nothing changed, when the cut is refused.
  bool CuttingMethod_1();
  bool CuttingMethod_2();
  // False, and nothing changed, when either part would cross itself.
  bool CreateSlice(const std::vector<Vec2>& cutPaper, const std::vector<Vec2>& cutPiece);
  std::vector<Vec2> TransformVerticesFromWorldToLocal(const std::vector<Vec2>& worldVertices) const;
  // The line from crossing to crossing, forwards or backwards.
  std::vector<Vec2> LinePoints(bool forward) const;
  Vec3 ExitPoint(Vec3 outside) const;

  float maxIdleTime = 3;
  Ref<DrawTable> table;
  Ref<engine::Line> lineRnd;
  Ref<Node> startObject, endObject, start, end;
  Ref<SnowflakePart> snowflake, snowflakeShadow;
  Ref<PieceOfPaper> piece_of_paper;
  Ref<AdditionalMethods> helpers;
  Ref<Node> particles;

  std::vector<Vec3> points;
  std::vector<Vec2> currentVertices;
  float idleTimer = 3;
  bool isWasInside = false;
  bool _subscribed = false, _running = false, _multiTouchBefore = true;
};

}  // namespace Cutting
