#include "support/club_visitor.h"

#include <algorithm>

std::map<std::string, engine::Data> PastTheSportLessons(std::map<std::string, engine::Data> more) {
  more.insert({{"SportClub_tutorial", 1},
               {"SpotClubLocationTutorial", 1},
               {"Characters_first_time_creatorSportClubLocation", 1}});
  return more;
}

namespace {

// Pixels, but for the units of the club.
constexpr float kCeiling = 8;                   // from the top, where she swipes
constexpr float kLift = 60;                     // how far up she lifts a thing before she carries it
constexpr float kInsideTheEdge = 10;            // where she holds a thing for the view to follow it
constexpr float kClearOfTheEdge = 200;          // where a thing is well in view, and the view stays
constexpr engine::Vec2 kDollReach{0.9f, 1.8f};  // units from a doll's middle to the edge of what a finger takes her by
constexpr float kHead = 1.2f, kLegs = 1.1f;     // units above and below her middle

// The interface is laid out for 1280 by 720, and scaled so that that fits the screen.
constexpr engine::Vec2 kLaidOutFor{1280, 720};
constexpr engine::Vec2 kCornerButtons{140, 110};  // the top corners: Home and the like
constexpr engine::Vec2 kDollPanel{330, 120};      // the bottom corners, from the bottom
// Of the width and the height of the screen: how far she swipes at most, and where she carries a thing.
constexpr float kLongestSwipe = 760 / kLaidOutFor.x, kCarryHeight = 400 / kLaidOutFor.y;

bool IsDoll(const SeenNode& node) {
  return std::ranges::any_of(node.components,
                             [](const std::string& name) { return name.ends_with("PersonageActivity"); });
}

// Taken up on a finger, a thing leaves its place and hangs at the top of the scene.
bool IsHeld(const SeenNode& node) { return node.path.find('/') == std::string::npos; }

}  // namespace

void ClubVisitor::LookAt(float x, float near) {
  const float middle = Middle(), longest = kLongestSwipe * ScreenSize().x, pixels_per_unit = PixelsPerUnit();
  for (float camera = CameraX(); std::abs(x - camera) > near;) {
    const float half = std::clamp((x - camera) * pixels_per_unit, -longest, longest) / 2;
    Drag({middle + half, kCeiling}, {middle - half, kCeiling}, 0.2);
    Wait(0.4);
    const float before = std::exchange(camera, CameraX());
    if (std::abs(camera - before) < 0.1f) break;
  }
}

void ClubVisitor::Bring(const std::string& what, const std::string& where) {
  const SeenNode carried = Find(what), goal = Find(where);
  PickUp(carried, what);
  const float middle = Middle(), comfortable = middle - kClearOfTheEdge, edge = middle - kInsideTheEdge;
  const auto offset = [&] { return LookAgain(goal).screen.x - middle; };
  if (std::abs(offset()) > comfortable) {
    MoveTo({middle + std::copysign(edge, offset()), kCarryHeight * ScreenSize().y}, 0.3);
    float camera = CameraX();
    WaitFor(
        where + " to come into view",
        [&] {
          const bool stuck = std::exchange(camera, CameraX()) == CameraX();
          return std::abs(offset()) < (stuck ? edge : comfortable);
        },
        120);
  }
  // The view glides on for a moment, and dolls walk: she aims again on the way down.
  for (const double seconds : {0.3, 0.3, 0.05}) MoveTo(Aim(goal, carried.id), seconds);
  Lift();
  Wait(0.1);
}

engine::Vec2 ClubVisitor::PickUp(const SeenNode& carried, const std::string& what) {
  const double end = Time() + kPatience;
  for (int misses = 0; Time() < end; Wait(0.1)) {
    if (const SeenNode now = LookAgain(carried);
        !now.visible || std::abs(now.screen.x - Middle()) > Middle() - kClearOfTheEdge) {
      LookAt(now.world.x);
    }
    const std::optional<engine::Vec2> point = OpenPoint(LookAgain(carried));
    if (!point) continue;
    Press(*point);
    MoveTo(*point - engine::Vec2(0, kLift), 0.15);
    if (IsHeld(LookAgain(carried))) return *point - engine::Vec2(0, kLift);
    // Something else came up, or nothing did: it goes back down where it was, and she tries again.
    MoveTo(*point, 0.15);
    Lift();
    if (++misses == 3) break;
    Wait(0.4);
  }
  GiveUp("could not pick up " + what + " clear of the other dolls");
}

std::optional<engine::Vec2> ClubVisitor::OpenPoint(const SeenNode& node, int64_t also_ignored) {
  const float pixels_per_unit = PixelsPerUnit();
  std::vector<engine::Vec2> points = {node.screen};
  if (IsDoll(node)) {
    points.push_back(node.screen - engine::Vec2(0, kHead * pixels_per_unit));
    points.push_back(node.screen + engine::Vec2(0, kLegs * pixels_per_unit));
  }
  const std::vector<SeenNode> dolls = FindAll("PersonageActivity");
  const engine::Vec2 screen = ScreenSize();
  const float scale = std::min(screen.x / kLaidOutFor.x, screen.y / kLaidOutFor.y);
  const auto open = [&](engine::Vec2 point) {
    const float from_side = std::min(point.x, screen.x - point.x);
    if ((point.y < kCornerButtons.y * scale && from_side < kCornerButtons.x * scale) ||
        (point.y > screen.y - kDollPanel.y * scale && from_side < kDollPanel.x * scale)) {
      return false;
    }
    return std::ranges::none_of(dolls, [&](const SeenNode& doll) {
      const engine::Vec2 gap = glm::abs(doll.screen - point) / pixels_per_unit;
      return doll.id != node.id && doll.id != also_ignored && gap.x < kDollReach.x && gap.y < kDollReach.y;
    });
  };
  const auto found = std::ranges::find_if(points, open);
  return found == points.end() ? std::nullopt : std::optional(*found);
}

engine::Vec2 ClubVisitor::Aim(const SeenNode& goal, int64_t carried) {
  const SeenNode now = LookAgain(goal);
  return OpenPoint(now, carried).value_or(now.screen);
}

void ClubVisitor::SetDown(const std::string& doll, engine::Vec3 feet) {
  const SeenNode carried = Find(doll);
  const engine::Vec2 finger = PickUp(carried, doll);
  const engine::Vec2 hanging = ScreenPoint(LookAgain(carried).world) - finger;  // from the finger to her feet
  MoveTo(ScreenPoint(feet) - hanging, 0.4);
  Wait(0.1);
  MoveTo(ScreenPoint(feet) - hanging);  // the view may have glided on meanwhile
  Lift();
  Wait(0.1);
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

// The club's camera shows the same height of the club at every shape of screen, and as much of its width as the shape
// gives.
float ClubVisitor::PixelsPerUnit() {
  const engine::Vec3 camera = Find("Club/Camera").world;
  return ScreenPoint({camera.x + 1, camera.y, 0}).x - ScreenPoint({camera.x, camera.y, 0}).x;
}

void ClubVisitor::WaitUntilFree(const std::string& doll, double timeout) {
  WaitFor("the doll to leave her place", [&] { return IsFree(doll); }, timeout);
}
