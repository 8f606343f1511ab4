/*
 * Loads the find-the-doll game from scene text and plays it with taps and simulated seconds. Open
 * writes the clock's seconds into the text, loads it and runs on until the wanted heads are shown;
 * a test then taps dolls through Find and looks at the panel, the clock, the purse and the
 * recorded sounds. A doll and a head belong together when their skin ids are equal, which is how
 * Find knows whom to tap. The later tests leave the game out: one reads the crowd's wardrobe, the
 * others set dolls down near a bench and a stay point.
 */
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "minigames/art/find_the_doll/find_the_doll_controller.h"
#include "support/touch.h"

namespace ArtClub::FindTheDoll {
namespace {

using testing::Contains;
using testing::Not;

// The game without its park: a crowd, the panel, the clock and the viewfinder, with a clock of SECONDS.
constexpr char kGame[] = R"(
- {node: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {half_height: 5}, CameraMoving: {xMin: -15, xMax: 15}, CameraScaler: {cameraMoving: .}}
- include: stay_points
- {node: Borders, GameBorders: {xMin: -6, xMax: 6, yMin: -4.4, yMax: -2.3}}
- {node: Places, children: [{node: A, at: [2, -3]}, {node: B, at: [-4, -2.6]}, {node: C, at: [-1, -4]}, {node: D, at: [5, -4]}]}
- {node: Crowd}
- {node: Sounds, FindTheDollSoundHandler: {cameraShot: SFX_find_doll_shutter, faceInPanel: SFX_find_doll_face, findZUM: SFX_find_doll_found, panelWhoosh: SFX_find_doll_whoosh}}
- node: Game
  FindTheDollController: {dolls: ., headPanels: /Hud/Heads, searchTimer: /Hud/Clock, colliderHandler: ., gameCameraHendlerContent: /Photo, countdown: /Countdown, cameraMoving: /Camera, backgroundSound: .}
  DollSkinSetterInspector: {dollSkinData: crowd_wardrobe, doll: crowd_doll, parent: /Crowd, countSpawnDolls: 8, clickHandler: ., slotsForHead: [Head, Hair], position: /Places/*, stayPoints: /StayPoints}
  DollColliderHandler: {}
  BackgroundSound: {audioClip: Find The Doll Tune, OnAwake: false}
- node: Photo
  UICamaraContent: {canvas: ./Viewfinder, cameraScaler: /Camera, splash: ./Viewfinder/Flash, soundHandler: /Sounds}
  children: [{node: Viewfinder, Canvas: {}, children: [{node: Flash, Image: {color: [white, 0]}}]}]
- node: Hud
  Canvas: {}
  children:
    - {node: Heads, PanelMover: {hideOnAwake: true}, TaskDollHeadPanel: {panelMover: ., parent: ., head: head_slot, content: /Photo, sound: /Sounds}}
    - {node: Clock, SearchTimer: {timerText: ./Time, gameStartTime: SECONDS}, children: [{node: Time, Label: {}}]}
- {node: Countdown, template: gameflow/countdown}
)";

constexpr double kCountdown = 3.2, kHeadsShown = 2.5;

// The helpers look the world up anew on each call, because the crowd and the heads change during a
// test: four dolls and one head in the lesson, eight dolls and five heads in the full game.
class FindTheDollGame : public testing::Test {
 protected:
  void Open(int seconds, bool lesson_done) {
    // Any text under this key counts as a finished lesson, so the game opens with the full crowd.
    if (lesson_done) Settings::SetText("FindTheDollTutorial", "whatever");
    std::string scene = kGame;
    // The 7 is the length of the placeholder, which must be replaced before the scene is loaded.
    scene.replace(scene.find("SECONDS"), 7, std::to_string(seconds));
    LoadTestScene(scene, "minigames/art/find_the_doll");
    RunSeconds(kCountdown + kHeadsShown);
  }

  std::vector<Ref<DollController>> Dolls() const { return World::Find<DollSkinSetterInspector>()->Dolls(); }
  std::vector<Ref<UIHead>> Heads() const { return World::FindNode("Hud/Heads")->FindAllBelow<UIHead>(); }
  float TimeLeft() const { return World::Find<SearchTimer>()->TimeLeft(); }
  std::string Clock() const { return World::FindNode("Hud/Clock/Time")->Get<Label>()->text; }
  template <class Panel>
  static bool Shows() {
    return static_cast<bool>(World::Find<Panel>());
  }

  // A tap on her middle, where the child sees her.
  void TapOn(const Ref<DollController>& doll) {
    // The offset is in the doll's own space, so it goes through her node to the world and then
    // through the camera to the screen point that a tap needs.
    TapAt(Camera::Main()->WorldToScreen(doll->GetNode()->ToWorld(Vec2(0, 1.6f))));
  }
  // Gives null when nobody in the present crowd wears this head; Find uses the result directly, so
  // it needs a head that is still in play.
  Ref<DollController> Wearing(const Ref<UIHead>& head) const {
    for (const Ref<DollController>& doll : Dolls()) {
      if (doll->DollSkinSetter()->ID() == head->ID()) return doll;
    }
    return nullptr;
  }
  // Holds her still in the middle of the view, clear of the others, so that a tap reaches her alone.
  void StandApart(const Ref<DollController>& doll) {
    // The camera can pan, so the middle is read from where it stands now. The other dolls all go
    // to one point 12 units to the right of it.
    const float middle = Camera::Main()->GetNode()->Position().x;
    for (const Ref<DollController>& each : Dolls()) {
      // Walking stops before the doll is placed, or her walk could carry her off the spot again.
      each->DollMoving()->StopRandomMoving();
      each->DollMoving()->InTriggerObject = true;
      each->GetNode()->SetPosition(Vec3(middle + (each == doll ? 0 : 12), -3, 0));
    }
    RunFrames(2);
  }
  void Find(const Ref<UIHead>& head) {
    StandApart(Wearing(head));
    TapOn(Wearing(head));
  }
};

// In the lesson every doll of the little crowd brings her head, yet the panel shows one and the clock runs at one
// second a second; finding her holds the clock until the full game starts on it, with no finger any more.
TEST_F(FindTheDollGame, TheLessonShowsOneHeadOnceAndTheFullGameGoesOnFromItsClock) {
  Open(90, false);
  // The scene asks for eight dolls, but the lesson brings in four of them.
  ASSERT_EQ(Dolls().size(), 4u);
  ASSERT_EQ(Heads().size(), 1u);
  EXPECT_EQ(Heads()[0]->ID(), 0) << "the first doll of the crowd";
  const float start = TimeLeft();
  RunSeconds(5);
  // The margin of 1 forgives a tick at either end of the five seconds, while a tick from each of
  // the four dolls would take off about 20.
  EXPECT_NEAR(start - TimeLeft(), 5, 1);

  Find(Heads()[0]);
  // The lesson is stored as done at the moment of the find, before the full game comes in.
  EXPECT_EQ(Settings::GetText("FindTheDollTutorial"), "Complete");
  EXPECT_FALSE(World::FindNode("Finger") && World::FindNode("Finger")->IsActive());
  const float held = TimeLeft();
  RunSeconds(1.9);
  EXPECT_EQ(TimeLeft(), held) << "the clock waits for the full game";

  // Together with the 1.9 seconds above this is a little over four seconds since the find, enough
  // for the new crowd and its heads.
  RunSeconds(0.3 + 0.5 + 1.5);
  EXPECT_EQ(Dolls().size(), 8u);
  ASSERT_EQ(Heads().size(), 5u);
  // A set drops repeats, so five heads that give exactly these five ids also prove that no doll is
  // wanted twice.
  std::set<int> shown;
  for (const Ref<UIHead>& head : Heads()) shown.insert(head->ID());
  EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3, 4})) << "the first five of the new crowd";
  RunSeconds(4);
  // Measured from the held time, which shows that the clock goes on and does not start again: with
  // 84 held it should read about 80, where a fresh clock of 90 would read 86.
  EXPECT_NEAR(held - TimeLeft(), 4, 1) << "one tick, not one for each doll of the lesson";
}

// Found at once, before the finger would come: it never comes.
TEST_F(FindTheDollGame, NoFingerPointsAtADollAlreadyFound) {
  // With no stored text the game opens with its lesson.
  Settings::Erase("FindTheDollTutorial");
  std::string scene = kGame;
  scene.replace(scene.find("SECONDS"), 7, "90");
  LoadTestScene(scene, "minigames/art/find_the_doll");
  // Open is not used here because it runs 5.7 seconds; this stops at 4.3, when the head is already
  // up.
  RunSeconds(kCountdown + 1.1);
  Find(Heads().at(0));
  RunSeconds(1);
  EXPECT_FALSE(World::FindNode("Finger") && World::FindNode("Finger")->IsActive());
}

// A clock that would run out while the new crowd comes in waits for it, and a time-out still pays ten.
TEST_F(FindTheDollGame, TimeRunsOutOnlyInTheFullGameAndStillPays) {
  Open(3, false);
  // Opening took 5.7 seconds against a clock of 3, so time spent on the countdown and on showing
  // the heads is not all charged to the player.
  ASSERT_GT(TimeLeft(), 0);
  Find(Heads()[0]);
  RunSeconds(2.5);
  EXPECT_GT(TimeLeft(), 0) << "not while the new crowd comes";
  // The purse is compared with its own earlier count, so the test does not depend on what it held
  // at the start.
  const int before = ResourceSystem::GetResource(ResourceType::Diamonds)->Count();
  RunSeconds(8);
  EXPECT_TRUE(Shows<FindTheDollLosePanel>());
  // When time is up the label stands at its last second, not at zero.
  EXPECT_EQ(Clock(), "00:01");
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), before + 10);
}

TEST_F(FindTheDollGame, FiveFoundWinThirtyAndOthersAreRefused) {
  Open(90, true);
  ASSERT_EQ(Heads().size(), 5u);
  // The last of the eight. The panel wants the first five of the crowd, so she is not among them.
  const Ref<DollController> stranger = Dolls().at(7);
  StandApart(stranger);
  TapOn(stranger);
  EXPECT_THAT(Recorded("sound"), Contains("zumclub_11"));
  EXPECT_EQ(stranger->GetNode()->Get<DollAnimation>()->Current(), Animation::No);

  const int before = ResourceSystem::GetResource(ResourceType::Diamonds)->Count();
  // The list of heads is taken once, before the first find, so the loop keeps its five heads
  // whatever the panel does with them meanwhile.
  for (const Ref<UIHead>& head : Heads()) {
    Find(head);
    EXPECT_TRUE(head->IsFinded());
    RunSeconds(1.5);
  }
  EXPECT_THAT(Recorded("sound"), Contains("photo_click"));
  RunSeconds(3.5);
  EXPECT_TRUE(Shows<FindTheDollWinPanel>());
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), before + 30);
  // The whole length of the clock: had it kept running after the win, it would be out by now.
  RunSeconds(90);
  EXPECT_FALSE(Shows<FindTheDollLosePanel>()) << "the clock stopped at the win";
}

TEST(FindTheDollCrowd, EachDollHasTheHairOfHerPlaceAndAFaceWithItsOwnBody) {
  LoadTestScene("- {node: Camera, tag: MainCamera, Camera: {}}", "minigames/art/find_the_doll");
  const Asset<DollSkinData> wardrobe = Catalog::Load<DollSkinData>("minigames/art/find_the_doll/crowd_wardrobe");
  // Returns a copy of the slot's list. The slot must be in the wardrobe, since the search result
  // is used without a check.
  const auto choices = [&](Slot slot) { return std::ranges::find(wardrobe->slotItems, slot, &SlotItem::Slot)->Skins; };
  std::set<std::string> hairs;
  for (int id = 0; id < 16; ++id) {
    const CharacterSkin outfit = wardrobe->GetCharacterSkin(id);
    EXPECT_EQ(outfit.ID(), id);
    EXPECT_EQ(outfit.GetSkinNameInSlot(Slot::Hair), choices(Slot::Hair).at(id));
    hairs.insert(outfit.GetSkinNameInSlot(Slot::Hair));
    // The list is kept in a local so that the iterator and begin() below belong to the same
    // vector; two calls of choices would give two.
    const std::vector<std::string> faces = choices(Slot::Head);
    const auto face = std::ranges::find(faces, outfit.GetSkinNameInSlot(Slot::Head));
    // Face and body are paired by their place in the lists: the third face needs the third body.
    EXPECT_EQ(outfit.GetSkinNameInSlot(Slot::Body), choices(Slot::Body).at(face - faces.begin()));
    EXPECT_EQ(outfit.GetSkinNameInSlot(Slot::Bracelets), kNoSkin);
  }
  // Sixteen ids with sixteen different hairs, so a crowd of eight with ids in this range has no
  // two alike.
  EXPECT_EQ(hairs.size(), 16u);
}

// A spot and the dolls that use it, in a park without a game.
constexpr char kSpot[] = R"(
- {node: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {}}
- node: Points
  StayPoints: {parent: ., points: [{Position: ./Far}]}
  children: [{node: Far, at: [-8, -3]}]
- {node: Bench, template: spot, at: [3, -2, 1], with: {animation: Sit, seconds: 3}}
- {node: Crowd}
)";

class FindTheDollSpot : public testing::Test {
 protected:
  void SetUp() override {
    LoadTestScene(kSpot, "minigames/art/find_the_doll");
    spot = World::Find<TriggerObject>();
  }
  Ref<DollController> Doll(Vec3 at) {
    const Ref<DollController> doll = MakeCopyAt(FindTemplate<DollController>("minigames/art/find_the_doll/crowd_doll"),
                                                at, World::FindNode("Crowd"));
    // The scene's one stay point is where a doll without a seat walks to.
    doll->DollMoving()->SetPointsList(World::Find<StayPoints>());
    return doll;
  }

  Ref<TriggerObject> spot;
};

TEST_F(FindTheDollSpot, SeatsADollForItsTimeAndIsFreeHalfASecondAfterSheLeaves) {
  // About 0.64 from the bench, near enough for the spot to take her.
  const Ref<DollController> doll = Doll(Vec3(3.5f, -2.4f, 0));
  RunSeconds(1.5);
  ASSERT_EQ(spot->Doll(), doll);
  EXPECT_EQ(doll->GetNode()->Parent()->Name(), "Seat");
  EXPECT_EQ(doll->GetNode()->Get<DollAnimation>()->Current(), Animation::Sit);
  // 3.5 seconds in all. She has had her 3 seconds and left, but less than the half second for
  // which the spot stays reserved has passed.
  RunSeconds(2);
  EXPECT_FALSE(spot->Doll()) << "she has had her time";
  EXPECT_TRUE(spot->IsReserved());
  EXPECT_EQ(doll->GetNode()->Parent()->Name(), "Crowd");
  // Now 4.1 seconds in all, more than half a second after the latest moment she can have left.
  RunSeconds(0.6);
  EXPECT_FALSE(spot->IsReserved());
}

TEST_F(FindTheDollSpot, ADollThatLeavesTheParkFreesHerSeatAndHerStayPoint) {
  const Ref<DollController> sitter = Doll(Vec3(3.5f, -2.4f, 0));
  RunSeconds(1.5);
  ASSERT_EQ(spot->Doll(), sitter);
  // Far from the bench, so she makes for the stay point and reserves it while still on her way.
  const Ref<DollController> walker = Doll(Vec3(-20, -3, 0));
  RunFrames(2);
  StayPoints& points = *World::Find<StayPoints>();
  ASSERT_TRUE(points.Points().at(0).Reserved) << "she is on her way there";
  sitter->GetNode()->Destroy();
  walker->GetNode()->Destroy();
  RunFrames(2);
  EXPECT_FALSE(spot->IsReserved());
  EXPECT_FALSE(points.Points().at(0).Reserved);
}

TEST_F(FindTheDollSpot, AWalkTakesItsWidthOverTheSpeedWhateverItsHeight) {
  const Ref<DollController> doll = Doll(Vec3(-20, -3, 0));
  RunFrames(2);
  const Ref<DollMoving> moving = doll->DollMoving();
  EXPECT_GE(moving->Speed(), 1.25f);
  EXPECT_LE(moving->Speed(), 2);
  const Vec3 at = doll->GetNode()->Position();
  EXPECT_FLOAT_EQ(moving->MoveToPosition(at + Vec3(0, 10, 0), nullptr, false), 0);
  // Four units across at speed 2 take 2 seconds; the slanting way of about 10.8 units would take
  // 5.4.
  EXPECT_FLOAT_EQ(moving->MoveToPosition(at + Vec3(4, 10, 0), nullptr, false), 4 / moving->Speed());
  EXPECT_EQ(doll->GetNode()->LocalScale().x, -1) << "she faces right on her way right";
}

}  // namespace
}  // namespace ArtClub::FindTheDoll
