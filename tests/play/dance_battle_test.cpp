// The dance battle, entered from the dance club's stage: a quick child who reads each card and taps its moves (both
// at once, with two fingers, when a card asks for two) beats the club's dancer for 30 diamonds; one who only watches
// loses and is paid 10. Both come back to the battle's mat in the club, and a second visit can be paused and left
// halfway.
#include <optional>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr char kClub[] = "DanceClubLocation", kDiamonds[] = "ResourceCount-Diamonds";
constexpr char kMat[] = "EntryPointController:nextCabinet=DANCE_BATTLE";
constexpr double kScrollSeconds = 0.4;  // for the row to bring up the next card

// The card at the head of a row: the one that stands nearest its origin.
std::optional<SeenNode> HeadOf(Player& child, const std::string& row) {
  const engine::Vec2 origin = child.Find(row + "/Origin").screen;
  std::optional<SeenNode> head;
  for (const SeenNode& card : child.FindAll("ActionView:path=" + row)) {
    if (!head || glm::distance(card.screen, origin) < glm::distance(head->screen, origin)) head = card;
  }
  return head;
}

// The move icons on a card, as the screen shows them: those in its place.
std::vector<std::string> MovesOn(Player& child, const std::optional<SeenNode>& card) {
  std::vector<std::string> moves;
  if (!card || !card->bounds) return moves;
  for (const SeenNode& icon : child.FindAll("Image:path=" + card->path + "/Icons/Icon")) {
    if (card->bounds->Contains(icon.screen)) moves.push_back(icon["picture"].Text());
  }
  return moves;
}

// The button that shows this move, wherever the shuffles have put it.
SeenNode ButtonOf(Player& child, const std::string& move) {
  for (const SeenNode& button : child.FindAll("InputAction")) {
    if (child.Find("Image:path=" + button.path + "/Icon")["picture"].Text() == move) return button;
  }
  ADD_FAILURE() << "no button shows " << move;
  return {};
}

// Taps the moves of a card, the two of a card of two at once.
void Answer(Player& child, const std::vector<std::string>& moves) {
  for (size_t finger = 0; finger < moves.size(); ++finger)
    child.Press(ButtonOf(child, moves[finger]), static_cast<int>(finger));
  for (size_t finger = 0; finger < moves.size(); ++finger) child.Lift(static_cast<int>(finger));
}

class DanceBattlePlay : public testing::Test {
 protected:
  void EnterFromTheClub() {
    child.Tap("Clubs/Dance");
    child.Until(kClub);
    child.Wait(2);
    child.Bring("PersonageActivity", kMat);
    child.Until("DanceBattle");
  }

  std::vector<std::string> CurrentCard() { return MovesOn(child, HeadOf(child, "PlayerRow")); }
  SeenNode ButtonOf(const std::string& move) { return ::ButtonOf(child, move); }

  // Leaves the panel as a child does, and finds the doll at the battle's mat.
  void BackToTheMat() {
    child.LeaveWinPanel("DanceBattle", kClub);
    child.Wait(1.5);
    const float x = child.Find(kMat).world.x;
    EXPECT_TRUE(std::ranges::any_of(child.FindAll("PersonageActivity"), [x](const SeenNode& doll) {
      return doll.visible && std::abs(doll.world.x - x) < 2;
    }));
  }

  int Score(const char* panel) { return std::stoi(child.Find(std::string(panel) + "/Score").text); }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})}};
};

