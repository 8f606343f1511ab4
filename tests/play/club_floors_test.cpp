// A doll set down anywhere on a club's floor stands in front of all that stands behind her: nothing whose foot is
// further back than hers is drawn over her.
#include <set>

#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr float kStep = 3;                          // along the floor, from one point to the next
constexpr float kDepths[] = {-2.6f, -3.5f, -4.4f};  // from the back of where dolls walk to its front
constexpr float kClearOfTheWall = 1.5f;             // of a room's ends
constexpr float kBehind = 4;                        // pixels by which a thing's foot stands above hers
constexpr float kClearOfMats = 2.5f;

class TheFloorOf : public testing::TestWithParam<const char*> {};

// The thing that stands on the floor and that a drawn part belongs to: a room's piece of furniture or item, a doll, or
// what stands by itself in the scene. Things of the same name are taken as one.
std::string ThingOf(const std::string& path, const std::vector<std::string>& holders) {
  for (const std::string& holder : holders) {
    if (!path.starts_with(holder + "/")) continue;
    const size_t end = path.find('/', holder.size() + 1);
    return path.substr(0, end);
  }
  return path.substr(0, path.find('/'));
}

// How low on the screen it reaches: where it stands.
float FootOf(const std::string& thing, const std::vector<SeenNode>& all) {
  float foot = -1e9f;
  for (const SeenNode& node : all) {
    if (node.bounds && (node.path == thing || node.path.starts_with(thing + "/")))
      foot = std::max(foot, node.bounds->max.y);
  }
  return foot;
}

// What does not stand on the floor: a doll's wish and the bar that fills as she has it, which float over every doll so
// that they are seen, and sparkles and splashes in the air. And what shows only within a mask of its own thing.
bool StandsNowhere(const SeenNode& node) {
  return node.path.find("doll/Cloud") != std::string::npos || node.path.find("doll/Bar") != std::string::npos ||
         std::ranges::count(node.components, "engine::Particles") > 0 || node["masking"].Text() != "None";
}

TEST_P(TheFloorOf, ShowsADollInFrontOfAllThatStandsBehindHer) {
  const std::string club = GetParam();
  ClubVisitor child(
      {.scene = club,
       .settings = {{"SportClub_tutorial", 1}, {"SpotClubLocationTutorial", 1}, {"WaterClubLocationTutorial", 1}}});
  child.Wait(2);
  std::vector<engine::Vec3> points;
  for (const SeenNode& room : child.FindAll("Room")) {
    const float half = static_cast<float>(room["width"].Number()) / 2;
    for (float x = room.world.x - half + kClearOfTheWall; x <= room.world.x + half - kClearOfTheWall; x += kStep) {
      points.push_back({x, kDepths[points.size() % std::size(kDepths)], 0});
    }
  }
  std::ranges::sort(points, {}, [](const engine::Vec3& point) { return point.x; });
  ASSERT_GT(points.size(), 20u);
  std::vector<std::string> holders;
  for (const SeenNode& room : child.FindAll("Room")) holders.push_back(room.path);
  for (const char* dolls : {"Club/Persons", "Dolls/Persons"}) holders.emplace_back(dolls);
  // Not on the mats that lead to the games, where the Play button would come up over her.
  for (const SeenNode& entry : child.FindAll("EntryPointController")) {
    std::erase_if(points, [&](const engine::Vec3& point) { return std::abs(point.x - entry.world.x) < kClearOfMats; });
  }
  const std::string doll = child.Doll(0);
  engine::Vec3 free = child.Find(doll).world;  // where she stood last on no place
  int seen = 0;
  for (const engine::Vec3& point : points) {
    child.LookAt(point.x, 1);
    try {
      child.SetDown(doll, point);
    } catch (const std::runtime_error& missed) {  // what stands behind her took the finger: she stays where she stood
      ADD_FAILURE() << "she was not lifted by a press on her, set down at " << free.x << ", " << free.y << "\n"
                    << missed.what();
      break;
    }
    child.Wait(0.2);
    if (!child.IsFree(doll)) {  // a place took her: she is taken off it at once, before it leads her away
      child.SetDown(doll, free);
      continue;
    }
    free = point;
    const SeenNode her = child.Find(doll);
    if (glm::distance(her.world, point) > 0.3f) continue;  // beyond where dolls may stand
    ++seen;
    const float feet = child.ScreenPoint(her.world).y;
    std::vector<SeenNode> over = child.DrawnOver(doll);
    std::erase_if(over, StandsNowhere);
    if (over.empty()) continue;
    const std::vector<SeenNode> all = child.FindAll("*");
    std::set<std::string> told;
    for (const SeenNode& part : over) {
      const std::string thing = ThingOf(part.path, holders);
      const float foot = FootOf(thing, all);
      if (foot > feet - kBehind || !told.insert(thing).second) continue;  // it stands in front of her
      ADD_FAILURE() << thing << " (" << part.path << "), whose foot is at " << foot << ", over her feet at " << feet
                    << ", set down at " << point.x << ", " << point.y;
    }
  }
  EXPECT_GT(seen, static_cast<int>(points.size()) / 3) << "most of the floor is free";
}

INSTANTIATE_TEST_SUITE_P(Clubs, TheFloorOf,
                         testing::Values("SportClubLocation", "DrawClubLocation", "DanceClubLocation",
                                         "WaterClubLocation"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
