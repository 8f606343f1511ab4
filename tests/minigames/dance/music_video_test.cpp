#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "minigames/dance/music_video/scene.h"
#include "support/support.h"
#include "support/touch.h"

namespace DanceClub::MusicVideo {
namespace {

// The studio after its lessons, on the clip list.
class MusicVideoScene : public testing::Test {
 protected:
  void SetUp() override {
    Settings::SetInt("MusicVideo_Tutorial", 1);
    Settings::SetInt("MusicVideo_CreateTutorial", 1);
    World::LoadNow("MusicVideo");
    RunFrames(2);
    maker = World::Find<MusicVideoController>();
    panel = World::Find<ElementPanel>();
    recorder = World::Find<RecordingVideoController>();
    player = World::Find<PlayVideoController>(Inactive::Include);
    transport = World::Find<UIButtonsManager>();
    photos = World::Find<PhotoFrameController>();
  }

  // A new clip with Zuri on the left and the blue light on the truss.
  void BuildAStage() {
    maker->Init();
    RunSeconds(0.7);
    panel->CreateDoll(*panel->Data()->GetDoll(Character::Zuri), {-5.8f, -4, 0}, 10);
    panel->CreateElement(*panel->Data()->GetElement(4), {-5.4f, 4.3f, 0});
    RunFrames(2);
  }

  static void Press(std::string_view button) { World::FindNode(button)->Get<Button>()->Click(); }
  static int Count(const std::vector<Ref<DollAction>>& found) { return static_cast<int>(found.size()); }
  std::vector<Category> Shown() const {
    std::vector<Category> shown;
    for (const Ref<UIElement>& entry : panel->ElementsUI()) {
      if (entry->GetNode()->IsActive()) shown.push_back(entry->Element().Category());
    }
    for (const Ref<UIDoll>& entry : panel->DollsUI()) {
      if (entry->GetNode()->IsActive()) shown.push_back(entry->Doll().Category());
    }
    return shown;
  }

