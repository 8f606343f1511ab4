// The dance club's studio, photo corner, dressing room and blender, in the rules that a play-through cannot bring
// about at will: exact moments, refusals, and what is stored.
#include "clubs/dance/bar/blender.h"
#include "clubs/dance/photo/photo_zone.h"
#include "clubs/dance/photo/printer.h"
#include "clubs/dance/screens/dvd.h"
#include "clubs/dance/screens/projector.h"
#include "clubs/dance/wardrobe/wigs.h"
#include "engine/film/film_screen.h"
#include "engine/physics/collider.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite.h"
#include "hub/club_fixture.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {
namespace {

// Plays the dance club's rooms by simulated taps and drags, then checks what each machine shows,
// holds, sounds or stores. The fixture opens the rooms and a bar furnished for these tests, and
// its helpers bring the camera over a target before touching it. Checks made straight after a
// gesture see its immediate result; those after RunSeconds or RunFrames see where things settle.
// Steps inside a test build on each other, so their order matters.
class DanceRooms : public Club {
 protected:
  // Besides running before each test, this is called again in the middle of the stored photo's
  // test to stand for another visit, so it must stay repeatable.
  void SetUp() override {
    // The tests repeat some of these positions as literals: the strawberry must return to (-8, 0)
    // and the banana to (-9.5, 0). Moving either here means changing the checks too.
    OpenFrame(-95, 15, R"(
- include: [/clubs/dance/rooms/photo_dressing, /clubs/dance/rooms/studio]
- node: Bar
  children:
    - {node: Blender, template: /clubs/dance/blender, at: [-4, -1.7]}
    - {node: CocktailGlass, template: /clubs/dance/cocktail_glass, at: [1, -1.7]}
    - {node: Strawberry, template: /clubs/dance/fruit, at: [-8, 0], with: {look: /hub/art/strawberry}}
    - {node: Banana, template: /clubs/dance/fruit, at: [-9.5, 0], with: {look: /hub/art/banana, id: 1}}
    - {node: BarPopcorn, template: /clubs/dance/popcorn, at: [-11, 0]}
    - {node: Bin, template: /hub/bin, at: [6, -1.45], ActivityTaker: {activitiesTypes: [BLENDER_FRUITS]}}
    - {node: FreeTable, template: /hub/table, at: [10, -1.7], FreeTableTaker: {activitiesTypes: [BLENDER, BLENDER_FRUITS]}}
)");
  }

