// The pair game, entered from the dance club's bar: on the first visit the finger leads through the first round, and a
// child who remembers what each pad showed finds every dancer of the other two; she is paid what reached the counter
// and comes back to the game's mat. On the second visit there is no finger, and a child who never picks a pair runs
// out of moves; a move bonus that she presses just after her last move comes too late.
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr char kClub[] = "DanceClubLocation", kGame[] = "DanceClub_ConnectPair", kDiamonds[] = "ResourceCount-Diamonds";
constexpr char kMat[] = "EntryPointController:nextCabinet=DUVO";
constexpr double kJudged = 0.6, kRested = 1.1;

// The pads that are lit, and so can be pressed.
std::vector<SeenNode> LitPadsOf(Player& child) {
  std::vector<SeenNode> lit;
  for (const SeenNode& pad : child.FindAll("InputButton")) {
    if (child.Find("Sprite:path=" + pad.path + "/Face")["color"].Items()[0].Float() > 0.99f) lit.push_back(pad);
  }
  return lit;
}

// What an open pad shows in its window: a dancer's hair, or a bonus; nothing while it is shut.
std::string WhatShows(Player& child, const SeenNode& pad) {
  const std::vector<SeenNode> doll = child.FindAll("Skeleton:path=" + pad.path + "/Window/Doll");
  if (!doll.empty()) return doll[0]["worn"].Items().at(0).Text();
  const SeenNode icon = child.Find("Sprite:path=" + pad.path + "/Icon");
  if (icon["enabled"].Bool()) return "bonus " + icon["picture"].AsText();
  return "";
}

class ConnectPairPlay : public testing::Test {
 protected:
  void EnterFromTheClub() {
    child.Tap("Clubs/Dance");
    child.Until(kClub);
    child.Wait(2);
    child.Bring("PersonageActivity", kMat);
    child.Until(kGame);
    child.WaitForEvent("sound", "zumclub_52");
  }
  void EnterAgain() {
    child.ForgetEvents();
    child.Bring("PersonageActivity", kMat);
    child.Until(kGame);
    child.WaitForEvent("sound", "zumclub_52");
  }

  std::vector<SeenNode> LitPads() { return LitPadsOf(child); }
  std::string Shows(const SeenNode& pad) { return WhatShows(child, pad); }
  bool IsBonus(const std::string& seen) { return seen.starts_with("bonus"); }
  // Presses a pad and looks at what it shows.
  std::string Open(const SeenNode& pad) {
    child.Tap(pad.screen);
    const std::string seen = Shows(pad);
    EXPECT_NE(seen, "") << pad.path << " did not open";
    seen_at[pad.path] = seen;
    if (IsBonus(seen)) {
      ++bonuses;
      child.Wait(kRested);
    }
    return seen;
  }
  int Moves() { return std::stoi(child.Find("Moves/Text").text); }
  int Counter() { return std::stoi(child.Find("hud/Hud/Diamonds/Text").text); }

  bool Known(const SeenNode& pad) { return seen_at.contains(pad.path); }
  // A lit pad other than `besides` that she has seen show this, or that she has not seen at all when `dancer` is empty.
  std::optional<SeenNode> LitPad(const std::string& dancer, const std::string& besides = "") {
    for (const SeenNode& pad : LitPads()) {
      if (pad.path == besides) continue;
      if (dancer.empty() ? !Known(pad) : Known(pad) && seen_at[pad.path] == dancer) return pad;
    }
    return std::nullopt;
  }
  // A lit pad, not `besides`, that showed another dancer than this one, or else one she has not seen.
  std::optional<SeenNode> OtherDancer(const std::string& dancer, const std::string& besides) {
    for (const SeenNode& pad : LitPads()) {
      if (pad.path != besides && Known(pad) && !IsBonus(seen_at[pad.path]) && seen_at[pad.path] != dancer) return pad;
    }
    return LitPad("", besides);
  }

