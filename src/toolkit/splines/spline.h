// Cubic curves through control points in the node's space. A spline of n curves has 3n + 1 points, neighbours sharing
// an end, and one parameter runs over all of them from 0 to 1.
#pragma once

#include "engine/prelude.h"

class Spline : public Component {
 public:
  AUTHORED(Spline, Component, controlPoints);

  static constexpr int divisionsPerCurve = 30;

  virtual Vec3 GetPointInCurve(float t, Vec3 point0, Vec3 point1, Vec3 point2, Vec3 point3) const = 0;

  int curveCount() const { return (static_cast<int>(controlPoints.size()) - 1) / 3; }
  float percentagePerSection() const { return 1.f / static_cast<float>(curveCount()); }
  // These two are named backwards: the first gives world points.
  std::vector<Vec3> WorldToLocalPoints(std::vector<Vec3> points) const;
  std::vector<Vec3> LocalToWorldPoints(std::vector<Vec3> points) const;
  std::vector<Vec3> GetDrawingPoints() const;  // in the world

  void CheckAuthoring() override;

  std::vector<Vec3> controlPoints;
};

class CubicBezierSpline : public Spline {
 public:
  AUTHORED(CubicBezierSpline, Spline);

  Vec3 GetPointInCurve(float t, Vec3 point0, Vec3 point1, Vec3 point2, Vec3 point3) const override;
  Vec3 GetPointInCurve(float t, int section) const;
  Vec3 GetPointInCurve(float t) const;  // beyond 0 and 1, the ends
  Vec3 GetPointInCurveWorldCoordinates(float t) const { return GetNode()->ToWorld(GetPointInCurve(t)); }
  int GetCurveSectionNumber(float t) const;  // from 1
  // To the right of the way; not of length 1.
  Vec3 PerpendicularOfPoint(float t) const;
  // The start of that curve; zero beyond the last.
  Vec3 GetControlPoint(int index) const;
  // Rounding gives one more for some numbers, 50 among them. Scenes count on the indices as they are.
  std::vector<Vec3> GetWorldPoints(int number) const;
};

class CatmullRomSpline : public Spline {
 public:
  AUTHORED(CatmullRomSpline, Spline);

  Vec3 GetPointInCurve(float t, Vec3 point0, Vec3 point1, Vec3 point2, Vec3 point3) const override;
};

// Pins its node to a point of a path. Animate `position` to travel.
class MoveAlongCurve : public Component {
 public:
  AUTHORED(MoveAlongCurve, Component, path, position);

  Ref<CubicBezierSpline> path;
  float position = 0;

 private:
  void OnFirstFrame() override { OnFrame(); }
  void OnFrame() override { GetNode()->SetPosition(path->GetPointInCurveWorldCoordinates(position)); }
};
