// Life in a club, by touches alone, in the sport club's lobby.
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

using engine::Vec2;

constexpr char kDoll[] = "PersonageActivity";
constexpr char kDiamonds[] = "ResourceCount-Diamonds";

// A player who has finished the tutorials, and has left one doll in the club.
PlayOptions WithOneDoll(int seed = 1) {
  // The 100 diamonds are the starting sum that the tests below count from: 100 after an unasked
  // drink, 105 after a met wish.
  return {.scene = "SportClubLocation",
          .settings = PastTheSportLessons({{"WaterClubLocationTutorial", 1},
                                           {"LocationOnSceneMastersSkins_SPORT_CLUB", R"({"Masters":["Zuri"]})"},
                                           {kDiamonds, 100}}),
          .seed = seed};
}

void SetDownAt(Player& player, float x) {
  player.Drag(kDoll, player.ScreenPoint({x, -2.2f, 0}));
  player.Wait(1.5);
}

TEST(Lobby, SheIsCarriedSeatedAndHandedADrink) {
  ClubVisitor player(WithOneDoll());
  player.Wait(1);
  const float start = player.Find("CameraFollow").world.x;
  const Vec2 screen = player.ScreenSize();
  player.Press(kDoll);
  // The finger stays down, 40 pixels from the right edge, so that the view rolls along with the
  // doll she holds.
  player.MoveTo({screen.x - 40, screen.y / 2}, 0.4);
  player.Wait(0.5);
  EXPECT_GT(player.Find("CameraFollow").world.x, start + 3);
  // Back to the middle first, away from the edge that moves the view, and only then to the chair.
  player.MoveTo(screen / 2.f, 0.1);
  player.MoveTo("Lobby/RightChair", 0.3);
  player.Lift();
  player.WaitForEvent("animation", "sit_chair", 1);

  player.Wait(2);
  // On a narrow screen the cup lies by its edge, where a thing that is carried moves the view.
  player.Bring("Lobby/Cup", kDoll);
  player.WaitForEvent("animation", "sit_chair_drinking_glass", 1);
  player.Wait(5);
  EXPECT_EQ(player.Setting(kDiamonds), 100);
}

// The parameter is the seed handed to WithOneDoll.
class Wishing : public testing::TestWithParam<int> {};

TEST_P(Wishing, AMetWishPaysExactlyFiveDiamonds) {
  constexpr char kThought[] = "Cloud/Row/Reaction - Sprite Renderer";
  const std::map<std::string, std::string> items{
      {"DRINK", "Lobby/Cup"}, {"EAT", "Lobby/Cupcake"}, {"READ", "Lobby/Book"}};
  const std::map<std::string, std::string> places{{"SIT", "Lobby/RightChair"}, {"WANT_MAKE_UP", "Lobby/Mirror"}};

  ClubVisitor player(WithOneDoll(GetParam()));
  player.Wait(1);
  // Sets her down at x = 1 on even turns and x = 0 on odd ones, until a thought shows or twelve
  // turns have passed.
  for (int turn = 0; turn < 12 && player.FindAll(kThought).empty(); ++turn) SetDownAt(player, turn % 2 ? 0.f : 1.f);
  const std::string picture = player.Find(kThought)["picture"].Text();
  // Keeps what follows the last slash; without a slash, rfind gives npos, and npos + 1 wraps to 0,
  // which keeps the whole text.
  const std::string wish = picture.substr(picture.rfind('/') + 1);

  // A thing is dragged to the doll, but for a place the doll herself is brought there. A wish in
  // neither map makes at() throw, which fails the test.
  items.contains(wish) ? player.Drag(items.at(wish), kDoll) : player.Bring(kDoll, places.at(wish));
  EXPECT_TRUE(player.Sees("PersonageCompleteIndicatorEffect")) << wish;
  player.WaitUntilGone("PersonageCompleteIndicatorEffect");
  // The long wait comes before the count is read, so that a second payment in that time would show
  // as 110.
  player.Wait(10);
  EXPECT_EQ(player.Setting(kDiamonds), 105) << wish;
}

INSTANTIATE_TEST_SUITE_P(Lobby, Wishing, testing::Values(1, 2, 3));

TEST(Lobby, AThoughtOfADollAtTheRightEdgeRisesOnHerLeftInsideTheScreen) {
  constexpr char kThought[] = "Cloud/Row/Reaction - Sprite Renderer";
  ClubVisitor player(WithOneDoll());
  player.Wait(1);
  // Carried on to the right until the club ends and the camera can follow her no further.
  const Vec2 screen = player.ScreenSize();
  // At least twelve carries, even if a thought rises early, so that she gets to the edge; then up
  // to thirty in all until there is a thought.
  for (int turn = 0; turn < 30 && (turn < 12 || player.FindAll(kThought).empty()); ++turn) {
    player.Drag(kDoll, {screen.x - 30, screen.y * 0.6f});
    player.Wait(1.5);
  }
  const SeenNode doll = player.Find(kDoll), cloud = player.Find("Sprite:path=doll/Cloud");
  // Unless she stands within 180 pixels of the right edge, the checks on the cloud's side would
  // prove nothing.
  ASSERT_GT(doll.screen.x, screen.x - 180);
  EXPECT_LT(cloud.screen.x, doll.screen.x);
  EXPECT_TRUE(cloud["flip_x"].Bool());
}

TEST(Lobby, AnEntryPointLeadsToAGameAndHomeLeadsBackToIt) {
  Player player(WithOneDoll());
  player.Wait(1);
  constexpr char kEntry[] = "EntryPointController:nextCabinet=TENNIS";
  // Read before the game, as it is compared with where she stands on her return.
  const float entry_x = player.Find(kEntry).world.x;
  player.Press(kDoll);
  const Vec2 screen = player.ScreenSize();
  // An entry at a negative x is sought by the left edge, any other by the right.
  player.MoveTo({entry_x < 0 ? 40.f : screen.x - 40, screen.y / 2}, 0.3);
  player.WaitFor("the entry point", [&] { return std::abs(player.Find("CameraFollow").world.x - entry_x) < 5; });
  player.MoveTo(kEntry, 0.1);
  player.MoveTo(kEntry, 0.1);
  player.Lift();

  player.Wait(1.6);
  player.Tap("Holder/Play");
  player.Until("Tennis");
  player.Wait(8);
  player.Tap("GoToSceneButton");
  player.Until("SportClubLocation");
  player.Wait(1.5);
  EXPECT_NEAR(player.Find(kDoll).world.x, entry_x, 1);
  EXPECT_TRUE(player.Sees(kDoll));
}

}  // namespace