  static void LookAt(float x) { Camera::Main()->GetNode()->SetPosition(Vec2(x, 0)); }
  // Only the horizontal position is centred on the target; the camera's height goes to 0 through
  // LookAt.
  static void TapOn(std::string_view path) {
    LookAt(Spot(path).x);
    Tap(Spot(path));
  }
  // Both ends in view.
  static void Bring(std::string_view what, Vec2 to) {
    const Vec2 from = At(Named<Component>(what));
    // The camera stands halfway, so an item at -8 carried to 10 is dragged with the camera at 1,
    // nine units from either end.
    LookAt((from.x + to.x) / 2);
    Carry(from, to);
  }
  // Uses the middle of the collider, not the node's origin, because touches are meant for the area
  // the collider covers. The node must therefore carry one.
  static Vec2 Spot(std::string_view path) { return World::FindNode(path)->Get<Collider>()->Bounds().Center(); }
  // Asks the sprite and not the node, and the lookup is told to include inactive nodes, so a
  // hidden part can be asked about as well.
  static bool IsShown(std::string_view path) {
    return World::FindNode(path, Inactive::Include)->Get<Sprite>()->IsEnabled();
  }
};

// --- The blender

TEST_F(DanceRooms, TheBlenderTakesFruitOnlyWhileOpenAndMixesAtATapOnItsBase) {
  const auto blender = Named<BlenderController>("Blender/Jug");
  const auto strawberry = Named("Strawberry");
  // The lid is shut at the start, so the fruit is refused and has half a second to get back to its
  // place.
  Bring("Strawberry", Spot("Blender/Jug/Opening"));
  RunSeconds(0.5);
  EXPECT_FALSE(blender->IsWithFruits());
  EXPECT_EQ(At(strawberry), Vec2(-8, 0));

  TapOn("Blender/Base");
  RunSeconds(0.3);
  // An assertion that ends the test, since everything below needs the lid open.
  ASSERT_TRUE(blender->IsOpen());
  Bring("Strawberry", Spot("Blender/Jug/Opening"));
  EXPECT_TRUE(blender->IsWithFruits());
  // The strawberry has no id in the scene and shows as picture 0. Picture 1 staying hidden proves
  // that the jug shows just the fruit it was given.
  EXPECT_TRUE(IsShown("Blender/Jug/Look/Fruit0"));
  EXPECT_FALSE(IsShown("Blender/Jug/Look/Fruit1"));
  RunSeconds(0.5);
  // The jug keeps only a picture of the fruit: the strawberry itself goes home, visible and ready
  // to be dragged again.
  EXPECT_EQ(At(strawberry), Vec2(-8, 0));
  EXPECT_TRUE(strawberry->IsColliderEnabled() && IsShown("Strawberry/Look"));

  // The base has one button for both jobs: with fruit inside, the tap that shuts the lid also
  // starts the mixing.
  TapOn("Blender/Base");
  EXPECT_TRUE(blender->IsMixing());
  // The lid stays shut while it mixes, or the mixing would never end.
  TapOn("Blender/Jug/LidButton");
  EXPECT_FALSE(blender->IsOpen());
  RunSeconds(0.6);
  EXPECT_FALSE(blender->IsMixing());
  EXPECT_TRUE(blender->IsPrepared());
  // With juice waiting, the base takes no taps. The pouring test below sees it come back once the
  // jug is empty.
  EXPECT_FALSE(Named<Activity>("Blender/Base")->IsColliderEnabled());
  EXPECT_FALSE(IsShown("Blender/Jug/Look/Fruit0"));
}

TEST_F(DanceRooms, TheJugPoursIntoTheGlassForThreeSecondsOnlyWhenTheJuiceIsReady) {
  const auto blender = Named<BlenderController>("Blender/Jug");
  const Vec2 home = At(blender);
  // Without juice the glass does not take the jug, which must be back exactly where it began.
  Bring("Blender/Jug", Spot("CocktailGlass"));
  RunSeconds(0.5);
  EXPECT_EQ(At(blender), home);

  // Closing it empty starts no mixing.
  TapOn("Blender/Base");
  TapOn("Blender/Base");
  EXPECT_FALSE(blender->IsMixing());
  // Opens the jug a second time; the fruit goes in at once after it, with no wait for the lid.
  TapOn("Blender/Base");
  Bring("Banana", Spot("Blender/Jug/Opening"));
  TapOn("Blender/Base");
  RunSeconds(0.6);
  ASSERT_TRUE(blender->IsPrepared());

  Bring("Blender/Jug", Spot("CocktailGlass"));
  EXPECT_TRUE(blender->IsPouring());
  RunSeconds(1);
  // One second into the pour the jug is tilted to 70 degrees, with a single looped sound running.
  EXPECT_NEAR(blender->GetNode()->LocalAngles().z, 70, 0.1f);
  EXPECT_EQ(LocationSounds::Loops().size(), 1u);
  // Together with the second above this makes 3.5 seconds: the three of pouring and some time for
  // the jug to travel home.
  RunSeconds(2.5);
  // All three states must be over, as the condition fails if even one of them is still true.
  EXPECT_FALSE(blender->IsPouring() || blender->IsPrepared() || blender->IsWithFruits());
  EXPECT_TRUE(LocationSounds::Loops().empty());
  EXPECT_TRUE(Named<Activity>("Blender/Base")->IsColliderEnabled());
  EXPECT_NEAR(glm::distance(At(blender), home), 0, 0.01f);
}

TEST_F(DanceRooms, BinnedFruitComesBackToBeTakenAgain) {
  const auto banana = Named("Banana");
  Bring("Banana", Spot("Bin"));
  RunSeconds(0.5);
  EXPECT_EQ(At(banana), Vec2(-9.5f, 0));
  EXPECT_TRUE(banana->IsColliderEnabled() && IsShown("Banana/Look"));
  // Being visible again is not enough: a table that accepts the banana, dropped one unit above its
  // middle, shows that it can really be taken.
  Bring("Banana", Spot("FreeTable") + Vec2(0, 1));
  EXPECT_EQ(banana->currentTaker, Named<ActivityTaker>("FreeTable"));
}

TEST_F(DanceRooms, OneDollDoneEatingLeavesTheOthersMunchingHeard) {
  // Each pair holds two foods of one kind, where stopping a sound by its kind instead of by its
  // own handle could silence both.
  for (const auto& [first, second] : {std::pair{"Popcorn", "BarPopcorn"}, std::pair{"Strawberry", "Banana"}}) {
    SCOPED_TRACE(first);
    const auto ann = AddDoll({-26, -3.5f}), bea = AddDoll({-22, -3.5f});
    ann->TakerComponent()->SetActivity(Named(first));
    bea->TakerComponent()->SetActivity(Named(second));
    ASSERT_EQ(LocationSounds::Loops().size(), 2u);
    // Bea began eating second, so the last loop is taken to be hers.
    const AudioHandler hers = LocationSounds::Loops().back();
    ann->BreakAllActivities();
    EXPECT_EQ(LocationSounds::Loops().size(), 1u);
    // The count alone would not tell whose sound was left; the handle does.
    EXPECT_TRUE(hers.Handle().IsPlaying());
    bea->BreakAllActivities();
    EXPECT_TRUE(LocationSounds::Loops().empty());
    // Removes both dolls so that the next pair starts without them.
    for (const auto& doll : {ann, bea}) doll->GetNode()->Destroy();
    RunSeconds(1);
  }
}

// --- The studio

TEST_F(DanceRooms, TheDVDSlotTakesOneDiscAndAPlayingDiscComesOutOnlyAtATap) {
  const auto player = Named<DVDController>("Screens/Player");
  const auto pink = Named("PinkDVD"), mint = Named("MintDVD");
  Bring("PinkDVD", Spot("Screens/Player/Slot"));
  EXPECT_TRUE(player->IsPlaying());
  // A disc in the slot is hidden and its collider is off, so it cannot be dragged out while it
  // plays.
  EXPECT_FALSE(pink->IsColliderEnabled() || IsShown("PinkDVD/Look"));
  // The slot is occupied, so the second disc stays visible and the first remains the slot's own.
  Bring("MintDVD", Spot("Screens/Player/Slot"));
  RunSeconds(0.5);
  EXPECT_TRUE(IsShown("MintDVD/Look"));
  EXPECT_NE(mint->currentTaker, Named<ActivityTaker>("Screens/Player/Slot"));
  EXPECT_EQ(pink->currentTaker, Named<ActivityTaker>("Screens/Player/Slot"));

  TapOn("Screens/Player");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(pink->IsColliderEnabled());
  TapOn("Screens/Player");  // not playing: nothing
  EXPECT_FALSE(player->IsPlaying());
  // The ejected disc has to be carried away first, to leave the slot free for the other one.
  Bring("PinkDVD", Vec2(-36, -4));
  RunSeconds(0.5);
  EXPECT_TRUE(IsShown("PinkDVD/Look"));
  Bring("MintDVD", Spot("Screens/Player/Slot"));
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(DanceRooms, TheFilmShowsASecondAfterTheDiscGoesInAndTheOffPictureCoversItAgainAtTheEject) {
  Bring("PinkDVD", Spot("Screens/Player/Slot"));
  // Still short of the full second, so the off picture must be there. It then has one more second
  // to go, which places the change between 0.8 and 1.8 seconds after the disc went in.
  RunSeconds(0.8);
  EXPECT_TRUE(IsShown("Screens/Television/Off"));
  EXPECT_TRUE(RunUntil([] { return !IsShown("Screens/Television/Off"); }, 1));
  TapOn("Screens/Player");
  EXPECT_TRUE(IsShown("Screens/Television/Off"));
  // Waits well past the delay, to catch a late uncovering left over from the ejected disc.
  RunSeconds(2);
  EXPECT_TRUE(IsShown("Screens/Television/Off"));
}

TEST_F(DanceRooms, AFilmThatDoesNotOpenLeavesTheTelevisionOffAndThePlayerWorking) {
  // Swaps the film for a path that does not exist before the disc goes in, so the failure meets an
  // otherwise normal start.
  Named<FilmScreen>("Screens/Television/Film/Picture")->Prepare("/no/such/film.mp4");
  RunSeconds(0.2);
  Bring("PinkDVD", Spot("Screens/Player/Slot"));
  // Twice the usual delay, so a film that was going to show would have done so by now.
  RunSeconds(2);
  EXPECT_TRUE(IsShown("Screens/Television/Off"));
  EXPECT_TRUE(Named<DVDController>("Screens/Player")->IsPlaying());
}

TEST_F(DanceRooms, ProjectorDiscsShowThePicturesInTurnWhateverTheListBecomes) {
  const auto projector = Named<ProjectorController>("Projector");
  const auto picture = [] { return Catalog::NameOf(Named<Sprite>("Projector/Screen/Picture")->picture); };
  const auto slide = [](std::string_view name) { return fmt::format("clubs/dance/art/studio_slide_{}", name); };
  std::vector<std::string> shown;
  // Five insertions for four slides, so the last one proves that the order wraps round to the
  // first.
  for (int i = 0; i < 5; ++i) {
    Bring("ProjectorDiscs/SunSlides", Spot("Projector/Slot"));
    shown.push_back(picture());
    // Lets the disc leave the slot, since the next turn carries it in again.
    RunSeconds(0.5);
  }
  EXPECT_EQ(shown, (std::vector{slide("dancers"), slide("guitar"), slide("star"), slide("disco"), slide("dancers")}));
  EXPECT_FALSE(Named<ActivityTaker>("Projector/Slot")->IsHasActivities());

  // The winter's pictures go on from the same place, and an empty list changes nothing.
  projector->SetEventSprite({Catalog::Load<Picture>(slide("star")), Catalog::Load<Picture>(slide("disco"))});
  // The index names the picture to be shown next. After five changes over four slides it is 5
  // modulo 4, which is 1, and the new list keeps it: disco, at index 1, comes first, then star at
  // index 0.
  EXPECT_EQ(projector->PictureIndex(), 1);
  projector->ChangeImage();
  EXPECT_EQ(picture(), slide("disco"));
  projector->ChangeImage();
  EXPECT_EQ(picture(), slide("star"));
  // With no pictures there is nothing to step to, so the last one shown stays on the screen.
  projector->SetEventSprite({});
  projector->ChangeImage();
  EXPECT_EQ(picture(), slide("star"));
}

TEST_F(DanceRooms, TheProjectorsSwitchLightsItsBeamAndHumsUntilSwitchedOff) {
  TapOn("Projector/Switch");
  EXPECT_TRUE(IsShown("Projector/Beam"));
  // The beam is judged by its sprite, but the picture by its node, which the switch must have made
  // active.
  EXPECT_TRUE(World::FindNode("Projector/Screen/Picture")->IsActive());
  EXPECT_EQ(LocationSounds::Loops().size(), 1u);
  TapOn("Projector/Switch");
  EXPECT_FALSE(IsShown("Projector/Beam"));
  EXPECT_TRUE(LocationSounds::Loops().empty());
}

// --- The photo corner

TEST_F(DanceRooms, ThePhotoZoneShowsBackdropZeroOnlyInItsFirstRound) {
  const auto wall = [] { return Catalog::NameOf(Named<Sprite>("PhotoZone/Wall")->picture); };
  const auto floor = [] { return Catalog::NameOf(Named<Sprite>("PhotoZone/Floor")->picture); };
  std::vector<std::string> walls, floors;
  // Eight taps cover the first round of four, a whole later round of three and the start of
  // another.
  for (int i = 0; i < 8; ++i) {
    TapOn("PhotoZone/Switch");
    walls.push_back(wall());
    floors.push_back(floor());
  }
  // Builds the names expected after each tap. The first round is 0, 1, 2 and then the club's own
  // picture; later rounds go 1, 2, own, so number 0 never returns. Walls and floors must both
  // follow it, as one switch changes them together.
  const auto round = [](std::string_view kind, std::string_view fallback) {
    const auto numbered = [&](int n) { return fmt::format("PhotoZoneImages/{}/{}", kind, n); };
    const std::string own = fmt::format("clubs/dance/art/pd_zone_{}_default", fallback);
    return std::vector{numbered(0), numbered(1), numbered(2), own, numbered(1), numbered(2), own, numbered(1)};
  };
  EXPECT_EQ(walls, round("Walls", "wall"));
  EXPECT_EQ(floors, round("Floors", "floor"));
}

TEST_F(DanceRooms, AStandTapTakesOnePhotoWhichThePrinterPrintsIntoAFrame) {
  // No photo is stored at this point, so the board starts without a picture.
  EXPECT_FALSE(Named<Sprite>("PhotoStand/Board/Photo")->picture);
  TapOn("PhotoStand/Tripod");
  EXPECT_TRUE(IsShown("PhotoStand/Tripod/Flash"));
  // The flash is lit as soon as the stand is tapped and must be gone three frames later.
  RunFrames(3);
  EXPECT_FALSE(IsShown("PhotoStand/Tripod/Flash"));
  const std::string stored = Settings::GetText("DanceClub_Photo");
  ASSERT_FALSE(stored.empty());
  const auto photo = Named<Sprite>("PhotoStand/Board/Photo")->picture;
  ASSERT_TRUE(photo);
  // The photo has to be 4 wide to 3 high, whatever the size of the screen it was taken from.
  EXPECT_NEAR(photo->Size().x / photo->Size().y, 4.0f / 3, 1e-3);
  TapOn("PhotoStand/Tripod");  // within the second after it, no photo
  RunFrames(3);
  // Counts shutter sounds over the whole test, so a photo taken by the second tap would make it
  // two.
  EXPECT_EQ(std::ranges::count(Recorded("sound"), "SFX_camera_shot"), 1);

  const auto paper = Named("Printer/Papers/Print");
  TapOn("Printer/Printer");
  RunSeconds(2);
  // A tap during printing must not restart it. The sheet is not ready after two seconds, so a
  // restart here would leave it unfinished 2.1 seconds later.
  TapOn("Printer/Printer");
  EXPECT_FALSE(paper->IsColliderEnabled());
  RunSeconds(2.1);
  ASSERT_TRUE(paper->IsColliderEnabled());
  EXPECT_NEAR(paper->GetNode()->LocalPosition().y, -0.8f, 1e-3);
  // The sheet called Up moves down by the same 0.8 as the print.
  EXPECT_NEAR(World::FindNode("Printer/Papers/Up")->LocalPosition().y, -0.8f, 1e-3);

  Bring("Printer/Papers/Print", Spot("Frames/SunFrame"));
  RunSeconds(1);
  // The frame holds the very picture shown on the board, and the other frame stays empty.
  EXPECT_EQ(Named<FrameImageController>("Frames/SunFrame")->Image(), photo);
  EXPECT_FALSE(Named<FrameImageController>("Frames/PinkFrame")->Image());
  // Once framed, the print is back at height 0 with its collider off and the printer is idle,
  // ready for another sheet.
  EXPECT_FALSE(paper->IsColliderEnabled());
  EXPECT_NEAR(paper->GetNode()->LocalPosition().y, 0, 1e-3);
  EXPECT_FALSE(Named<PrinterController>("Printer/Printer")->IsPrinting());
}

TEST_F(DanceRooms, TheStoredPhotoShowsOnTheNextVisitAndADamagedOneShowsNothing) {
  TapOn("PhotoStand/Tripod");
  RunSeconds(1.5);
  // Opening the rooms again leaves the settings alone, so the photo has to come back from its
  // stored text.
  SetUp();
  EXPECT_TRUE(Named<Sprite>("PhotoStand/Board/Photo")->picture);

  Settings::SetText("DanceClub_Photo", "not a picture");
  // The error must be announced before the rooms open, because that is when the stored text is
  // read.
  ExpectError("DanceClub_Photo");
  SetUp();
  EXPECT_FALSE(Named<Sprite>("PhotoStand/Board/Photo")->picture);
  TapOn("Printer/Printer");
  // Printing runs its usual course without a photo; the sheet merely leaves the frame without an
  // image.
  RunSeconds(4.2);
  Bring("Printer/Papers/Print", Spot("Frames/MintFrame"));
  RunSeconds(1);
  EXPECT_FALSE(Named<FrameImageController>("Frames/MintFrame")->Image());
}

// --- The dressing room

TEST_F(DanceRooms, TheWigStandsShowDifferentWigsUntilAllHaveBeenShown) {
  const auto wig = [](int stand) { return Named<WigController>(fmt::format("Stand{}/Wig", stand)); };
  std::set<std::string> shown;
  for (int stand = 0; stand < 3; ++stand) shown.insert(wig(stand)->GetOutfitVariant().skinName);
  // A set drops duplicates, so three names mean three different wigs.
  EXPECT_EQ(shown.size(), 3u);
  // Six wigs: the next three are the other three, and the one after starts again.
  for (int round = 0; round < 3; ++round) {
    wig(round)->PostEvent();
    shown.insert(wig(round)->GetOutfitVariant().skinName);
  }
  EXPECT_EQ(shown.size(), 6u);
  // All six have been shown, so this stand must start over with a wig and not be left with an
  // empty name.
  wig(0)->PostEvent();
  EXPECT_FALSE(wig(0)->GetOutfitVariant().skinName.empty());
}

TEST_F(DanceRooms, AReadyMadeDollKeepsHerHairAndTheWigGoesBackToItsStand) {
  const auto doll = AddDoll({-56, -3.5f});
  // Read before the wig is dropped on her, as the check afterwards needs the hair she came with.
  const std::string hair = doll->SkinsController()->Skin()->GetSkinNameInSlot(Slot::Hair);
  const auto wig = Named("Stand1/Wig");
  const std::string offered = Named<WigController>("Stand1/Wig")->GetOutfitVariant().skinName;
  Bring("Stand1/Wig", Middle(doll));
  RunSeconds(1);
  EXPECT_EQ(doll->SkinsController()->Skin()->GetSkinNameInSlot(Slot::Hair), hair);
  EXPECT_FALSE(doll->TakerComponent()->IsHasActivities());
  EXPECT_TRUE(IsShown("Stand1/Wig/Look"));
  // The wig comes back as another one: the stand moves on even though she did not keep what it
  // offered.
  EXPECT_NE(Named<WigController>("Stand1/Wig")->GetOutfitVariant().skinName, offered);
  EXPECT_TRUE(wig->IsColliderEnabled());
}

TEST_F(DanceRooms, AHangerSlidesAlongItsRailAndNoFurther) {
  const auto hanger = Named("Rail/MintDress");
  const float height = At(hanger).y;
  LookAt(At(hanger).x);
  for (const float far : {-5.0f, 5.0f}) {
    // The finger takes hold 0.9 below the hanger's origin and ends 5 units to the side and 2
    // lower, far off the rail.
    const Vec2 from = At(hanger) + Vec2(0, -0.9f), to = from + Vec2(far, -2);
    PressAt(OnScreen(from));
    // A short sideways move of 1.25 units begins the drag before the long one.
    MoveTo(OnScreen(from + Vec2(far / 4, 0)));
    RunFrames();
    MoveTo(OnScreen(to));
    RunFrames();
    LiftAt(OnScreen(to));
    // The second pass starts from the left end at -2.4, and 5 units more would reach 2.6, so the
    // right end at 2.4 still has to stop it.
    EXPECT_NEAR(hanger->GetNode()->LocalPosition().x, far < 0 ? -2.4f : 2.4f, 1e-4);
    // The finger went down by 2, but the hanger must keep to the height of its rail.
    EXPECT_NEAR(At(hanger).y, height, 1e-4);
  }
}

}  // namespace
}  // namespace Location::DanceClub
