// The water gun, volleyball and the ice-cream stand.
#include "support/player.h"

namespace {

constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr double kLongestGame = 400;

PlayOptions At(const std::string& scene, int seed = 1) {
  return {.scene = scene, .settings = {{kDiamonds, 100}}, .seed = seed};
}

int PlayUntilPaid(Player& player, const std::function<void()>& meanwhile = [] {}) {
  player.WaitFor(
      "the reward",
      [&] {
        if (player.Setting(kDiamonds) != 100) return true;
        meanwhile();
        return false;
      },
      kLongestGame);
  return player.Setting(kDiamonds).Int() - 100;
}

TEST(WaterGunPlay, SprayingTheToysPaysThirty) {
  Player player(At("WaterGun"));
  player.Wait(6);
  player.Press({640, 300});
  const auto aim = [&] {
    for (const SeenNode& target : player.FindAll("Target")) {
      const bool on_stage = target.screen.x > 60 && target.screen.x < 1220;
      if (on_stage && target.path.find("bomb") == std::string::npos)
        return player.MoveTo(target.screen - engine::Vec2(0, 30));
    }
  };
  EXPECT_EQ(PlayUntilPaid(player, aim), 30);
  player.WaitToSee("WaterGunWinPanel", 3);
  EXPECT_THAT(player.Setting("WaterGun_Score").Text(), testing::HasSubstr("OwnerName"));
}

TEST(WaterGunPlay, TheWaterRunsOutAndStillPaysTen) {
  Player player(At("WaterGun"));
  EXPECT_EQ(PlayUntilPaid(player), 10);
}

void RunFor(Player& player, bool right, double seconds) {
  player.Press(right ? "Hud/Right" : "Hud/Left");
  player.Wait(seconds);
  player.Lift();
}

TEST(VolleyballPlay, GettingUnderTheBallWinsThirty) {
  Player player(At("Volleyball"));
  const auto follow = [&] {
    const auto balls = player.FindAll("BallScoredLogic");
    if (balls.empty()) return;
    const float ahead = std::min(balls[0].world.x, -4.f) - player.Find("CharacterBorderCheck").world.x;
    if (std::abs(ahead) > 0.8f) RunFor(player, ahead > 0, 0.15);
  };
  EXPECT_EQ(PlayUntilPaid(player, follow), 30);
  EXPECT_EQ(player.Find("Score/Ours").text, "3");
  player.WaitToSee("VolleyballWinPanel");
}

TEST(VolleyballPlay, ClingingToTheNetLosesAndStillPaysTen) {
  Player player(At("Volleyball"));
  player.WaitToSee("BallScoredLogic");
  EXPECT_EQ(PlayUntilPaid(player, [&] { RunFor(player, true, 0.3); }), 10);
  EXPECT_EQ(player.Find("Score/Theirs").text, "3");
  player.WaitToSee("VolleyballLosePanel");
}

// Serves an ice cream whose first `right` parts are as wished and whose others are not.
void Serve(Player& player, int right) {
  struct Step {
    std::string slot, trays;
  };
  const std::vector<Step> steps{{"Cone", "CornAssemblyPart"},     {"Ball0", "IceBallAssemblyPart"},
                                {"Ball1", "IceBallAssemblyPart"}, {"Ball2", "IceBallAssemblyPart"},
                                {"Syrup", "BottleAssemblyPart"},  {"Sprinkles", "SprinkleAssemblyPart"}};
  player.WaitForEvent("sound", "zumclub_82");
  player.Wait(1);
  for (const Step& step : steps) {
    const std::string wished = player.Find("Sprite:path=Treat/" + step.slot)["picture"].Text();
    const std::string kind = wished.substr(wished.rfind('_'));
    const bool as_wished = right-- > 0;
    for (const SeenNode& part : player.FindAll(step.trays)) {
      if (part["data"].Text().ends_with(kind) != as_wished) continue;
      player.Drag(part, "Order/" + step.slot);
      break;
    }
    player.Wait(1);
  }
  player.Tap(player.WaitToSee("Hud/Finish"));
  player.Wait(1);
  player.Drag("Stand/Order", "Customer/Hands");
}

TEST(IceCreamPlay, LikenessDecidesHerMoodAndTheReward) {
  struct Case {
    int right;
    std::string mood;
    int reward;
  };
  for (const Case& expected : {Case{1, "sad", 10}, Case{2, "joy_1", 10}, Case{3, "joy_1", 30}}) {
    SCOPED_TRACE(expected.right);
    PlayOptions options = At("IceCreamCreation", expected.right);
    options.data_folder = std::to_string(expected.right);
    Player player(options);
    Serve(player, expected.right);
    EXPECT_TRUE(player.Happened("animation", expected.mood));
    EXPECT_EQ(PlayUntilPaid(player), expected.reward);
  }
}

TEST(IceCreamPlay, TheScoopTakesABallAndLeavesTheOrderAlone) {
  Player player(At("IceCreamCreation"));
  player.WaitForEvent("sound", "zumclub_82");
  player.Wait(1);
  // Only while it is taking a ball does the scoop let a drop through to the stand.
  player.Press("Scoop");
  player.MoveTo("Kiwi/Look", 0.5);
  player.MoveTo("Stand/Order", 0.05);
  player.Lift();
  player.Wait(1.5);
  EXPECT_TRUE(player.Sees("Scoop/Balls/Ball#3"));
  EXPECT_FALSE(player.Happened("sound", "zumclub_83"));
}

}  // namespace
