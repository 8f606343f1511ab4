#include "engine/physics/collider.h"
#include "framework/scenes/character_transfer_info.h"
#include "hub/club_fixture.h"
#include "hub/location/cameras/camera_follow.h"
#include "hub/location/club_dolls.h"
#include "hub/location/entry/play_button_controller.h"
#include "hub/location/personage/personage_life_time.h"
#include "hub/location/personage/personage_senses.h"
#include "hub/location/wishes/personage_dialog.h"
#include "hub/location/wishes/persons_wishes_controller.h"

namespace Location {
namespace {

TEST_F(Club, AWishedSeatPaysFiveOnceAndAnotherPaysNothing) {
  Open();
  const auto doll = AddDoll({0, -3.5f});
  const auto chair = Named<ActivityTaker>("RightChair");
  const int before = Diamonds();
  doll->WishesController()->SetWishedTaker(chair);

  Carry(Middle(doll), Middle(chair));
  EXPECT_EQ(Animation(doll), "sit_chair");
  RunSeconds(9.5);
  EXPECT_EQ(Diamonds(), before);
  RunSeconds(1);
  EXPECT_EQ(Diamonds(), before + 5);
  EXPECT_FALSE(chair->isOccuped);

  Carry(Middle(doll), Middle(chair));
  ASSERT_TRUE(doll->IsOnTaker());
  RunSeconds(7.5);
  EXPECT_FALSE(doll->IsOnTaker());
  EXPECT_EQ(Diamonds(), before + 5);
}

TEST_F(Club, ASeatedDollTakesADrinkButNoBookAndKeepsHerSeatFromOthers) {
  Open();
  const auto doll = AddDoll({0, -3.5f}), other = AddDoll({-5, -3.5f}, Character::Lola);
  const auto chair = Named<ActivityTaker>("RightChair");
  Carry(Middle(doll), Middle(chair));
  RunSeconds(2);
  Carry(At(Named("Book")) + Vec2(0, 0.6f), Middle(doll) - Vec2(0, 1));
  EXPECT_FALSE(doll->TakerComponent()->IsHasActivities());

  const auto cup = Named("Cup");
  Carry(At(cup), Middle(doll));
  EXPECT_EQ(Animation(doll), "sit_chair_drinking_glass");
  Carry(Middle(other), Middle(chair));
  EXPECT_FALSE(other->IsOnTaker());
  RunSeconds(10);
  EXPECT_EQ(Animation(doll), "sit_chair");
  EXPECT_EQ(At(cup), Vec2(cup->startPosition));
}

TEST_F(Club, ASeatStaysTakenWhenSittingDownMakesHerDropSomething) {
  Open();
  const auto doll = AddDoll({0, -3.5f});
  const auto chair = Named<ActivityTaker>("RightChair");
  Carry(At(Named("Tulip")), Middle(doll));
  ASSERT_TRUE(doll->TakerComponent()->IsHasActivities());
  Carry(At(doll) + Vec2(0.5f, 3), Middle(chair));
  EXPECT_FALSE(doll->TakerComponent()->IsHasActivities());
  EXPECT_TRUE(chair->isOccuped);
}

TEST_F(Club, TheCameraFollowsACarriedDollAndASwipeStopsAtTheEnd) {
  Open();
  const auto doll = AddDoll({0, -3.5f});
  const auto camera = Camera::Main();
  PressAt(OnScreen(Middle(doll)));
  MoveTo({800, 300});
  RunSeconds(1);
  EXPECT_EQ(At(camera).x, 0);
  MoveTo({1250, 300});
  RunSeconds(1);
  EXPECT_GT(At(camera).x, 8);
  EXPECT_NEAR(OnScreen(At(doll)).x, 1250, 30);
  LiftAt({1250, 300});

  for (int swipe = 0; swipe < 5; ++swipe) {
    DragFinger({1200, 30}, {50, 30});
    RunSeconds(1);
  }
  EXPECT_NEAR(camera->WorldArea().max.x, 45, 0.11);
}

TEST_F(Club, ASwipeThatComesToRestCallsAFreeDollIntoView) {
  Open();
  const auto doll = AddDoll({-25, -3.5f});
  doll->KillAllMovements();
  Carry({0, -5.5f}, {1, -5.5f});
  EXPECT_TRUE(RunUntil([&] { return doll->IsVisible(); }, 30));
}

TEST_F(Club, WhenHerLifeBarRunsOutSheGoesBackToThePanel) {
  Open(R"(
- {node: Life, Sprite: {}, PersonageLifeIndicatorController: {timePanel: ., sliderImage: ., speed: 1}}
- {node: Farewell, active: false}
- {node: Guest, template: /hub/doll, at: [0, -3.5], PersonageHider: {lifeTime: /Life, particle: /Farewell}})");
  const auto doll = Named<PersonageController>("Guest");
  doll->InitializeCharacter(World::Find<LocationController>(),
                            *CharactersSkeletonDataAssetLoader::GetConfig(Character::Zuri));
  doll->Get<PersonageHider>()->Initialize();
  const auto bar = Named<PersonageLifeIndicatorController>("Life");
  bar->Initialize();
  bar->StartDecreaseLifeTimer();
  RunSeconds(2);
  bar->AddTime(1);
  bar->StartIncreaseLifeTimer();
  RunSeconds(1.5);
  EXPECT_TRUE(doll->GetNode()->IsActive());
  RunSeconds(0.6);
  EXPECT_FALSE(doll->GetNode()->IsActive());
  EXPECT_TRUE(World::FindNode("Farewell"));
  RunSeconds(1.5);
  EXPECT_FALSE(World::FindNode("Farewell"));
}

TEST_F(Club, ThePanelLowersTheViewUntilItCloses) {
  Open();
  ClubDolls::OnPanelShowed();
  RunSeconds(0.05);
  ClubDolls::OnPanelHidden();
  ClubDolls::OnPanelShowed();
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(At(Camera::Main()).y, -2);
  ClubDolls::OnPanelHidden();
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(At(Camera::Main()).y, 0);
}

TEST_F(Club, DollsLeftAloneWalkSitAndTalk) {
  Open();
  World::Find<LocationController>()->ChangeXMaxTutorial(11);
  std::vector<Ref<PersonageController>> dolls;
  for (int index = 0; index < 5; ++index) dolls.push_back(AddDoll({index * 4.f - 8, -3}, Character(index)));
  LocationController::xActivityMinChanged(-11);
  const auto anyone = [&](std::string animation) {
    return [&dolls, animation] {
      return std::ranges::any_of(dolls, [&](auto doll) { return Animation(doll) == animation; });
    };
  };
  EXPECT_TRUE(RunUntil(anyone("walk"), 8));
  EXPECT_TRUE(RunUntil(anyone("sit_chair"), 240));
  EXPECT_TRUE(RunUntil(anyone("talking_1"), 240));
  for (const auto& doll : dolls)
    EXPECT_TRUE(RunUntil([&] { return doll->IsFree() && doll->MovementController()->isMoving; }, 60));
}

TEST_F(Club, SheSetsOffFromTheVeryMiddleOfANarrowArea) {
  Open();
  const auto doll = AddDoll({0, -3});
  LocationController::xActivityMinChanged(-5);
  LocationController::xActivityMaxChanged(5);
  EXPECT_TRUE(RunUntil([&] { return std::abs(At(doll).x) > 4; }, 15));
}

// Stuck against something, she backs off towards the roomier side and walks there, not against the edge of the
// walking area until she comes level with a point beyond it.
TEST_F(Club, AStuckDollBacksOffWithoutTreadingAgainstTheEdge) {
  constexpr float kTop = -2, kBottom = -4.5f;
  Open("- {node: Wall, at: [-1.4, -3.2], Body: {type: Static}, BoxCollider: {size: [0.4, 3]}}");
  const auto doll = AddDoll({-3, -4.3f});
  ASSERT_TRUE(RunUntil([&] { return doll->MovementController()->isMoving; }, 15));
  doll->MovementController()->SetOnPosition({-3, -4.3f});
  doll->MovementController()->StartRandomMoving({8, -4.3f});
  double against_the_edge = 0;
  for (const double end = Clock::Now() + 12; Clock::Now() < end;) {
    RunFrames();
    const float y = At(doll).y;
    const bool at_edge = std::abs(y - kTop) < 0.01f || std::abs(y - kBottom) < 0.01f;
    if (at_edge && doll->MovementController()->isMoving && Animation(doll) == "walk")
      against_the_edge += kTestFrameSeconds;
  }
  EXPECT_LT(against_the_edge, 0.3);
}

// Where two dolls overlap, the finger takes the one drawn in front, the nearer, whichever came first.
TEST_F(Club, AFingerWhereTwoDollsOverlapLiftsTheNearerOne) {
  Open();
  for (const bool nearer_first : {true, false}) {
    SCOPED_TRACE(nearer_first);
    const Vec2 back{-6, -2.8f}, front{-5.6f, -3.8f};
    const auto first = AddDoll(nearer_first ? front : back), second = AddDoll(nearer_first ? back : front);
    const auto nearer = nearer_first ? first : second, further = nearer_first ? second : first;
    PressAt(OnScreen(front + Vec2(-0.2f, 2)));
    MoveTo(OnScreen({-5, 2}));
    RunFrames();
    EXPECT_GT(At(nearer).y, -1);
    EXPECT_NEAR(At(further).y, back.y, 0.3f);
    LiftAt(OnScreen({-5, 2}));
    for (const auto& doll : {first, second}) doll->GetNode()->Destroy();
    Camera::Main()->Get<CameraFollow>()->Stop();
    RunFrames();
  }
}

TEST_F(Club, AFlowerDroppedWhereTwoDollsOverlapGoesToTheNearerOne) {
  for (const bool nearer_first : {true, false}) {
    SCOPED_TRACE(nearer_first);
    Open();
    const Vec2 back{-6, -2.8f}, front{-5.6f, -3.8f};
    const auto first = AddDoll(nearer_first ? front : back), second = AddDoll(nearer_first ? back : front);
    const auto nearer = nearer_first ? first : second, further = nearer_first ? second : first;
    Carry(At(Named("Tulip")), front + Vec2(-0.2f, 2));
    EXPECT_TRUE(nearer->TakerComponent()->IsHasActivities());
    EXPECT_FALSE(further->TakerComponent()->IsHasActivities());
  }
}

TEST_F(Club, LiftingEitherTalkerEndsTheTalkAndSheStaysOnTheFinger) {
  Open();
  const auto first = AddDoll({-8, -3}), second = AddDoll({-4.5f, -3}, Character::Lola);
  for (const auto& lifted : {first, second}) {
    first->MovementController()->SetOnPosition({-8, -3});
    second->MovementController()->SetOnPosition({-4.5f, -3});
    first->Get<PersonageActivitiesRaycaster>()->Checking(1);
    ASSERT_TRUE(RunUntil([&] { return Animation(second) == "talking_1"; }, 3));
    const Vec2 finger = OnScreen(Middle(lifted));
    PressAt(finger);
    EXPECT_FALSE(first->isOnDialog || second->isOnDialog);
    EXPECT_TRUE((lifted == first ? second : first)->MovementController()->isMoving);
    MoveTo({640, 300});
    RunSeconds(4);
    EXPECT_EQ(Animation(lifted), "moveZUM_idle");
    EXPECT_FALSE(lifted->IsOnTaker() || lifted->isOnDialog);
    LiftAt({640, 300});
    first->BreakTakers();
    second->BreakTakers();
    Camera::Main()->Get<CameraFollow>()->Stop();
  }
}

TEST_F(Club, ATalkOfThreePhrasesTakesTurnsInEightStepsAndLetsBothGo) {
  Open();
  const auto partner = AddDoll({-2, -4}, Character(0)), initiator = AddDoll({2, -4}, Character(1));
  StartPersonagePersonageDialog dialog(
      partner, initiator, Catalog::Load<EmojiDialogue::EmojiDialogueData>("EmojiDialogues/AllDialogs/outfit"));
  const auto talking = [](Ref<PersonageController> doll) { return Animation(doll).starts_with("talking"); };
  std::vector<Ref<PersonageController>> speakers;
  float seconds = 0;
  int step = 0;
  for (; !dialog.IsAllPhrasesSad(); ++step) {
    seconds += dialog.StartFinalDialog();
    if (step < 1 || step > 3) continue;  // the phrases
    EXPECT_NE(talking(initiator), talking(partner));
    speakers.push_back(talking(initiator) ? initiator : partner);
    EXPECT_TRUE(partner->isOnDialog && initiator->isOnDialog);
  }
  EXPECT_EQ(step, 8);  // they meet, three phrases, four to part
  EXPECT_EQ(speakers, (std::vector{initiator, partner, initiator}));
  EXPECT_GE(seconds, 3 * 1 + 4 * 1);
  EXPECT_LE(seconds, 3 * 2 + 4 * 1);
  for (const auto& doll : {partner, initiator}) {
    EXPECT_FALSE(doll->isOnDialog || doll->isHeDialogStarted);
    EXPECT_TRUE(doll->WishesController()->isCanWish);
    EXPECT_TRUE(doll->MovementController()->isMoving);
  }
}

TEST_F(Club, WishesAreLimitedLapseAndNeverLeak) {
  Open("- {node: Wishes, PersonsWishesController: {wishesInerval: 1, wishesMaxCount: 2}}");
  const auto wishes = Named<PersonsWishesController>("Wishes");
  std::vector<Ref<PersonageController>> dolls;
  for (int index = 0; index < 4; ++index) {
    dolls.push_back(AddDoll({index * 3.f, -4}, Character(index)));
    dolls.back()->KillAllMovements();
    ClubDolls::OnCharacterCreated(dolls.back());  // as the doll factory tells: only they may wish
  }
  const auto wishing = [&] {
    return std::ranges::count_if(dolls, [](auto doll) { return doll->WishesController()->IsHasWish(); });
  };
  RunSeconds(10);
  EXPECT_EQ(wishing(), 2);
  RunSeconds(60);
  EXPECT_EQ(wishing(), 0);

  // Some breaks allow a new wish while the old one stands.
  for (int round = 0; round < 5; ++round) {
    dolls[0]->WishesController()->isCanWish = true;
    RunSeconds(1.1);
  }
  EXPECT_EQ(wishes->PresentWishesCount(), 1);
}

TEST_F(Club, ThePlacesInUseAreCountedOnceAndTheFloorNever) {
  Open();
  const auto wishes = World::Find<PersonsWishesController>();
  const auto chair = Named<ActivityTaker>("RightChair"), cushion = Named<ActivityTaker>("Cushion");
  cushion->takerType = TakerType::FLOOR;
  for (const auto& place : {chair, chair, cushion}) PersonageController::takerTaken(place);
  EXPECT_TRUE(wishes->CheckIsTakerUsed(chair));
  EXPECT_FALSE(wishes->CheckIsTakerUsed(cushion));
  PersonageController::takerFree(chair);
  EXPECT_FALSE(wishes->CheckIsTakerUsed(chair));
}

TEST_F(Club, ADollDroppedOnThePanelLeavesAndTheFittingRoomOpensAgain) {
  Open("- {node: DressingRoom, template: /hub/entry_point, at: [-30, -3.5], with: {room: DRESSING}}");
  const auto doll = AddDoll({0, -3.5f});
  const auto entry = Named<Collider>("FittingRoom"), other_entry = Named<Collider>("DressingRoom");
  Carry(At(Named("Tulip")), Middle(doll));
  PressAt(OnScreen(At(doll) + Vec2(0.5f, 3)));
  EXPECT_FALSE(entry->IsEnabled() || other_entry->IsEnabled());
  MoveTo({640, 30});
  RunFrames(2);
  LiftAt({640, 30});
  EXPECT_FALSE(doll->GetNode()->IsActive());
  EXPECT_TRUE(entry->IsEnabled() && other_entry->IsEnabled());
  EXPECT_TRUE(Named("Tulip")->GetNode()->IsActive());
}

TEST_F(Club, ThePlayButtonGoesWhenSheIsLiftedOffAndElseLeavesByItself) {
  Open("- {node: Entry, template: /hub/entry_point, at: [-6, -3.5], with: {room: HOOPS}}");
  const auto doll = AddDoll({0, -3.5f});
  std::vector<Scenes> left_for;
  PlayButtonController::SwichTo.Add(doll, [&](Scenes scene) { left_for.push_back(scene); });
  Carry(Middle(doll), {-6, -2.5f});
  EXPECT_EQ(CharacterTransferInfo::CabinetType, CabinetType::HOOPS);
  RunSeconds(2);
  EXPECT_FALSE(World::FindNode("Hud"));

  Carry(Middle(doll), {0, -2.5f});
  RunSeconds(4);
  EXPECT_TRUE(World::FindNode("Hud"));
  EXPECT_TRUE(left_for.empty());

  Carry(Middle(doll), {-6, -2.5f});
  EXPECT_TRUE(RunUntil([&] { return !left_for.empty(); }, 5));
  EXPECT_EQ(left_for, std::vector{Scenes::Hoops});
}

}  // namespace
}  // namespace Location
