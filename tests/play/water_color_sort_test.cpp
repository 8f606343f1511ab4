// The water-colour sort, entered from the drawing club's puzzle room: the lesson, five levels solved by reading the
// flasks off the screen, the diamonds, and the way back.
#include <deque>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"
#include "support/screen_size.h"

namespace {

constexpr char kClub[] = "DrawClubLocation", kGame[] = "WaterColorSort";
constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr char kDoor[] = "EntryPointController:nextCabinet=COLOR_PUZZLE";
constexpr double kPour = 3.4;       // from the tap on the target until the flask stands again
constexpr double kNextLevel = 2.5;  // from the last pour until the next flasks are filled
constexpr size_t kFull = 4;

// What the flasks show, left to right, each as its colours from the bottom up.
using Table = std::vector<std::vector<std::string>>;

bool IsSorted(const Table& table) {
  return std::ranges::all_of(table, [](const auto& flask) {
    return flask.empty() || (flask.size() == kFull && std::ranges::count(flask, flask.front()) == kFull);
  });
}

// The whole top run of one colour, as far as there is room.
std::optional<Table> Poured(const Table& table, size_t from, size_t to) {
  const auto& source = table[from];
  const auto& target = table[to];
  if (from == to || source.empty() || target.size() >= kFull) return {};
  if (source.size() == kFull && std::ranges::count(source, source.front()) == kFull) return {};
  if (!target.empty() && target.back() != source.back()) return {};
  Table next = table;
  while (!next[from].empty() && next[from].back() == source.back() && next[to].size() < kFull) {
    next[to].push_back(next[from].back());
    next[from].pop_back();
  }
  return next;
}

// The fewest pours that sort the table, found breadth first.
std::vector<std::pair<size_t, size_t>> Plan(const Table& start) {
  std::map<Table, std::pair<Table, std::pair<size_t, size_t>>> came_from;
  std::deque<Table> open{start};
  came_from[start] = {};
  while (!open.empty()) {
    const Table table = open.front();
    open.pop_front();
    if (IsSorted(table)) {
      std::vector<std::pair<size_t, size_t>> pours;
      for (Table at = table; at != start; at = came_from[at].first) pours.insert(pours.begin(), came_from[at].second);
      return pours;
    }
    for (size_t from = 0; from < table.size(); ++from) {
      for (size_t to = 0; to < table.size(); ++to) {
        const std::optional<Table> next = Poured(table, from, to);
        if (next && came_from.emplace(*next, std::pair{table, std::pair{from, to}}).second) open.push_back(*next);
      }
    }
  }
  ADD_FAILURE() << "no way to sort these flasks";
  return {};
}

class WaterColorSort : public testing::Test {
 protected:
  void GoIn() {
    child.LookAt(kDoor);
    child.Bring("PersonageActivity", kDoor);
    child.Until(kGame);
    child.Wait(2);
  }

  // Each flask is a column of coloured water; a clear place holds none.
  std::pair<Table, std::vector<SeenNode>> LookAtTheFlasks() {
    std::map<long, std::vector<SeenNode>> columns;
    for (const SeenNode& unit : child.FindAll("Unit*")) columns[std::lround(unit.world.x * 10)].push_back(unit);
    Table table;
    std::vector<SeenNode> flasks;
    for (auto& [x, units] : columns) {
      std::ranges::sort(units, {}, [](const SeenNode& unit) { return unit.world.y; });
      std::vector<std::string> colours;
      for (const SeenNode& unit : units) {
        const engine::Data& colour = unit["color"];
        if (colour.Items().at(3).Float() > 0) colours.push_back(colour.ToJson());
      }
      table.push_back(colours);
      flasks.push_back(units.at(1));
    }
    return {table, flasks};
  }

  void Pour(const std::vector<SeenNode>& flasks, size_t from, size_t to) {
    child.Tap(flasks.at(from));
    child.Wait(0.4);
    child.Tap(flasks.at(to));
    child.Wait(kPour);
  }

  void SolveALevel() {
    const auto [start, flasks] = LookAtTheFlasks();
    ASSERT_EQ(start.size(), 5u);
    EXPECT_FALSE(IsSorted(start));
    for (const auto& [from, to] : Plan(start)) Pour(flasks, from, to);
    EXPECT_TRUE(IsSorted(LookAtTheFlasks().first));
  }

  std::string Counter() { return child.Find("Rounds/Text").text; }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})}};
};

