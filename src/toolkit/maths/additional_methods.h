// Where segments cross, for cutting paper. As a component it remembers where a cut went in and came out.
#pragma once

#include "engine/prelude.h"

class AdditionalMethods : public Component {
 public:
  AUTHORED(AdditionalMethods, Component);

  static inline Ref<AdditionalMethods> Instance;

  // Touching ends count; parallel segments never do.
  static bool LineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
  // Of the endless lines. Throws when they are parallel.
  static Vec2 LineIntersectionPoint(Vec2 ps1, Vec2 pe1, Vec2 ps2, Vec2 pe2);
  // Whether the newest segment of a path crosses an older one.
  static bool isLineCollide(std::span<const Vec3> points);
  // Whether the line crosses an open outline. The first crossing since the flags were cleared fills the first set
  // below, each later one the second.
  bool isLineCollideVerticles(std::span<const Vec2> pointsList, Vec2 line_start, Vec2 line_end);

  bool get_IntersectionPoint_1 = false, get_IntersectionPoint_2 = false;
  Vec2 IntersectionPoint_1, segment_1_start, segment_1_end;
  Vec2 IntersectionPoint_2, segment_2_start, segment_2_end;

 private:
  void OnCreated() override { Instance = this; }
};
