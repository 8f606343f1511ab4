// The parts of a club's floor that its games use: the ground under every place that a doll is put on, such as a lane,
// a court, a pool or an entry pad, where a game springs up, and round the spots where dolls and items are put and
// step off, a surprise ball lies or diamonds wait.
// A doll crosses them on her way, but she comes in, is let down from the panel and stops to idle only clear of them.
#pragma once

#include "engine/prelude.h"

namespace Location {

class PlayAreas;

// Something besides the places that keeps part of the floor for play.
struct IPlayGround {
  virtual ~IPlayGround() = default;

  virtual void KeepFloor(PlayAreas& areas) const = 0;
};

class PlayAreas {
 public:
  // How far a doll keeps from a spot.
  static constexpr float kSpotRoom = 1.5f;

  // Those of the scene as it is now. Keep it for a look-up or two, not longer: places come and go.
  static PlayAreas Now();

  void Keep(const Rect& floor) { _floors.push_back(floor); }
  void KeepRound(Vec2 spot) { _spots.push_back(spot); }

  bool IsClear(Vec2 point) const;
  // The clear point of `area` nearest to `point`, which is the point itself when it is clear; the point brought into
  // the area when no clear one is found.
  Vec2 NearestClear(Vec2 point, const Rect& area) const;
  // A clear point of the area that is far from all of `others`: the best of a few drawn at random. None when no
  // draw is clear.
  std::optional<Vec2> SpreadPoint(const Rect& area, std::span<const Vec2> others) const;

  const std::vector<Rect>& Floors() const { return _floors; }
  const std::vector<Vec2>& Spots() const { return _spots; }

 private:
  std::vector<Rect> _floors;
  std::vector<Vec2> _spots;
};

}  // namespace Location