  // A child who remembers: she opens a pad that she has not seen, and then the one that showed the same dancer, or
  // else another that she has not seen. Ends when the round is won.
  void FindEveryDancer() {
    seen_at.clear();
    std::optional<SeenNode> waiting;  // open, for its twin
    while (!child.Sees("remote/Blocker")) {
      if (!waiting) {
        std::optional<std::pair<SeenNode, SeenNode>> pair;
        for (const SeenNode& pad : LitPads()) {
          if (!Known(pad) || IsBonus(seen_at[pad.path])) continue;
          if (const auto twin = LitPad(seen_at[pad.path], pad.path)) pair = {{pad, *twin}};
          if (pair) break;
        }
        if (pair) {
          Open(pair->first);
          Open(pair->second);
          child.Wait(kJudged);
          continue;
        }
        const std::optional<SeenNode> fresh = LitPad("");
        ASSERT_TRUE(fresh) << "every lit pad has been seen, and none makes a pair";
        if (!IsBonus(Open(*fresh))) waiting = fresh;
        continue;
      }
      const std::string dancer = seen_at[waiting->path];
      std::optional<SeenNode> second = LitPad(dancer, waiting->path);
      if (!second) second = LitPad("", waiting->path);
      ASSERT_TRUE(second) << "nothing left to pair with " << waiting->path;
      if (IsBonus(Open(*second))) continue;  // the first stays open
      waiting.reset();
      child.Wait(kJudged);
    }
  }

  // Leaves the panel as a child does, and finds the doll at the game's mat.
  void BackToTheMat() {
    child.LeaveWinPanel(kGame, kClub);
    child.Wait(1.5);
    const float x = child.Find(kMat).world.x;
    EXPECT_TRUE(std::ranges::any_of(child.FindAll("PersonageActivity"), [x](const SeenNode& doll) {
      return doll.visible && std::abs(doll.world.x - x) < 2;
    }));
  }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})}};
  std::map<std::string, std::string> seen_at;
  int bonuses = 0;
};

TEST_F(ConnectPairPlay, TheFingerLeadsTheFirstRoundAndAChildWhoRemembersWinsTheOthers) {
  EnterFromTheClub();
  // The first round, where the finger shows one pad at a time.
  for (int pad = 0; pad < 4; ++pad) {
    const SeenNode finger = child.WaitToSee("Finger", 3);
    const std::vector<SeenNode> pads = child.FindAll("InputButton");
    const SeenNode& pointed = *std::ranges::min_element(pads, {}, [&](const SeenNode& p) {
      return std::hypot(p.world.x - finger.world.x, p.world.y - finger.world.y);
    });
    Open(pointed);
    child.Wait(kJudged);
  }
  EXPECT_EQ(child.Setting("ConnectPair_Tutorial").Int(), 1);
  EXPECT_EQ(Moves(), 3);
  child.WaitForEvent("sound", "ex_delight_2", 3);
  EXPECT_TRUE(child.Sees("remote/Blocker")) << "the remote rests while the round is cheered";
  child.WaitUntilGone("remote/Blocker", 10);
  EXPECT_FALSE(child.Sees("Finger"));

  FindEveryDancer();
  child.WaitUntilGone("remote/Blocker", 10);
  FindEveryDancer();
  EXPECT_GT(bonuses, 0) << "no bonus was taken";
  child.WaitToSee("ConnectPairWinPanel", 10);
  const int paid = Counter();
  EXPECT_GE(paid, 45);
  EXPECT_EQ(child.Setting(kDiamonds).Int(), 100 + paid);
  EXPECT_EQ(child.FindAll("ConnectPairWinPanel").size(), 1u);
  BackToTheMat();

  // Again, with no finger: she never opens the second pad of a dancer that she has seen, and the moves run out.
  EnterAgain();
  child.Wait(1);
  EXPECT_FALSE(child.Sees("Finger"));
  const int before = child.Setting(kDiamonds).Int();
  seen_at.clear();
  while (!child.Sees("ConnectPairWinPanel") && Moves() > 0) {
    if (child.Sees("remote/Blocker")) {  // a round won by chance
      seen_at.clear();
      child.Wait(0.5);
      continue;
    }
    std::optional<SeenNode> first;
    for (const SeenNode& pad : LitPads())
      if (Known(pad) && !IsBonus(seen_at[pad.path])) first = pad;
    if (!first) first = LitPad("");
    ASSERT_TRUE(first);
    const std::string dancer = Open(*first);
    if (IsBonus(dancer)) continue;
    while (true) {
      std::optional<SeenNode> second = OtherDancer(dancer, first->path);
      if (!second) second = LitPad(dancer, first->path);  // the last pair of the round is all there is
      ASSERT_TRUE(second);
      if (!IsBonus(Open(*second))) break;
    }
    child.Wait(kJudged);
    if (Moves() == 2) {
      child.Pause();
      child.Resume();
    }
  }
  child.WaitToSee("ConnectPairWinPanel", 3);
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(child.Setting(kDiamonds).Int(), before + Counter());
  BackToTheMat();
}

