// The winter memory cards, reached from the winter panel in a club in December. The child turns cards where she sees
// them, remembers the pictures that she has seen, and pairs them: deals of two, three and four pairs. Left alone, she
// is shown a card. When the clock runs out she has twenty snowflakes and is back in the club; a second visit, left by
// the home button, brings her back there too.
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

using engine::Vec2;

constexpr char kClub[] = "SportClubLocation", kGame[] = "WinterEventFindPair";
constexpr char kSnowflakes[] = "ResourceCount-Snowflake", kCards[] = "Quilt/card";
constexpr double kTurn = 0.75;  // a card turned up, with a little to spare
constexpr double kIdle = 5.5;   // the hint's patience, and a little more

// Past the club's lessons, and with the winter calendar and lesson behind her: they have play-throughs of their own.
PlayOptions InDecember() {
  return {.scene = kClub,
          .settings = PastTheSportLessons({{"DailyRewardWinter", 7}, {"WinterPanelTutorial", 1}}),
          .arguments = {"--date", "2026-12-15T10:00:00"}};
}

void OpenFromTheTree(Player& child) {
  child.Wait(2);
  child.Tap("Reception/Tree");
  child.WaitForEvent("sound", "winter_panel_show");
  child.Wait(1);
  child.Tap("OpenGame:scenes=WinterEventFindPair");
  child.Until(kGame);
}

class WinterCards : public testing::Test {
 protected:
  // The cards of the deal on the table, once all of them have come up to their full size.
  std::vector<SeenNode> Deal() {
    std::vector<SeenNode> cards;
    child.WaitFor(
        "a new deal on the table",
        [&] {
          cards = child.FindAll(kCards);
          std::erase_if(cards, [&](const SeenNode& card) { return matched.contains(card.id); });
          // Against the quilt's own scale, which is the interface's on this screen.
          const float full = child.Find("Hud/Quilt").scale.x;
          return !cards.empty() &&
                 std::ranges::all_of(cards, [full](const SeenNode& c) { return c.scale.x > 0.99f * full; });
        },
        10);
    return cards;
  }

  // The picture that shows where this card lies, if it is face up.
  std::string PictureOn(const SeenNode& card) {
    for (const SeenNode& icon : child.FindAll("Face/Icon")) {
      if (glm::distance(icon.screen, card.screen) < 20) return icon["picture"].Text();
    }
    return "";
  }

  int64_t Snowflakes() {
    const engine::Data count = child.Setting(kSnowflakes);
    return count.IsNull() ? 0 : count.Int();
  }

  std::string TurnUp(const SeenNode& card) {
    child.Tap(card.screen);
    child.Wait(kTurn);
    return PictureOn(card);
  }

  // Turns cards two at a time until every pair of the deal has gone; a pair that she knows she turns at once.
  void FindAllPairs(const std::vector<SeenNode>& cards) {
    std::map<int64_t, std::string> seen;
    size_t pairs = 0;
    const auto partner_of = [&](int64_t id) -> const SeenNode* {
      for (const SeenNode& other : cards) {
        if (other.id != id && !matched.contains(other.id) && seen.contains(other.id) && seen[other.id] == seen[id])
          return &other;
      }
      return nullptr;
    };
    const auto unseen = [&](int64_t besides) -> const SeenNode* {
      for (const SeenNode& card : cards) {
        if (card.id != besides && !matched.contains(card.id) && !seen.contains(card.id)) return &card;
      }
      return nullptr;
    };
    for (int turns = 0; pairs < cards.size() / 2; ++turns) {
      ASSERT_LT(turns, 20) << "a deal of " << cards.size() << " cards takes too long";
      const SeenNode* first = nullptr;
      for (const SeenNode& card : cards) {
        if (!matched.contains(card.id) && seen.contains(card.id) && partner_of(card.id)) first = &card;
      }
      if (!first) first = unseen(0);
      ASSERT_NE(first, nullptr);
      seen[first->id] = TurnUp(*first);
      ASSERT_FALSE(seen[first->id].empty()) << "the card turned up shows its picture";
      const SeenNode* second = partner_of(first->id);
      if (!second) second = unseen(first->id);
      ASSERT_NE(second, nullptr);
      seen[second->id] = TurnUp(*second);
      if (seen[first->id] == seen[second->id]) {
        matched.insert(first->id);
        matched.insert(second->id);
        ++pairs;
        EXPECT_TRUE(child.Happened("sound", "SFX_card_pair"));
        child.ForgetEvents();
      } else {
        child.Wait(kTurn);  // both turn back
        EXPECT_EQ(PictureOn(*first), "");
      }
    }
  }

  // Turns this card up with each of the others in turn until its partner shows, and so pairs it.
  void PairUp(const std::vector<SeenNode>& cards, const SeenNode& card) {
    for (const SeenNode& other : cards) {
      if (other.id == card.id) continue;
      const std::string mine = TurnUp(card), theirs = TurnUp(other);
      if (mine == theirs) {
        matched.insert(card.id);
        matched.insert(other.id);
        return;
      }
      child.Wait(kTurn);
    }
    FAIL() << "the card has no partner";
  }

