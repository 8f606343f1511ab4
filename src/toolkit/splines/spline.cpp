/*
 * Evaluates chains of cubic curves through one parameter. The parameter picks a curve and a place
 * within it, and the Bezier formula blends that curve's four control points in the node's space.
 * World points, perpendiculars and sampled lines build on this.
 */
#include "toolkit/splines/spline.h"

REGISTER(Spline);
REGISTER(CubicBezierSpline);
REGISTER(CatmullRomSpline);
REGISTER(MoveAlongCurve);

void Spline::CheckAuthoring() {
  // Five or six points also give a curveCount of 1, so the remainder has to be tested as well.
  if (curveCount() < 1 || controlPoints.size() % 3 != 1) throw DataError({}, "a spline has 4, 7, 10... control points");
}

std::vector<Vec3> Spline::WorldToLocalPoints(std::vector<Vec3> points) const {
  for (Vec3& point : points) point = GetNode()->ToWorld(point);
  return points;
}

std::vector<Vec3> Spline::LocalToWorldPoints(std::vector<Vec3> points) const {
  for (Vec3& point : points) point = GetNode()->ToLocal(point);
  return points;
}

std::vector<Vec3> Spline::GetDrawingPoints() const {
  const std::vector<Vec3> p = WorldToLocalPoints(controlPoints);
  std::vector<Vec3> points;
  for (size_t first = 0; first + 3 < p.size(); first += 3) {
    // On a Bezier spline, point 0 of a later curve is the end of the one before, so it is skipped:
    // two curves give 31 + 30 = 61 points.
    for (int i = first == 0 ? 0 : 1; i <= divisionsPerCurve; ++i) {
      points.push_back(GetPointInCurve(static_cast<float>(i) / divisionsPerCurve, p[first], p[first + 1], p[first + 2],
                                       p[first + 3]));
    }
  }
  return points;
}

Vec3 CubicBezierSpline::GetPointInCurve(float t, Vec3 point0, Vec3 point1, Vec3 point2, Vec3 point3) const {
  const float u = 1 - t;
  return u * u * u * point0 + 3 * u * u * t * point1 + 3 * u * t * t * point2 + t * t * t * point3;
}

Vec3 CubicBezierSpline::GetPointInCurve(float t, int section) const {
  const auto point = [&](int i) { return controlPoints.at(3 * section + i); };
  return GetPointInCurve(t, point(0), point(1), point(2), point(3));
}

Vec3 CubicBezierSpline::GetPointInCurve(float t) const {
  // The negated test sends NaN to the start too.
  if (!(t > 0)) return GetPointInCurve(0, 0);
  const int section = t >= 1 ? curveCount() : GetCurveSectionNumber(t) - 1;
  // The section starts are summed in floats, so just below 1 the count may come out one too high.
  // That case ends here, together with t >= 1.
  if (section >= curveCount()) return GetPointInCurve(1, curveCount() - 1);
  // With two curves, t = 0.75 lies in section 1 and becomes (0.75 - 0.5) / 0.5 = 0.5 there.
  return GetPointInCurve((t - percentagePerSection() * static_cast<float>(section)) / percentagePerSection(), section);
}

int CubicBezierSpline::GetCurveSectionNumber(float t) const {
  int count = 0;
  for (float start = 0; start <= t; start += percentagePerSection()) ++count;
  return count;
}

Vec3 CubicBezierSpline::PerpendicularOfPoint(float t) const {
  constexpr float kReach = 0.05f;
  // Near an end the chord is taken to one side only, so that it does not reach past the curve.
  const float before = t < kReach ? t : t - kReach;
  const float after = t != kReach && t < 1 - kReach ? t + kReach : t;
  const Vec3 back = GetPointInCurve(before) - GetPointInCurve(after);
  return {-back.y, back.x, back.z};
}

Vec3 CubicBezierSpline::GetControlPoint(int index) const {
  return 3 * index < std::ssize(controlPoints) ? controlPoints.at(3 * index) : Vec3();
}

std::vector<Vec3> CubicBezierSpline::GetWorldPoints(int number) const {
  // For a number of 1 or less the step is 1, which still yields both ends.
  const float step = 1.f / static_cast<float>(std::max(number - 1, 1));
  std::vector<Vec3> points;
  for (float t = 0; t < 1; t += step) points.push_back(GetPointInCurveWorldCoordinates(t));
  points.push_back(GetPointInCurveWorldCoordinates(1));
  return points;
}

// Runs from point1 at t = 0 to point2 at t = 1; the outer points only shape the slopes.
Vec3 CatmullRomSpline::GetPointInCurve(float t, Vec3 point0, Vec3 point1, Vec3 point2, Vec3 point3) const {
  const Vec3 cubic = -point0 + 3.f * point1 - 3.f * point2 + point3;
  const Vec3 square = 2.f * point0 - 5.f * point1 + 4.f * point2 - point3;
  return 0.5f * (((cubic * t + square) * t + point2 - point0) * t + 2.f * point1);
}
