// Making, keeping, buying and dressing dolls, in the sport club.
#include "engine/core/json.h"
#include "support/club_visitor.h"
#include "support/finger.h"
#include "toolkit/save/records.h"

namespace {

using testing::SizeIs;

constexpr char kClub[] = "SportClubLocation", kDiamonds[] = "ResourceCount-Diamonds";
// A quotation mark, a Cyrillic letter, a backslash, markup tags and an emoji in one name: it must
// come through typing, the label and the JSON save unchanged.
constexpr char kOddName[] = "\"Ж\\<b>🦄</b>";
// Screen points, with y growing downwards: the strip of cards lies along the bottom, so 712 is
// over it and 400 is up in the room.
constexpr engine::Vec2 kOnTheFloor{640, 400}, kOverThePanel{640, 712};

// Starts in the club with the lessons behind her. The sums in the tests below begin at 100
// diamonds, unless `more` sets another amount.
PlayOptions AfterTheLessons(std::map<std::string, engine::Data> more = {}) {
  return {.scene = kClub, .settings = PastTheSportLessons(std::move(more))};
}

class Child : public ClubVisitor {
 public:
  using ClubVisitor::ClubVisitor;

  // Reads the stored list, not the screen, so it holds her avatars whether they stand in the room
  // or wait as cards in the strip.
  std::vector<CharacterSkin> Avatars() {
    const std::string stored = Setting("LocationCharactersSkins_SPORT_CLUB").Text();
    return engine::FromJson<Game::Scripts::SaveModule::CharactersSkinsSave>(stored).CharactersSkins;
  }
  // The number on the counter that she sees; Setting(kDiamonds) gives the stored one, and the two
  // are checked apart.
  int Diamonds() { return std::stoi(Find("Diamonds/Text").text); }
  // Only dolls in the room. One brought in leaves the strip, so two avatars with one let down give
  // one doll and one card.
  std::vector<SeenNode> Dolls() { return FindAll("PersonageController"); }
  std::vector<SeenNode> AvatarCards() { return FindAll("AvatarContainer"); }