  Ref<MusicVideoController> maker;
  Ref<ElementPanel> panel;
  Ref<RecordingVideoController> recorder;
  Ref<PlayVideoController> player;
  Ref<UIButtonsManager> transport;
  Ref<PhotoFrameController> photos;
};

// The back question, cancelled, once let the record button start the same clip again over what it held.
TEST_F(MusicVideoScene, RecordStartsNothingWhileRecordingNorWhileAClipIsHeld) {
  BuildAStage();
  transport->Record();
  RunSeconds(1);
  const size_t starting = recorder->GetClip().GetDollAction().size();
  maker->AskToReturn();
  RunSeconds(0.6);
  Press("Question/Box/Answers/No");
  RunSeconds(0.6);
  EXPECT_TRUE(recorder->IsRecording());
  transport->Record();
  EXPECT_EQ(recorder->GetClip().GetDollAction().size(), starting) << "no second starting pose";
  transport->StopRecord();
  maker->PlayClip();
  transport->Record();
  EXPECT_FALSE(recorder->IsRecording());
  EXPECT_EQ(recorder->GetClip().GetElementAction().size(), 1u);
}

// Play with nothing loaded once led to a photo choice without photos, and a choice to a store without a clip.
TEST_F(MusicVideoScene, PlayAndAChosenPhotoDoNothingWithoutARecordedClip) {
  BuildAStage();
  transport->ResetButton();
  transport->Play();
  RunSeconds(1);
  EXPECT_FALSE(player->IsPlaying());
  maker->SaveClip("iVBORw0KGgo=");
  RunFrames(2);
  EXPECT_FALSE(Settings::Has("DanceVideos"));
  EXPECT_FALSE(World::Find<MusicVideoWinPanel>());
}

// A clip stamps a second tap within a frame 0. Its stage is rebuilt from the leading entries, each thing once; what
// this version lacks is passed over.
TEST_F(MusicVideoScene, AStoredClipRebuildsItsStageFromItsLeadingEntriesEachThingOnce) {
  const Clip clip(0,
                  {{4, 0, false, -5.4f, 4.3f},
                   {4, 0, false, -5.4f, 4.3f},
                   {99, 0, false, 0, 0},
                   {6, 0, false, 5.4f, 4.3f},
                   {4, 1, true, -5.4f, 4.3f},
                   {1, 0, true, 0, 4.5f}},
                  {{Character::Zuri, "idle_1", 0, -5.8f, -4, "null"},
                   {Character::Zuri, "idle_2", 0, -5.8f, -4, "null"},
                   {static_cast<Character>(99), "moonwalk", 0, 0, -4, "null"},
                   {Character::Zuri, "dancing_1", 1, -5.8f, -4, "null"},
                   {Character::Lola, "idle_1", 0, 1.9f, -4.3f, "null"}},
                  3);
  World::Find<PlaySavedVideo>()->PlayVideoFromSave(clip);
  RunFrames(2);
  std::vector<int> items;
  for (const Ref<ElementAction>& item : World::FindAll<ElementAction>()) items.push_back(item->Id());
  std::ranges::sort(items);
  EXPECT_EQ(items, (std::vector{4, 6}));
  EXPECT_EQ(Count(World::FindAll<DollAction>()), 1) << "Lola's first entry comes after a later one";
  RunSeconds(4);
  EXPECT_TRUE(World::Find<VideoStoriesPanel>()->GetNode()->FindChild("List")->IsActive()) << "back at the list";
}

// The recorder's waits once outlived a clip thrown away, and photographed the empty stage of the next.
TEST_F(MusicVideoScene, ClearingAClipCancelsItsWaits) {
  BuildAStage();
  transport->Record();
  RunSeconds(0.2);
  maker->ClearClip();
  RunSeconds(6);
  EXPECT_EQ(photos->PhotoCount(), 0);
  EXPECT_GT(UiRect::Of(World::FindNode("Hud/StopPanel"))->At().x, 0) << "the stop panel stays out";
  transport->Record();
  RunSeconds(0.7);
  EXPECT_EQ(photos->PhotoCount(), 1) << "the next clip's own first photo";
}

// Clearing while Other was chosen once brought back every entry of every kind.
TEST_F(MusicVideoScene, TheListShowsOnlyOneKindAfterEveryReset) {
  BuildAStage();
  const auto only_other = [this] {
    const std::vector<Category> shown = Shown();
    return !shown.empty() && std::ranges::all_of(shown, [](Category c) { return c == Category::Other; });
  };
  EXPECT_TRUE(only_other());
  maker->ClearClip();
  RunFrames(2);
  EXPECT_TRUE(only_other());
  maker->ReturnToVideoStories();
  maker->Init();
  RunFrames(2);
  EXPECT_TRUE(only_other());
}

// A dancer who waited with the guitar in her hands once lost it the moment she had taken it up.
TEST_F(MusicVideoScene, APerformerKeepsHerInstrumentUntilHerNextActionIsDue) {
  const Clip clip(0, {{14, 0, false, -3.6f, -2.3f}, {14, 0.5f, true, -3.6f, -2.3f}},
                  {{Character::Zuri, "idle_1", 0, -3.6f, -3.3f, "null"},
                   {Character::Zuri, "guitar_playing", 0.5f, -3.6f, -3.3f, "props/guitars"},
                   {Character::Zuri, "dancing_1", 3, -1, -4, "null"}},
                  4);
  World::Find<PlaySavedVideo>()->PlayVideoFromSave(clip);
  RunSeconds(1.5);
  const Ref<DollAction> zuri = World::Find<DollAction>();
  EXPECT_EQ(zuri->CurrentProps(), "props/guitars");
  EXPECT_EQ(zuri->CurrentAnimation(), "guitar_playing");
  RunSeconds(2);
  EXPECT_EQ(zuri->CurrentProps(), "null");
  EXPECT_EQ(zuri->CurrentAnimation(), "dancing_1");
}

// A tap once began a drag of no length, whose end gave the dancer her instrument back at once.
TEST_F(MusicVideoScene, ATapOnADancerWhoPlaysEndsHerPlaying) {
  BuildAStage();
  World::Find<VideoStoriesPanel>()->HidePanel();
  panel->CreateElement(*panel->Data()->GetElement(MusicVideoTutorial::kInstrument), {-3.6f, -2.3f, 0});
  RunFrames(2);
  transport->Record();
  const Ref<DollAction> zuri = World::Find<DollAction>();
  const Ref<ElementAnimation> guitar = World::Find<ElementAnimation>();
  zuri->GetNode()->SetPosition(Vec3(guitar->Position(), 0));
  zuri->Animator()->SetPropsAndAnimation(guitar->Props(), guitar->AnimationName(), guitar);
  ASSERT_TRUE(guitar->IsActive());
  const Vec2 her = Camera::Main()->WorldToScreen(Vec2(zuri->GetNode()->Position()) + Vec2(0, 1.5f));
  PressAt(her);
  RunFrames(4);
  LiftAt(her);
  RunFrames(2);
  EXPECT_EQ(zuri->CurrentProps(), "null");
  EXPECT_FALSE(guitar->IsActive());
}

// The ends of a walk are the studio's own animations.
TEST_F(MusicVideoScene, ADancerLetGoAfterAWalkLandsAndThenIdles) {
  BuildAStage();
  const Ref<DollAnimator> zuri = World::Find<DollAnimator>();
  for (const DragDirection way : {DragDirection::Left, DragDirection::Right}) {
    zuri->DragOn(way);
    zuri->DragOff({});
    RunSeconds(1);
  }
  const std::vector<std::string> played = Recorded("animation");
  for (const char* name : {"moveZUM_Lf", "moveZUM_Lf_end", "moveZUM_Rt", "moveZUM_Rt_end"}) {
    EXPECT_THAT(played, testing::Contains(name));
  }
  EXPECT_FALSE(zuri->InDrag());
}

// Photos are of the stage at one size whatever the screen, three at most, and a chosen one is the Base64 of a PNG.
TEST_F(MusicVideoScene, KeepsThreePhotosOfTheStageAtTheirOwnSize) {
  BuildAStage();
  for (int photo = 0; photo < 4; ++photo) photos->DoPhoto();
  EXPECT_EQ(photos->PhotoCount(), 3);
  std::string chosen;
  photos->ChoiceFrame.Add(Owner::RunLong(), [&](std::string text) { chosen = std::move(text); });
  photos->SelectedFrame(2);
  const Asset<Texture> read = Utils::StringToTexture2D(chosen, kPhotoWidth, kPhotoHeight);
  EXPECT_EQ(read->Size(), IVec2(kPhotoWidth, kPhotoHeight));
  photos->SelectedFrame(3);  // there is no fourth
  photos->Clear();
  EXPECT_EQ(photos->PhotoCount(), 0);
}

// The photo choice's board holds the photos taken in a rim of its own, and is no wider: one photo stood alone on a
// board made for three.
TEST_F(MusicVideoScene, TheBoardOfPhotosIsAsWideAsThePhotosItHolds) {
  BuildAStage();
  const Ref<Node> board = photos->GetNode()->FindChild("Choice/Frames");
  for (int count = 1; count <= 3; ++count) {
    SCOPED_TRACE(count);
    photos->Clear();
    for (int photo = 0; photo < count; ++photo) photos->DoPhoto();
    photos->ShowFramePanel();
    RunFrames(2);
    const Rect area = UiRect::Of(board)->WorldArea();
    std::optional<Rect> held;
    for (const Ref<Node>& frame : board->Children()) {
      if (!frame->IsActive()) continue;
      const Rect shown = UiRect::Of(frame)->WorldArea();
      held = held ? held->Including(shown.min).Including(shown.max) : shown;
    }
    ASSERT_TRUE(held);
    EXPECT_TRUE(area.Contains(held->min) && area.Contains(held->max));
    EXPECT_GT(area.Width() - held->Width(), 20) << "a rim each side";
    EXPECT_LT(area.Width() - held->Width(), 100) << "and no more";
  }
}

// A clip's slot shows its length in minutes and seconds.
TEST(MusicVideoList, ShowsEachClipsLengthInMinutesAndSeconds) {
  Settings::SetText("DanceVideos", R"({"_clips":[{"_clipTime":75.9},{"_clipTime":3}]})");
  World::LoadNow("MusicVideo");
  RunFrames(2);
  std::vector<std::string> lengths;
  for (const Ref<VideoClipUI>& slot : World::FindAll<VideoClipUI>()) {
    if (slot->Clip()) lengths.push_back(slot->GetNode()->FindChild("Length")->Get<Label>()->Text());
  }
  EXPECT_EQ(lengths, (std::vector<std::string>{"01:15", "00:03"}));
}

// A dragged dancer lands on a place she comes nearer than one unit to, and not at one unit.
TEST_F(MusicVideoScene, ADancerLandsOnlyNearerThanOneUnitToAPlace) {
  maker->Init();
  RunSeconds(0.7);
  const Ref<UIDoll> entry = panel->DollsUI()[0];
  const Ref<Node> stand = World::FindNode("Stage/DollPlaces/FarLeftSpot/Stand");
  const Ref<Camera> camera = Camera::Main();
  for (const float away : {1.02f, 0.97f}) {
    panel->DollSelect(entry);
    const Vec2 near = camera->WorldToScreen(Vec2(stand->Position()) + Vec2(away, 0));
    entry->MovableObject()->SetParent(World::FindNode("Hud/Carried"));
    entry->MovableObject()->SetPosition(Vec2(UiRect::Of(entry->MovableObject())->ScreenToWorld(near)));
    RunFrames(2);
    EXPECT_EQ(Count(World::FindAll<DollAction>()), away < 1 ? 1 : 0) << away;
  }
}

// The panel hears its entries whenever it is on, also after it has been off: a landed doll stands on the stage.
TEST_F(MusicVideoScene, ThePanelHearsItsEntriesAfterItWasOff) {
  maker->Init();
  RunSeconds(0.7);
  panel->GetNode()->Deactivate();
  panel->GetNode()->Activate();
  panel->DollsUI()[0]->InPosition({-5.8f, -4, 0});
  RunFrames(2);
  EXPECT_EQ(Count(World::FindAll<DollAction>()), 1);
}

// An item with only an end sound is silent when switched on, and stops that sound.
TEST(MusicVideoSounds, PlayTheStartOrTheEndOfEachItem) {
  const Asset<MusicVideoSounds> sounds = Catalog::Load<MusicVideoSounds>("minigames/dance/music_video/sounds");
  EXPECT_TRUE(sounds->PlaySound(4, true));
  EXPECT_TRUE(sounds->PlaySound(4, false));
  EXPECT_FALSE(sounds->PlaySound(3, false)) << "confetti has no end sound";
  EXPECT_FALSE(sounds->PlaySound(99, true)) << "an id of another version";
  RunFrames(2);
  EXPECT_THAT(Recorded("sound"), testing::IsSupersetOf({"SFX_mv_light_on", "SFX_mv_light_off"}));
}

}  // namespace
}  // namespace DanceClub::MusicVideo