TEST_F(WaterColorSort, TheLessonAndFiveLevelsPayThirtyAndTheNextVisitStartsWithoutTheFinger) {
  child.Tap("Clubs/Art");
  child.Until(kClub);
  child.Wait(2);
  GoIn();
  EXPECT_TRUE(child.Happened("sound", "zumclub_68"));

  // The lesson: two flasks, a finger on the first and then on the last, and no counter yet.
  auto [lesson, two] = LookAtTheFlasks();
  ASSERT_EQ(lesson.size(), 2u);
  EXPECT_FALSE(child.Sees("Rounds"));
  const auto finger_near = [&](const SeenNode& flask) {
    const SeenNode finger = child.Find("Finger");
    return std::abs(finger.screen.x - child.LookAgain(flask).screen.x) < 40;
  };
  EXPECT_TRUE(finger_near(two[0]));
  child.Tap(two[0]);
  child.Wait(0.4);
  EXPECT_TRUE(finger_near(two[1]));
  child.Tap(two[1]);
  child.Wait(kPour);
  EXPECT_TRUE(IsSorted(LookAtTheFlasks().first));
  EXPECT_EQ(child.Setting("Water_Color_Sort_Tutorial"), 1);
  EXPECT_TRUE(child.Happened("sound", "SFX_give_ice_cream_ZUM"));

  for (int level = 2; level <= 5; ++level) {
    SCOPED_TRACE(level);
    child.Wait(kNextLevel);
    EXPECT_EQ(Counter(), fmt::format("{}/5", level - 1));
    EXPECT_FALSE(child.Sees("Finger"));
    SolveALevel();
  }
  child.WaitToSee("ColorMixWinPanel", 4);
  EXPECT_EQ(Counter(), "5/5");
  EXPECT_EQ(child.Setting(kDiamonds), 130);
  child.LeaveWinPanel(kGame, kClub);

  const engine::Data back_with = child.Setting(kDiamonds);  // the panel may have doubled them

  // Again: five flasks at once, the counter from nought, and home by the button.
  child.Wait(2);
  GoIn();
  EXPECT_EQ(LookAtTheFlasks().first.size(), 5u);
  EXPECT_EQ(Counter(), "0/5");
  EXPECT_FALSE(child.Sees("Finger"));
  SolveALevel();
  child.Wait(kNextLevel);
  EXPECT_EQ(Counter(), "1/5");
  child.Tap("Home");
  child.Until(kClub);
  EXPECT_EQ(child.Setting(kDiamonds), back_with) << "a level alone pays nothing";
}

// What the workshop shows is whole or off the screen, and stays clear of the buttons and the counter; the wall, its
// tiles, the table and the cloth run under everything.
void ExpectTheRoomWholeAndClearOfTheButtons(Player& child) {
  const std::set<std::string> under_everything{"Workshop/Wall", "Workshop/Tiles", "Workshop/Table", "Workshop/Cloth"};
  std::vector<SeenNode> buttons;
  for (const char* button : {"Hud/Home", "Hud/Reload", "Hud/Rounds"}) {
    for (const SeenNode& found : child.FindAll(button)) buttons.push_back(found);
  }
  ASSERT_GE(buttons.size(), 2u);
  EXPECT_GE(ExpectWholeOrOffAndClearOf(child, "Workshop/*", buttons,
                                       [&](const SeenNode& thing) { return under_everything.contains(thing.path); }),
            7);
}

TEST(WaterColorSortRoom, ShowsWholeOrNotAtAllAndClearOfTheButtonsAtEveryShapeInTheLessonAndWithFiveFlasks) {
  for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    Player child({.scene = kGame, .arguments = {"--size", screen}, .data_folder = screen});
    child.Until(kGame);
    child.Wait(2);
    {
      SCOPED_TRACE("the lesson");
      ExpectTheRoomWholeAndClearOfTheButtons(child);
    }
    const std::vector<SeenNode> two = child.FindAll("FlaskModel");
    ASSERT_EQ(two.size(), 2u);
    child.Tap(two[0]);
    child.Wait(0.4);
    child.Tap(two[1]);
    child.Wait(kPour + kNextLevel + 1.5);  // and the view eases back over the row of five
    ASSERT_EQ(child.FindAll("FlaskModel").size(), 5u);
    SCOPED_TRACE("five flasks");
    ExpectTheRoomWholeAndClearOfTheButtons(child);
  }
}

}  // namespace