  void TapAndWait(const Spot& spot, double seconds = 1.2) {
    Tap(spot);
    Wait(seconds);
  }
  // The point is worked out once, before the first tap, so the second lands on the same place even
  // if the first moved or removed the thing. The tests use it to show that a hasty second tap
  // neither pays nor makes anything twice.
  void DoubleTap(const Spot& spot) {
    const engine::Vec2 point = PointOf(spot);
    Tap(point);
    TapAndWait(point);
  }
  // ShowHide also closes the strip, so it is tapped only when the strip is not open yet.
  void OpenPanel() {
    if (!Sees("Strip/Create")) TapAndWait("ShowHide");
  }
  void BeginDoll() {
    OpenPanel();
    TapAndWait("Strip/Create");
  }
  // Gives the piece's name.
  std::string Wear(const std::string& kind, int index) {
    // The kind's tab has to be open before its pieces can be counted; `at` throws if there are
    // fewer than `index` + 1.
    TapAndWait("Kinds/" + kind, 0.4);
    const SeenNode piece = FindAll("SkinItemButton").at(index);
    DoubleTap(piece);
    return piece["_skin"].Text();
  }
  void MakeDoll() {
    BeginDoll();
    TapAndWait("Creation/Complete");
  }
  // Keeps the card's x, so the drag goes straight up: a flat one would scroll the strip instead of
  // taking the doll out.
  void BringIn(const Spot& card) {
    Drag(card, {PointOf(card).x, kOnTheFloor.y});
    Wait(1);
  }
  void PutBack(const Spot& doll) {
    Drag(doll, kOverThePanel, 1);
    Wait(1.5);
  }
  // Picks the card, asks to remove it and answers the question; with "No" the doll must stay as
  // she was.
  void Delete(const SeenNode& card, const char* answer = "Yes") {
    TapAndWait(card, 0.3);
    TapAndWait("Remove");
    DoubleTap(answer);
  }
};

// The strip takes a tap while it is still sliding in: the Create button answers the first tap on it.
TEST(DollStrip, TakesATapWhileItSlidesIn) {
  Child child(AfterTheLessons());
  child.Wait(1);
  child.Tap("ShowHide");
  // Much shorter than the 1.2 seconds that the helpers wait, so the strip is still on its way when
  // Create is tapped.
  child.Wait(0.2);
  ASSERT_TRUE(child.Sees("Strip/Create"));
  child.Tap("Strip/Create");
  child.Wait(1.2);
  EXPECT_TRUE(child.Sees("Creation/Complete"));
}

// The question's veil lets go of the screen as soon as she answers: the very next tap is the club's.
TEST(DollStrip, TakesATapRightAfterAQuestionIsAnswered) {
  Child child(AfterTheLessons());
  child.Wait(1);
  child.MakeDoll();
  child.TapAndWait("AvatarContainer", 0.3);
  child.TapAndWait("Remove");
  child.Tap("Question/Box/Answers/No");
  // No wait before this tap, on purpose. If the veil still held the screen, the tap would be lost,
  // the strip would stay open and Create would still be seen below.
  child.Tap("ShowHide");
  child.Wait(1.5);
  EXPECT_FALSE(child.Sees("Strip/Create"));
  EXPECT_THAT(child.AvatarCards(), SizeIs(1));
}

// Under the doll maker's screen the club is hushed: no steps nor anything else that it loops, until she is done.
TEST(DollMaker, CoversWhatTheClubPlays) {
  Child child(AfterTheLessons({{"LocationOnSceneMastersSkins_SPORT_CLUB", R"({"Masters":["Tess","Amara","Zuri"]})"}}));
  // The name of the first club loop that can be heard, or an empty string for none. A loop that is
  // still running at gain 0 counts as silent.
  const auto club_loop = [&] {
    const std::vector<HeardSound> sounds = child.Sounds();
    const auto heard = std::ranges::find_if(
        sounds, [](const HeardSound& sound) { return sound.loop && sound.node.starts_with("[FX]") && sound.gain > 0; });
    return heard == sounds.end() ? std::string() : heard->name;
  };
  // A loop must be heard first, or the silence under the doll maker would prove nothing.
  child.WaitFor("a loop of the club", [&] { return !club_loop().empty(); }, 60);
  child.BeginDoll();
  // Ten looks, half a second apart, so a loop that starts up a little later is caught too.
  for (int look = 0; look < 10; ++look) {
    EXPECT_EQ(club_loop(), "");
    child.Wait(0.5);
  }
  child.TapAndWait("Creation/Complete");
  child.WaitFor("the club's loops again", [&] { return !club_loop().empty(); }, 60);
}

// Her first doll is made in a lesson: open the strip, make a doll, choose dresses, one of them, done.
TEST(DollMakerLesson, ItsDressChangesHerLookAndATapBesideTheFingerIsAnsweredAndShownAgain) {
  Player player({.scene = kClub});
  // Opens the strip, begins a doll and chooses the dresses; the finger then points at the dress
  // itself.
  for (int step = 0; step < 3; ++step) FollowTheFinger(player);
  player.WaitToSee(kFinger);
  player.ForgetEvents();
  player.Tap(kOnTheFloor);
  EXPECT_TRUE(player.Happened("sound", "sfx_lesson_nudge"));
  EXPECT_TRUE(player.Sees(kFinger));

  const engine::Data before = player.Find("UiSkeleton:path=Creation/Figure")["worn"];
  // Drops the nudge that the stray tap has just earned, which the last check would otherwise find.
  player.ForgetEvents();
  FollowTheFinger(player);
  player.Wait(0.5);
  EXPECT_NE(player.Find("UiSkeleton:path=Creation/Figure")["worn"], before) << "the lesson's dress is a new one";
  EXPECT_FALSE(player.Happened("sound", "sfx_lesson_nudge")) << "a tap where the finger shows is no mistake";
}

TEST(DollsPlay, TwoDollsAreMadeNamedPlacedAndOneDeleted) {
  Child child(AfterTheLessons());
  EXPECT_FALSE(child.Sees("Selector")) << "with no doll in the club there is nobody to step to";
  child.BeginDoll();
  const std::string hair = child.Wear("Hair", 1);
  child.Tap("Creation/Name");
  child.Type(kOddName);
  child.Tap("Creation/Figure");
  EXPECT_EQ(child.Find("Name/Text").text, kOddName);
  // The second tap must not make a second copy: only two avatars are expected after both dolls are
  // done.
  child.DoubleTap("Creation/Complete");

  child.BeginDoll();
  const std::string dress = child.Wear("Dress", 3);  // one with a price
  // The dress costs 10 of her 100, taken once although Wear taps it twice, and before the doll is
  // completed.
  EXPECT_EQ(child.Setting(kDiamonds), 90);
  child.Tap("Creation/RandomName");
  const std::string name = child.Find("Name/Text").text;
  child.DoubleTap("Creation/Complete");
  EXPECT_EQ(child.Diamonds(), 90);

  const std::vector<CharacterSkin> made = child.Avatars();
  ASSERT_THAT(made, SizeIs(2));
  EXPECT_EQ(made[0].Name(), kOddName);
  EXPECT_EQ(made[0].GetSkinNameInSlot(Slot::Hair), hair);
  EXPECT_EQ(made[1].Name(), name);
  EXPECT_EQ(made[1].GetSkinNameInSlot(Slot::Dress), dress);
  // The second doll starts with a look of her own and does not take over the hair chosen for the
  // first.
  EXPECT_NE(made[1].GetSkinNameInSlot(Slot::Hair), hair);

  child.OpenPanel();
  child.Drag("AvatarContainer", child.PointOf("AvatarContainer") + engine::Vec2(0, -40));  // not out of the strip
  EXPECT_THAT(child.Dolls(), SizeIs(0));
  child.BringIn("AvatarContainer");
  child.PutBack("PersonageController");
  EXPECT_THAT(child.AvatarCards(), SizeIs(2));
  child.BringIn(child.AvatarCards()[1]);
  // The selector counts dolls in the room, not avatars: the first of one, though two are made.
  EXPECT_EQ(child.Find("Count").text, "1/1");

  child.Delete(child.AvatarCards()[0], "No");
  EXPECT_EQ(child.Avatars(), made);
  child.OpenPanel();
  child.Delete(child.AvatarCards()[0]);
  child.MakeDoll();  // takes the id that came free

  child.Restart({.scene = kClub});
  // With the first doll deleted, the second moves up to index 0 and the new one follows her. The
  // one let down is still in the room, so only the other has a card.
  ASSERT_THAT(child.Avatars(), SizeIs(2));
  EXPECT_EQ(child.Avatars()[0], made[1]);
  EXPECT_THAT(child.Dolls(), SizeIs(1));
  EXPECT_THAT(child.AvatarCards(), SizeIs(1));
}

TEST(DollsPlay, ADeletedDollDoesNotHauntTheClub) {
  Child child(AfterTheLessons());
  child.MakeDoll();
  child.BringIn("AvatarContainer");
  // The game is paused while she stands in the room, and she is deleted only afterwards. Nothing
  // stored in between may bring her back at the next start.
  child.Pause();
  child.Resume();
  child.PutBack("PersonageController");
  child.Delete(child.AvatarCards()[0]);
  child.Kill();
  child.Restart({.scene = kClub});
  EXPECT_THAT(child.Dolls(), SizeIs(0));
}

TEST(DollsPlay, AFlatDragScrollsAndASecondFingerEndsASteepOne) {
  Child child(AfterTheLessons());
  child.MakeDoll();
  const engine::Vec2 card = child.PointOf("AvatarContainer");
  // A flat drag of 216 pixels, from 116 left of the card to 100 right of it, has to carry the card
  // along by more than 100.
  child.Drag(card - engine::Vec2(116, 0), card + engine::Vec2(100, 0));
  EXPECT_GT(child.Find("AvatarContainer").screen.x, card.x + 100);
  child.Drag(card, card - engine::Vec2(600, 0));
  child.Wait(1);
  EXPECT_THAT(child.Dolls(), SizeIs(0));

  child.Press(card);
  child.MoveTo({card.x, 400}, 0.3);
  // The second finger lets the doll down while the first is still pressed. Moving and lifting the
  // first afterwards must neither take her up again nor bring in another.
  child.Press({200, 660}, 1);
  child.MoveTo({card.x, 380}, 0.1);
  EXPECT_THAT(child.Dolls(), SizeIs(1));
  child.Lift();
  child.Lift(1);
  EXPECT_THAT(child.Dolls(), SizeIs(1));
}

TEST(DollsPlay, AReadyMadeDollIsPaidForOnceAndStays) {
  Child child(AfterTheLessons());
  child.OpenPanel();
  const std::vector<SeenNode> cards = child.FindAll("MasterContainer");
  const SeenNode last = cards.back();
  const int price = std::stoi(child.FindAll("Buy/Price/Text").back().text);
  // Not paid for yet, so the same drag that brings in an avatar leaves her in the strip.
  child.BringIn(last);
  EXPECT_THAT(child.Dolls(), SizeIs(0));
  child.DoubleTap(last);
  child.DoubleTap(cards[cards.size() - 2]);  // too dear by now
  // One price only: the second tap on the last card and both taps on the dearer one took nothing.
  EXPECT_EQ(child.Setting(kDiamonds), 100 - price);
  child.BringIn(last);

  child.Restart({.scene = kClub});
  EXPECT_THAT(child.Dolls(), SizeIs(1));
  EXPECT_THAT(child.FindAll("MasterContainer"), SizeIs(cards.size() - 1));

  child.Bring(child.Doll(0), "FittingRoom");  // it is for avatars only
  child.Wait(6);
  EXPECT_EQ(child.Scene(), kClub);
}

TEST(DollsPlay, TheFittingRoomDressesHerForGood) {
  Child child(AfterTheLessons());
  child.MakeDoll();
  child.BringIn("AvatarContainer");
  child.Bring(child.Doll(0), "FittingRoom");
  child.Until("FittingScene");
  child.Wait(1);
  const std::string shoes = child.Wear("Shoes", 1), dress = child.Wear("Dress", 3);
  EXPECT_EQ(child.Setting(kDiamonds), 90);
  EXPECT_TRUE(child.Happened("sound", "zumclub_34"));
  // What she tries on is paid for at once, but goes into the avatar's stored look only with
  // Confirm.
  EXPECT_NE(child.Avatars()[0].GetSkinNameInSlot(Slot::Dress), dress);
  child.DoubleTap(child.WaitToSee("Confirm"));
  child.Until(kClub);
  EXPECT_TRUE(child.Sees("PersonageController"));

  child.Restart({.scene = kClub});
  ASSERT_THAT(child.Avatars(), SizeIs(1));
  EXPECT_EQ(child.Avatars()[0].GetSkinNameInSlot(Slot::Dress), dress);
  EXPECT_EQ(child.Avatars()[0].GetSkinNameInSlot(Slot::Shoes), shoes);
}

// Opened as the first scene, the fitting room has no club to go back to, so Confirm leads to the
// map.
TEST(DollsPlay, TheFittingRoomOpenedFirstLeadsToTheMap) {
  Player player({.scene = "FittingScene"});
  player.Tap(player.WaitToSee("Confirm"));
  player.Until("Map", 5);
}

// With the seed, which decides the prize.
class BallPlay : public testing::TestWithParam<int> {};

TEST_P(BallPlay, ABallCostsThirtyOnceAndGivesOneThing) {
  PlayOptions options = AfterTheLessons({{"WaterClubLocationTutorial", 1}});
  options.seed = GetParam();
  Child child(options);
  // Counted before the prize: if the ball gives a ready-made doll, one Buy button fewer is left
  // after the restart.
  const size_t locked = child.FindAll("Buy").size();
  child.LookAt("BallController");
  child.DoubleTap("BallController");
  child.Wait(7);
  EXPECT_EQ(child.Setting(kDiamonds), 70);
  // Exactly one prize, either a doll in the room or an outfit on the holder. Each has its own
  // check below.
  EXPECT_EQ(child.Dolls().size() + child.FindAll("OutfitHolder/*").size(), 1u);
  if (child.Dolls().empty()) {
    child.MakeDoll();
    const CharacterSkin before = child.Avatars()[0];
    child.BringIn("AvatarContainer");
    child.Bring("OutfitHolder/*", child.Doll(0));
    child.Wait(3);
    // Both looks are compared in the front pose, so that a mere change of stance does not pass for
    // new clothes.
    EXPECT_NE(CharacterSkinExtensions::ChangeStandingTo(child.Avatars()[0], StandingPose::Front), before);
  } else {
    child.Restart({.scene = kClub});
    EXPECT_THAT(child.Dolls(), SizeIs(1));
    EXPECT_THAT(child.FindAll("Buy"), SizeIs(locked - 1));
  }
}

// The upper end is left out: the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Prizes, BallPlay, testing::Range(1, 7));

// 25 diamonds are 5 short, so the ball takes nothing. The bonus makes it exactly 30, which is
// enough and leaves 0.
TEST(DollsPlay, ABallWaitsUntilSheHasFoundEnoughDiamonds) {
  Child child(AfterTheLessons({{"WaterClubLocationTutorial", 1}, {kDiamonds, 25}}));
  const auto tap = [&](const char* thing) {
    child.LookAt(thing);
    child.DoubleTap(thing);
  };
  tap("BallController");
  EXPECT_EQ(child.Setting(kDiamonds), 25);
  tap("DiamondBonus:diamondRewardCount=5");
  EXPECT_EQ(child.Setting(kDiamonds), 30);
  tap("BallController");
  EXPECT_EQ(child.Setting(kDiamonds), 0);
}

TEST(DollsPlay, TheClubsOwnAvatarsComeOnceAndReplaceNobody) {
  Child child({.scene = kClub,
               .settings = {{"SportClub_tutorial", 1},
                            {"SpotClubLocationTutorial", 1},
                            {"LocationCharactersSkins_SPORT_CLUB",
                             engine::ToJson(Game::Scripts::SaveModule::CharactersSkinsSave{{{1000, "Mine", {}}}})}}});
  // Her own avatar keeps the first place and the club adds one of its own behind it.
  ASSERT_THAT(child.Avatars(), SizeIs(2));
  EXPECT_EQ(child.Avatars()[0].Name(), "Mine");
  child.Wait(1);
  child.PutBack(child.Dolls()[1]);
  child.Delete(child.AvatarCards()[0]);
  child.Restart({.scene = kClub});
  // One was deleted, and the club does not add its avatar again at the second start, or there
  // would be two.
  EXPECT_THAT(child.Avatars(), SizeIs(1));
}

}  // namespace