  ClubVisitor child{InDecember()};
  std::set<int64_t> matched;
};

TEST_F(WinterCards, PairsOverDealsOfTwoThreeAndFourThenTheClockPaysTwentyAndLeadsBack) {
  const int64_t before = Snowflakes();
  OpenFromTheTree(child);

  // Left alone at the first deal, she is shown a card to turn.
  std::vector<SeenNode> cards = Deal();
  EXPECT_TRUE(child.Happened("sound", "winter_cards_hello"));
  ASSERT_EQ(cards.size(), 4u);
  child.Wait(kIdle);
  ASSERT_TRUE(child.Sees("Finger"));
  EXPECT_LT(glm::distance(child.Find("Finger").screen, cards.front().screen), 60);

  // The deal of every picture twice, and one pair more each time.
  for (const size_t size : {4u, 6u, 8u}) {
    SCOPED_TRACE(size);
    if (size > 4) cards = Deal();
    ASSERT_EQ(cards.size(), size);
    FindAllPairs(cards);
    EXPECT_FALSE(child.Sees("Finger"));
  }
  EXPECT_EQ(Deal().size(), 8u) << "four pairs is the most";
  EXPECT_EQ(Snowflakes(), before) << "nothing is paid for pairs";

  child.WaitToSee("WinterEvent", 60);
  EXPECT_EQ(Snowflakes(), before + 20);
  EXPECT_TRUE(child.Happened("sound", "SFX_cards_one"));
  child.LeaveWinPanel(kGame, kClub);

  // Again, and home at once.
  OpenFromTheTree(child);
  Deal();
  child.Tap("Home");
  child.Until(kClub);
}

// The clock runs out on a deal with a pair gone from it, where the win panel's buttons lie over the gone cards: they
// take her taps, and the first takes her back to the club (the gone cards took them, and the panel stayed for good).
TEST_F(WinterCards, TheWinPanelTakesTheTapsOverCardsThatHaveGone) {
  OpenFromTheTree(child);
  for (const size_t size : {4u, 6u}) {
    SCOPED_TRACE(size);
    FindAllPairs(Deal());
  }
  const std::vector<SeenNode> cards = Deal();
  ASSERT_EQ(cards.size(), 8u);
  // The lowest card on the right, where the panel's buttons come.
  PairUp(cards,
         *std::ranges::max_element(cards, {}, [](const SeenNode& card) { return card.screen.x + card.screen.y; }));
  child.WaitToSee("WinterEvent", 60);
  child.LeaveWinPanel(kGame, kClub);
}

// Opened straight by its name, with no club behind it, the home button leads to the map.
TEST(WinterCardsAlone, HomeLeadsToTheMap) {
  Player child({.scene = kGame, .arguments = {"--date", "2026-12-15T10:00:00"}});
  child.WaitToSee(kCards, 3);
  child.Tap("Home");
  child.Until("Map");
}

// The window and the fir stand whole on the screen at every shape, and the fireplace whole or not at all, clear of the
// clock, the counter, Home, the cards and one another. The wall, its panel, the floor, the rug and the garland run
// under everything, and the snow is the window's.
TEST(WinterCardsRoom, StandsWholeAndClearOfTheButtonsAtEveryShape) {
  for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    Player child(
        {.scene = kGame, .arguments = {"--size", screen, "--date", "2026-12-15T10:00:00"}, .data_folder = screen});
    child.Wait(2);
    const engine::Rect whole{{0, 0}, child.ScreenSize()};
    std::vector<SeenNode> above;
    for (const char* thing : {"Hud/Home", "Hud/Time", "Hud/Time/Clock", "Hud/Snowflakes", "Hud/Quilt"}) {
      above.push_back(child.Find(thing));
    }
    std::vector<SeenNode> shown{child.Find("Room/Window"), child.Find("Room/Fir")};
    for (const SeenNode& fireplace : child.FindAll("Room/Fireplace")) {
      if (fireplace.bounds && fireplace.bounds->Overlaps(whole)) shown.push_back(fireplace);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      const SeenNode& seen = shown[i];
      ASSERT_TRUE(seen.bounds) << seen.path;
      EXPECT_TRUE(whole.Contains(seen.bounds->min) && whole.Contains(seen.bounds->max)) << seen.path << " is cut";
      for (const SeenNode& button : above) {
        ASSERT_TRUE(button.bounds) << button.path;
        EXPECT_FALSE(seen.bounds->Overlaps(*button.bounds)) << seen.path << " under " << button.path;
      }
      for (size_t j = i + 1; j < shown.size(); ++j) {
        EXPECT_FALSE(seen.bounds->Overlaps(*shown[j].bounds)) << seen.path << " over " << shown[j].path;
      }
    }
  }
}

}  // namespace