TEST_F(DanceBattlePlay, AQuickDancerWinsWithTwoFingersOnTheDoubleCards) {
  EnterFromTheClub();
  child.WaitForEvent("sound", "zumclub_42");
  int doubles = 0;
  bool tookTime = false;
  while (!child.Sees("DanceBattleWinPanel") && !child.Sees("DanceBattleLosePanel")) {
    if (!child.Sees("Moves")) {
      child.Wait(0.2);
      continue;
    }
    if (!tookTime && child.Sees("Bonus") && child.Find("Bonus").world.y > -1) {
      child.Tap(child.Find("Bonus"));
      tookTime = true;
    }
    const std::vector<std::string> moves = CurrentCard();
    if (moves.size() == 2) ++doubles;
    Answer(child, moves);
    child.Wait(kScrollSeconds);
  }
  EXPECT_GT(doubles, 0) << "no card asked for two moves";
  EXPECT_TRUE(child.Happened("sound", "zumclub_43"));
  EXPECT_TRUE(tookTime && child.Happened("sound", "SFX_take_time_up"));
  EXPECT_FALSE(child.Happened("sound", "SFX_move_buttons")) << "every answer was right";
  EXPECT_TRUE(child.Sees("DanceBattleWinPanel"));
  EXPECT_GT(Score("PlayerScore"), Score("EnemyScore"));
  EXPECT_EQ(child.Setting(kDiamonds), 130);
  BackToTheMat();
}

// The stage on every screen: the speakers beside it show whole or not at all, and the tray of moves stops short of
// both dancers' shoes.
TEST(DanceBattleStage, ItsSpeakersShowWholeOrNotAtAllAndTheMovesLeaveTheDancersFeetInSight) {
  constexpr float kShoes = 0.6f;  // units from a dancer's middle to the outer edge of her shoes
  for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(size);
    Player child({.scene = "DanceBattle", .arguments = {"--size", size}});
    child.WaitToSee("Moves/Arms", 10);
    child.Wait(1);
    const float width = child.ScreenSize().x;
    for (const SeenNode& speaker : child.FindAll("Speakers/*/Box")) {
      ASSERT_TRUE(speaker.bounds) << speaker.path;
      const bool away = speaker.bounds->max.x <= 0 || speaker.bounds->min.x >= width;
      const bool whole = speaker.bounds->min.x >= 0 && speaker.bounds->max.x <= width;
      EXPECT_TRUE(away || whole) << speaker.path << " is cut at the screen's edge: " << speaker.bounds->min.x << " to "
                                 << speaker.bounds->max.x;
    }
    const engine::Rect tray = *child.Find("Hud/Moves").bounds;
    for (const char* place : {"PlayerPlace", "EnemyPlace"}) {
      const engine::Vec3 feet = child.Find(place).world;
      for (const float side : {-kShoes, kShoes}) {
        EXPECT_FALSE(tray.Contains(child.ScreenPoint(feet + engine::Vec3(side, 0.1f, 0))))
            << "the tray covers a shoe of the dancer at " << place;
      }
    }
  }
}

// The moment that two fingers are needed, both moves must be seen: a card of two at the head of either row shows whole,
// inside its row and on the screen, at every shape.
TEST(DanceBattleRows, ACardOfTwoAtTheHeadOfEitherRowShowsWhole) {
  for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(size);
    Player child({.scene = "DanceBattle", .arguments = {"--size", size}});
    child.WaitToSee("Moves/Arms", 10);
    const engine::Rect screen{{0, 0}, child.ScreenSize()};
    std::set<std::string> seen;  // the rows that have had a card of two at their head
    while (seen.size() < 2 && !child.Sees("DanceBattleWinPanel") && !child.Sees("DanceBattleLosePanel")) {
      for (const std::string row : {"PlayerRow", "EnemyRow"}) {
        const std::optional<SeenNode> head = HeadOf(child, row);
        const SeenNode origin = child.Find(row + "/Origin");
        // Once it has come to rest there, enlarged.
        if (MovesOn(child, head).size() != 2 || head->scale.x < 1.14f * origin.scale.x ||
            glm::distance(head->screen, origin.screen) > 1)
          continue;
        seen.insert(row);
        for (const engine::Rect& around : {*child.Find(row).bounds, screen}) {
          const engine::Rect within{around.min - 1.f, around.max + 1.f};
          EXPECT_TRUE(within.Contains(head->bounds->min) && within.Contains(head->bounds->max))
              << row << "'s card of two is cut: it stands from " << head->bounds->min.x << " to " << head->bounds->max.x
              << ", within " << around.min.x << " to " << around.max.x;
        }
      }
      if (child.Sees("Moves")) Answer(child, MovesOn(child, HeadOf(child, "PlayerRow")));
      child.Wait(kScrollSeconds);
    }
    EXPECT_EQ(seen.size(), 2u) << "a row never had a card of two at its head";
  }
}

