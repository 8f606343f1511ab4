#include "support/club_visitor.h"

#include <algorithm>

namespace {

// For the default screen of 1280 by 720.
constexpr float kMiddle = 640, kPixelsPerUnit = 56.25f;
constexpr float kCeiling = 8, kLongestSwipe = 760;
constexpr float kEdge = 630, kComfortable = 440;  // from the middle
constexpr engine::Vec2 kDollReach{1, 1.8f};       // units from her middle

}  // namespace

void ClubVisitor::LookAt(float x) {
  for (float camera = CameraX(); std::abs(x - camera) > 2;) {
    const float half = std::clamp((x - camera) * kPixelsPerUnit, -kLongestSwipe, kLongestSwipe) / 2;
    Drag({kMiddle + half, kCeiling}, {kMiddle - half, kCeiling}, 0.2);
    Wait(0.4);
    const float before = std::exchange(camera, CameraX());
    if (std::abs(camera - before) < 0.1f) break;
  }
}

void ClubVisitor::Bring(const std::string& what, const std::string& where) {
  const SeenNode carried = Find(what), goal = Find(where);
  WaitFor(what + " to be clear of dolls", [&] { return !IsBehindDoll(LookAgain(carried)); });
  LookAt(LookAgain(carried).world.x);
  Press(LookAgain(carried).screen);
  const auto offset = [&] { return LookAgain(goal).screen.x - kMiddle; };
  if (std::abs(offset()) > kComfortable) {
    MoveTo({kMiddle + std::copysign(kEdge, offset()), 400}, 0.2);
    float camera = CameraX();
    WaitFor(
        where + " to come into view",
        [&] {
          const bool stuck = std::exchange(camera, CameraX()) == CameraX();
          return std::abs(offset()) < (stuck ? kEdge : kComfortable);
        },
        120);
  }
  // The view glides on for a moment, and dolls walk.
  for (const double seconds : {0.3, 0.3, 0.05}) MoveTo(LookAgain(goal).screen, seconds);
  Lift();
  Wait(0.1);
}

bool ClubVisitor::IsBehindDoll(const SeenNode& node) {
  return std::ranges::any_of(FindAll("PersonageActivity"), [&](const SeenNode& doll) {
    const engine::Vec2 gap = glm::abs(doll.screen - node.screen) / kPixelsPerUnit;
    return doll.id != node.id && gap.x < kDollReach.x && gap.y < kDollReach.y;
  });
}

void ClubVisitor::Snatch(const std::string& what) {
  LookAt(what);
  const engine::Vec2 from = Find(what).screen;
  Drag(from, {from.x, 150});
}

std::string ClubVisitor::Doll(int index) {
  if (_dolls.empty()) {
    WaitFor("the dolls", [&] { return std::ssize(FindAll("PersonageActivity")) > index; });
    for (const SeenNode& doll : FindAll("PersonageActivity")) _dolls.push_back("@" + std::to_string(doll.id));
  }
  return _dolls.at(index);
}

void ClubVisitor::WaitUntilFree(const std::string& doll, double timeout) {
  WaitFor("the doll to leave her place", [&] { return IsFree(doll); }, timeout);
}
