/*
 * Checks table tennis first as bare rules and then as a running match. Judge feeds a list of
 * touched tags to the rule assets and names the scorer. The match tests load the full scene and
 * let ten seconds pass before they act, one with a finger on the ball, the other by calling for
 * set after set.
 */
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "minigames/sport/tabletennis/rules.h"
#include "minigames/sport/tabletennis/tennis_set_manager.h"
#include "support/touch.h"

namespace Tennis {
namespace {

// A rally is the tags that the ball touches. Gives who scored, and checks that it was on the last of them.
std::string Judge(const std::vector<std::string>& rally) {
  std::vector<Asset<RuleBase>> rules;
  // For each touch the rules are asked in this order, and the first one that fires decides the
  // point.
  for (const char* name : {"out_of_bounds", "player_racket", "bot_racket", "player_table", "bot_table"}) {
    rules.push_back(Catalog::Load<RuleBase>(std::string("minigames/sport/tabletennis/") + name));
    // The rules keep state between touches, and a loaded asset may be shared, so whatever an
    // earlier rally left must be cleared.
    rules.back()->ResetState();
  }
  const Ref<Node> touched = Node::Create("Touched");
  bool playerHitLast = false;
  for (const std::string& tag : rally) {
    touched->SetTag(tag);
    // Brought up to date before the rules run, so a racket's own touch already counts as the last
    // hit. Tables, net and border leave it as it was.
    if (tag.ends_with("Racket")) playerHitLast = tag == "PlayerRacket";
    for (const Asset<RuleBase>& rule : rules) {
      if (!rule->Execute(*touched)) continue;
      // Compares addresses and not texts, because a tag may occur twice. In a rally that ends
      // BotTable, BotTable, a rule firing on the first of them is still "too early".
      return &tag != &rally.back() ? "too early" : rule->PlayerScores(playerHitLast) ? "player" : "bot";
    }
  }
  return "nobody";
}

TEST(TennisRules, GiveThePointAsInTableTennis) {
  EXPECT_EQ(Judge({"PlayerRacket", "Border"}), "bot");
  EXPECT_EQ(Judge({"PlayerRacket", "PlayerTable", "Border"}), "bot");
  EXPECT_EQ(Judge({"PlayerRacket", "PlayerTable", "BotTable", "Border"}), "player");
  EXPECT_EQ(Judge({"PlayerRacket", "PlayerTable", "BotTable", "BotTable"}), "player");
  EXPECT_EQ(Judge({"PlayerRacket", "PlayerRacket"}), "bot");
  EXPECT_EQ(Judge({"BotRacket", "BotTable", "PlayerTable", "PlayerRacket", "Border"}), "bot");
  EXPECT_EQ(Judge({"BotRacket", "BotTable", "PlayerTable", "PlayerRacket", "Net", "PlayerTable"}), "bot");
  EXPECT_EQ(Judge({"BotRacket", "BotTable", "PlayerTable", "PlayerRacket", "BotTable", "BotRacket"}), "nobody");
}

TEST(Tennis, AMatchLeftInMidRallyLeavesNothingToTheNext) {
  // The second visit repeats the first, so a score or a ball left over from the rally that was cut
  // off would show there.
  for (int visit = 0; visit < 2; ++visit) {
    World::LoadNow("Tennis");
    RunSeconds(10);
    PressAt(Vec2(Camera::Main()->WorldToScreen(World::FindNode("Ball")->Position())));
    RunSeconds(0.8);
    LiftAt({});
    EXPECT_GT(World::FindNode("Ball")->Position().z, 20);
    EXPECT_EQ(World::FindNode("Scores/Rival/Text")->Get<Label>()->text, "0");
  }
}

TEST(Tennis, TheServeChangesSidesEverySoManySetsAndWithZeroNever) {
  for (const auto& [sets, servers] : {std::pair{2, "PBBP"}, std::pair{0, "PPPP"}}) {
    World::LoadNow("Tennis");
    RunSeconds(10);
    const Ref<TennisSetManager> match = World::Find<TennisSetManager>();
    *match->AuthoredFields().Find("_countToChangeSide")->As<int>() = sets;
    std::string seen;
    // Added after the match has begun, so it records just the four sets asked for below. With 2
    // the letters read like PP BB PP joined in the middle of the first pair.
    match->TennisBallSpawner()->BallInPosition.Add(match, [&] {
      // An exact comparison: the ball counts as the player's just when it lies precisely on her
      // spot, and anything else is taken for the rival's serve.
      seen += match->Ball()->GetNode()->Position() == World::FindNode("PlayerSpot")->Position() ? 'P' : 'B';
    });
    for (int set = 0; set < 4; ++set) {
      match->NextSet();
      RunSeconds(2.1);
    }
    EXPECT_EQ(seen, servers);
  }
}

}  // namespace
}  // namespace Tennis