// A card let go over the lane: the doll comes in just in front of it, where the finger was, and not by some far-off
// entrance.
TEST(DollsPlay, ADollLetDownOverTheLaneStandsInFrontOfItWhereTheFingerWas) {
  Child child(
      AfterTheLessons({{"LocationCharactersSkins_SPORT_CLUB",
                        engine::ToJson(Game::Scripts::SaveModule::CharactersSkinsSave{{{1000, "Mine", {}}}})}}));
  const SeenNode spot = child.Find("BowlingAlley/Lane/FirstSpot");  // where a bowler stands, halfway along
  child.LookAt(spot.world.x);
  child.OpenPanel();
  const SeenNode card = child.Find("AvatarContainer");
  child.Press(card);
  // First straight up, to pull the doll out of the strip instead of scrolling it, and only then
  // across to the spot.
  child.MoveTo(card.screen + engine::Vec2(0, -150), 0.2);
  child.MoveTo(child.ScreenPoint(spot.world), 0.4);
  child.Lift();
  child.Wait(1);
  const std::vector<SeenNode> dolls = child.Dolls();
  ASSERT_THAT(dolls, SizeIs(1));
  EXPECT_NEAR(dolls[0].world.x, spot.world.x, 0.6f);
  // Lower in the world is nearer the front. With the spot at y = -2, say, she must stand below
  // -2.9.
  EXPECT_LT(dolls[0].world.y, spot.world.y - 0.9f);  // the lane reaches 1 below it
}