// The game opened again, with no finger: the seed lays its pads out alike on every play, so a first play can learn
// what a pad hides that a second play leaves shut until its very end.
class ConnectPairEnd : public testing::Test {
 protected:
  struct Play {
    explicit Play(int seed) : game({.scene = kGame, .settings = {{"ConnectPair_Tutorial", 1}}, .seed = seed}) {
      game.Until(kGame);
      game.WaitForEvent("sound", "zumclub_52");
      game.Wait(1);
    }

    std::vector<SeenNode> Lit() { return LitPadsOf(game); }
    // What a pad shows once pressed: a dancer's hair, or a bonus.
    std::string Press(const SeenNode& pad) {
      game.Tap(pad.screen);
      const std::string seen = WhatShows(game, pad);
      opened.insert(pad.path);
      if (seen.starts_with("bonus")) game.Wait(kRested);
      return seen;
    }
    int Moves() { return std::stoi(game.Find("Moves/Text").text); }

    // She finds two pads of two dancers and presses those two, over and over, until one move is left.
    void SpendAllButOneMove() {
      for (const SeenNode& pad : Lit()) {
        if (last.size() == 2) break;
        std::string seen = Press(pad);
        if (seen.starts_with("bonus")) continue;
        last.push_back(pad);
      }
      ASSERT_EQ(last.size(), 2u);
      game.Wait(kJudged);
      ASSERT_FALSE(game.Sees("remote/Blocker")) << "the two made a pair";
      while (Moves() > 1) {
        Press(last[0]);
        Press(last[1]);
        game.Wait(kJudged);
      }
    }

    Player game;
    std::set<std::string> opened;
    std::vector<SeenNode> last;
  };
};

// She makes her last move, and a fifth of a second later, before the two pads are judged, presses a pad that hides a
// move more: the moves ran out, and the game ends with none left, the panel alone coming after.
TEST_F(ConnectPairEnd, IsFinalWhenAMoveBonusIsPressedJustAfterTheLastMove) {
  // A pad that hides a move, left shut until the last move. Not every layout has one that shows before the moves run
  // out, so the first seed whose has.
  std::string more;
  int seed = 1;
  for (; seed <= 12 && more.empty(); ++seed) {
    Play first(seed);
    first.SpendAllButOneMove();
    for (const SeenNode& pad : first.Lit()) {
      if (first.opened.contains(pad.path) || first.Moves() == 0) continue;
      if (first.Press(pad).ends_with("bonus_move")) more = pad.path;
      if (!more.empty()) break;
    }
  }
  ASSERT_FALSE(more.empty()) << "no layout leaves a pad that hides a move shut";
  Play second(seed - 1);
  second.SpendAllButOneMove();
  second.game.Tap(second.last[0].screen);
  second.game.Tap(second.last[1].screen);
  ASSERT_EQ(second.Moves(), 0);
  second.game.Wait(0.2 - 0.1);  // the tap took a tenth
  second.game.Tap(second.game.Find(more).screen);
  for (int frame = 0; frame < 120; ++frame) {
    second.game.Wait(1.0 / 60);
    ASSERT_EQ(second.Moves(), 0) << "at frame " << frame << " after the bonus";
  }
  second.game.WaitToSee("ConnectPairWinPanel", 3);
  EXPECT_EQ(second.Moves(), 0);
}

}  // namespace