// A row at rest shows whole cards only, the one to answer and those to come that fit in it, never a piece of one at its
// inner end; and an answered card, in either row, fades as it shrinks away, so that the bright card is always the one
// to answer.
TEST(DanceBattleRows, AtRestARowShowsWholeCardsAndEitherRowFadesTheAnsweredOne) {
  constexpr float kFocus = 1.15f;  // how much the card to answer is enlarged
  for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(size);
    Player child({.scene = "DanceBattle", .arguments = {"--size", size}});
    child.WaitToSee("Moves/Arms", 10);
    child.WaitForEvent("sound", "zumclub_42");
    std::set<std::string> atRest, faded;  // the rows seen so
    for (int look = 0; look < 80 && child.Sees("Moves"); ++look) {
      for (const std::string row : {"PlayerRow", "EnemyRow"}) {
        const SeenNode origin = child.Find(row + "/Origin");
        const std::optional<SeenNode> head = HeadOf(child, row);
        const bool resting = head && glm::distance(head->screen, origin.screen) <= 1 &&
                             head->scale.x >= (kFocus - 0.01f) * origin.scale.x;
        const engine::Rect within{child.Find(row).bounds->min - 1.f, child.Find(row).bounds->max + 1.f};
        for (const SeenNode& card : child.FindAll("AlphaGroup:path=" + row + "/Origin/Content/")) {
          const float alpha = card["alpha"].Float(), grown = card.scale.x / origin.scale.x;
          if (resting && alpha > 0.01f && grown > 0.99f && card.bounds && card.bounds->Overlaps(within)) {
            atRest.insert(row);
            EXPECT_TRUE(within.Contains(card.bounds->min) && within.Contains(card.bounds->max))
                << row << " shows a card cut by its edge: it stands from " << card.bounds->min.x << " to "
                << card.bounds->max.x << ", within " << within.min.x << " to " << within.max.x;
          }
          if (grown > 0.05f && grown < 0.8f) {  // an answered card, shrinking away
            faded.insert(row);
            EXPECT_LE(alpha, grown / kFocus + 0.15f) << row << "'s answered card stays bright as it shrinks";
          }
        }
      }
      if (look % 8 == 0) Answer(child, MovesOn(child, HeadOf(child, "PlayerRow")));
      child.Wait(0.1);
    }
    EXPECT_EQ(atRest.size(), 2u) << "a row was never seen at rest";
    EXPECT_EQ(faded.size(), 2u) << "a row was never seen with an answered card";
  }
}

TEST_F(DanceBattlePlay, OneWhoOnlyWatchesIsShownTheMovesAndLoses) {
  EnterFromTheClub();
  child.WaitForEvent("sound", "zumclub_42");
  child.WaitToSee("Finger", 5);
  child.WaitForEvent("sound", "SFX_dislike_end", 70);
  EXPECT_EQ(child.Setting(kDiamonds), 110) << "paid when the time is up";
  EXPECT_FALSE(child.Sees("DanceBattleLosePanel"));
  EXPECT_FALSE(child.Sees("Finger"));
  child.WaitToSee("DanceBattleLosePanel", 5);
  EXPECT_EQ(Score("PlayerScore"), 0);
  EXPECT_EQ(child.FindAll("DanceBattleLosePanel").size(), 1u);
  BackToTheMat();

  // Again, and home in the middle of the battle.
  child.ForgetEvents();
  const engine::Data diamonds = child.Setting(kDiamonds);
  child.Bring("PersonageActivity", kMat);
  child.Until("DanceBattle");
  child.WaitForEvent("sound", "zumclub_42");
  child.Wait(2);
  child.Pause();
  child.Resume();
  child.Wait(1);
  child.Tap(child.Find("Hud/Home").screen);
  child.Until(kClub);
  EXPECT_EQ(child.Setting(kDiamonds), diamonds) << "a battle left halfway pays nothing";
}

}  // namespace