// A doll taken up in the room swings after the finger that carries her: to one side, to the other, and at rest.
TEST(DollsPlay, ADollCarriedInTheRoomSwingsAfterTheFinger) {
  Child child(
      AfterTheLessons({{"LocationCharactersSkins_SPORT_CLUB",
                        engine::ToJson(Game::Scripts::SaveModule::CharactersSkinsSave{{{1000, "Mine", {}}}})}}));
  child.OpenPanel();
  child.BringIn("AvatarContainer");
  const std::vector<SeenNode> dolls = child.Dolls();
  ASSERT_THAT(dolls, SizeIs(1));
  const engine::Vec2 held = dolls[0].screen + engine::Vec2(0, -60);
  child.Press(dolls[0]);
  child.MoveTo(held, 0.2);
  // Leaves out the animations of taking her up, so that only those of the swing count.
  child.ForgetEvents();
  child.MoveTo(held + engine::Vec2(-250, 0), 0.3);
  child.MoveTo(held + engine::Vec2(250, 0), 0.5);
  // The finger stays down, so the idle animation must come while she is still being carried.
  child.Wait(0.4);  // held still
  EXPECT_THAT(child.EventNames("animation"), testing::IsSupersetOf({"moveZUM_Lf", "moveZUM_Rt", "moveZUM_idle"}));
  child.Lift();
}
