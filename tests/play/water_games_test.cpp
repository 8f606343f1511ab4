// The water gun, volleyball and the ice-cream stand.
#include "support/player.h"

namespace {

constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr double kLongestGame = 400;

// Starts the scene with 100 diamonds, the sum that PlayUntilPaid takes off again; change one and
// the other must follow.
PlayOptions At(const std::string& scene, int seed = 1) {
  return {.scene = scene, .settings = {{kDiamonds, 100}}, .seed = seed};
}

// Ends at the first check where the stored diamonds differ from 100 and returns the difference, so
// 130 gives 30. A reward paid in parts would be reported by its first part alone. `meanwhile` runs
// at each check before that; by default nobody touches the screen.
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
  // The finger is already down, so aiming only moves it. It goes 30 above the first toy in the
  // list that is well inside the screen and whose path does not name a bomb; with no such toy it
  // stays where it was.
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

// Holds the button that runs her to where the ball will come down, as a child who watches its flight does.
class Catcher {
 public:
  explicit Catcher(Player& player) : _player(player) {}

  void operator()() {
    const auto balls = _player.FindAll("BallScoredLogic");
    if (balls.empty()) return;
    const engine::Vec3 ball = balls[0].world;
    float goal = -5;  // where she stands to wait
    if (_last) {
      // Speed comes from two looks, so it is right only while the calls come kGlance seconds
      // apart. The very first look has nothing to compare with and leaves the goal at the waiting
      // place.
      const engine::Vec2 speed = (engine::Vec2(ball) - engine::Vec2(*_last)) / float(kGlance);
      // `reach` is what stands under the root when solving for the moment the ball falls to
      // kReachHeight; it is tested before the root is taken. For a ball at (0, 3) with speed (-5,
      // 0), `above` is 2, `reach` 39.24 and the fall 0.64 seconds, so the goal is -3.19 + 0.6 =
      // -2.59.
      const float above = ball.y - kReachHeight, reach = speed.y * speed.y + 2 * kGravity * above;
      if (speed.x < -0.5f && reach > 0) goal = ball.x + speed.x * (speed.y + std::sqrt(reach)) / kGravity + 0.6f;
    }
    _last = ball;
    const float ahead = std::clamp(goal, -8.6f, -1.7f) - _player.Find("CharacterBorderCheck").world.x;
    // Within 0.4 of the goal the button is let go; without that margin she would run to and fro
    // over the spot.
    Hold(std::abs(ahead) < 0.4f ? "" : ahead > 0 ? "Hud/Right" : "Hud/Left");
  }

  // Acts only on a change, because it is called at every look at a ball, and lifts before pressing
  // another button. An empty name just lets go. `_held` must match the finger, so a press made
  // elsewhere during the game would mislead it.
  void Hold(const std::string& button) {
    if (button == _held) return;
    if (!_held.empty()) _player.Lift();
    if (!button.empty()) _player.Press(button);
    _held = button;
  }

 private:
  static constexpr double kGlance = 0.1;
  static constexpr float kGravity = 9.81f, kReachHeight = 1;
  Player& _player;
  std::optional<engine::Vec3> _last;
  std::string _held;
};

TEST(VolleyballPlay, RunningToWhereTheBallComesDownWinsThirty) {
  Player player(At("Volleyball"));
  Catcher catcher(player);
  // std::function copies what it is given. The reference keeps this one catcher in play, so that
  // Hold("") below knows which button is down; a copy would leave this one's `_held` empty and the
  // finger would stay pressed.
  EXPECT_EQ(PlayUntilPaid(player, std::ref(catcher)), 30);
  catcher.Hold("");
  EXPECT_EQ(player.Find("Score/Ours").text, "3");
  player.WaitToSee("VolleyballWinPanel");
}

// The returns land by the net or far back, so that one who stands still or clings to the net loses.
TEST(VolleyballPlay, StandingStillOrClingingToTheNetLosesAndStillPaysTen) {
  for (const bool to_the_net : {false, true}) {
    SCOPED_TRACE(to_the_net);
    PlayOptions options = At("Volleyball");
    options.data_folder += to_the_net ? "net" : "still";
    Player player(options);
    player.WaitToSee("BallScoredLogic");
    EXPECT_EQ(PlayUntilPaid(player,
                            [&] {
                              // Right is towards the net, and each check holds the button for
                              // another 0.3 seconds.
                              if (to_the_net) RunFor(player, true, 0.3);
                            }),
              10);
    EXPECT_EQ(player.Find("Score/Theirs").text, "3");
    player.WaitToSee("VolleyballLosePanel");
  }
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
    // The kind is the end of the picture's name from its last underscore on, underscore included.
    // A name without one would make substr throw.
    const std::string kind = wished.substr(wished.rfind('_'));
    // Counts down at each step: with `right` at 2, the cone and the first ball see 2 and 1 and are
    // as wished, and the other four see 0 and below.
    const bool as_wished = right-- > 0;
    for (const SeenNode& part : player.FindAll(step.trays)) {
      // Takes the first part whose likeness is the one wanted, so the same test finds a right part
      // or a wrong one. If the trays hold none, the slot is passed over without a drag.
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
  // Mood and reward turn at different points: the second right part out of six cheers her, but
  // only the third raises the pay from 10 to 30. The count also serves as the seed.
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
  // Ten times quicker than the move before it, to reach the stand while the scoop is still busy
  // with the kiwi.
  player.MoveTo("Stand/Order", 0.05);
  player.Lift();
  player.Wait(1.5);
  EXPECT_TRUE(player.Sees("Scoop/Balls/Ball#3"));
  EXPECT_FALSE(player.Happened("sound", "zumclub_83"));
}

// The parts lie still until the wish has shrunk back, and only then does the cone stage begin.
TEST(IceCreamPlay, ThePartsWaitUntilTheWishHasShrunk) {
  Player player(At("IceCreamCreation"));
  player.WaitForEvent("sound", "SFX_ice_cream_cloud_whoosh_out");
  player.Wait(0.1);  // still shrinking
  const SeenNode cone = player.FindAll("CornAssemblyPart").front();
  player.Press(cone);
  player.MoveTo("Order/Cone", 0.2);
  player.Lift();
  EXPECT_FALSE(player.Happened("sound", "SFX_take_waffle_cup"));
  // Guards the timing of the test itself: had the cone stage already begun, the failed drag above
  // would prove nothing about waiting.
  EXPECT_FALSE(player.Happened("sound", "zumclub_82"));

  player.WaitForEvent("sound", "zumclub_82");
  player.Wait(1);
  // The same kind of part to the same slot now works, so the earlier attempt failed for its moment
  // and not for its aim.
  player.Drag(player.FindAll("CornAssemblyPart").front(), "Order/Cone");
  EXPECT_TRUE(player.Happened("sound", "SFX_take_waffle_cup"));
}

}  // namespace
