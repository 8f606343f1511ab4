/*
 * Tests the parts that the craft games share: the stage sequence, sounds, a sliding panel, a
 * pulsating icon, movable items and small interface pieces. Each test writes a little scene as
 * text, finds the component in it and calls its methods directly. Time is then run in measured
 * amounts, chosen to end just before or after a step is due. What was played is read back from the
 * recorded sounds, in order.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "minigames/art/shared/pieces.h"
#include "minigames/art/shared/sounds.h"
#include "minigames/art/shared/stages.h"
#include "minigames/art/shared/ui.h"
#include "support/support.h"
#include "toolkit/components/icon_pulsation.h"

namespace {

// A stage that says when it has run, and completes when told.
struct NoteStage : ConeGame::GameStage {
  // Makes `note` a field that the scene text can fill in, so three stages of one type can be told
  // apart in the log.
  AUTHORED(NoteStage, GameStage, note);
  void Run() override { *log += note; }
  std::string note;
  // Shared by all NoteStages and used by Run without a check for null. A test must set it before
  // it loads its scene, and no stage may run after the test's string is gone.
  static inline std::string* log = nullptr;
};
REGISTER(NoteStage);

TEST(StageSequence, RunsEachStageOnceInOrderAndStopsAtOneThatNeverEnds) {
  std::string log;
  NoteStage::log = &log;
  LoadTestScene(R"(
- {node: Game, SceneController: {stages: [$A, $B, $C]}}
- {node: A, NoteStage: {note: a}}
- {node: B, NoteStage: {note: b}}
- {node: C, NoteStage: {note: c}})");
  // The sequence starts its first stage by itself within a frame, after which only completions
  // move it on.
  RunFrames();
  EXPECT_EQ(log, "a");
  const auto a = World::FindNode("A")->Get<NoteStage>();
  int told = 0;
  a->OnComplete.Add(a, [&] { ++told; });
  a->Complete();
  a->Complete();  // the scene hears it again; the sequence does not move twice
  EXPECT_EQ(log, "ab");
  // Complete raises OnComplete on every call, so guarding against a second advance is the
  // sequence's task and not the stage's.
  EXPECT_EQ(told, 2);
  // Waiting alone must not move the sequence: no time limit stands in for a completion.
  RunSeconds(2);
  EXPECT_EQ(log, "ab");  // B never completes
  World::FindNode("B")->Get<NoteStage>()->Complete();
  World::FindNode("C")->Get<NoteStage>()->Complete();
  const auto game = World::Find<ConeGame::SceneController>();
  // C was the last stage, so Next has nowhere to go: nothing runs again and Current stays at 2.
  game->Next();
  EXPECT_EQ(log, "abc");
  EXPECT_EQ(game->Current(), 2);
}

TEST(StageSequence, AnEmptyListRunsNothing) {
  LoadTestScene("- {node: Game, SceneController: {}}");
  RunFrames(2);
  // -1 means that no stage has been started, as opposed to 0 for the first.
  EXPECT_EQ(World::Find<ConeGame::SceneController>()->Current(), -1);
}

TEST(CraftSounds, SingleSoundStaysSilentWithoutANameAndStopsWhenDisabled) {
  LoadTestScene(R"(
- {node: Silent, SingleSound: {}}
- {node: Tap, SingleSound: {clipName: SFX_drawing_loop}}
- {node: Voice, SingleSound: {clipName: zumclub_8, group: VOICE}})");
  // Without a clip name Play still returns a handle, one that is not playing, so callers can use
  // the result without a check.
  EXPECT_FALSE(World::FindNode("Silent")->Get<ConeGame::SingleSound>()->Play().IsPlaying());
  const auto tap = World::FindNode("Tap")->Get<ConeGame::SingleSound>();
  const PlayingSound sound = tap->Play();
  ASSERT_TRUE(sound.IsPlaying());
  tap->GetNode()->Deactivate();
  // Uses the handle taken before the node was switched off, so it is this very sound that must
  // have stopped.
  EXPECT_FALSE(sound.IsPlaying());
  // In the voice group a clip of the caller's gives way to the component's own.
  World::FindNode("Voice")->Get<ConeGame::SingleSound>()->PlaySound(AudioController::GetSound("SFX_take_item"));
  RunFrames();
  // The exact list shows two more things: Silent started nothing, and SFX_take_item, handed to the
  // Voice component, was not played.
  EXPECT_THAT(Recorded("sound"), ::testing::ElementsAre("SFX_drawing_loop", "zumclub_8"));
}

TEST(CraftSounds, FastRepeatingSoundKeepsItsPaceAndItsLimitWhenAskedEveryFrame) {
  LoadTestScene(
      "- {node: Scrub, FastRepeatingSound: {minInterval: 0.1, maxSounds: 3, clipsNames: [SFX_drawing_loop]}}");
  const auto scrub = World::Find<ConeGame::FastRepeatingSound>();
  int started = 0, most = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // PlaySound is asked in every frame and mostly refuses. A refusal comes back as a handle that
    // is not playing.
    if (scrub->PlaySound().IsPlaying()) ++started;
    most = std::max(most, scrub->Playing());
    RunFrames();
  }
  // A clip of 1.8 s: one every 0.1 s until three play, then none until one ends.
  EXPECT_EQ(started, 3);
  EXPECT_EQ(most, 3);
  // Longer than the clip's 1.8 s, so the three have ended and their places are free again.
  RunSeconds(2.5);
  EXPECT_EQ(scrub->Playing(), 0);
  EXPECT_TRUE(scrub->PlaySound().IsPlaying());
}

TEST(CraftPanel, TurnsBackAtOnceWhenAskedToShowWhileHiding) {
  LoadTestScene(R"(
- node: Hud
  Canvas: {}
  children:
    - {node: Shown, UiRect: {at: [0, 0]}}
    - {node: Hidden, UiRect: {at: [0, -600]}}
    - {node: Blocker}
    - {node: Panel, UiRect: {size: [200, 100]}, UI::Panel: {visiblePoint: ../Shown, hidenPoint: ../Hidden, blocker: ../Blocker, showTime: 0.5}})");
  // A panel hides itself when made, so it can be found only with Inactive::Include.
  const auto panel = World::Find<ConeGame::UI::Panel>(Inactive::Include);
  const Ref<UiRect> rect = panel->Get<UiRect>();
  EXPECT_FALSE(panel->GetNode()->IsActive());
  EXPECT_EQ(rect->At(), Vec2(0, -600));
  panel->Show();
  RunSeconds(0.6);
  EXPECT_EQ(rect->At(), Vec2(0, 0));
  panel->Hide();
  // Hiding takes 0.5 s, so at 0.2 the panel is still on its way and active. Show therefore
  // interrupts a running movement.
  RunSeconds(0.2);
  EXPECT_TRUE(panel->GetNode()->IsActive());
  panel->Show();
  // Goes well past the 0.3 s that were left of the hiding. Had its end not been cancelled, it
  // would switch the panel off in this time.
  RunSeconds(1);
  EXPECT_TRUE(panel->GetNode()->IsActive());
  EXPECT_TRUE(World::FindNode("Blocker")->IsActive());
  EXPECT_EQ(rect->At(), Vec2(0, 0));
}

TEST(IconPulse, WaitsThenBeatsEveryNineAndAHalfSecondsAndStaysWhereStopped) {
  LoadTestScene("- {node: Icon, IconPulsationAnimation: {}}");
  const auto icon = World::Find<ConeGame::IconPulsationAnimation>();
  icon->StartAnimation();
  const auto scale = [&] { return icon->GetNode()->LocalScale().x; };
  // The first beat comes after 6 seconds, so at 5.9 the icon still has its own size. The next wait
  // ends at 6.25.
  RunSeconds(5.9);
  EXPECT_EQ(scale(), 1);
  RunSeconds(0.35);  // a quarter of a second into the first beat, and a little more
  EXPECT_GT(scale(), 1.15f);
  // 6.25 + 9.5 = 15.75, the same point within the next group of beats, so the scale must again be
  // above 1.15.
  RunSeconds(9.5);
  EXPECT_GT(scale(), 1.15f);  // the next group's first beat
  icon->StopAnimation();
  const float stopped = scale();
  RunSeconds(3);
  // Stopping freezes the scale where it is and does not bring it back to 1.
  EXPECT_EQ(scale(), stopped);
}

TEST(CraftPieces, AnItemGlidesOntoItsPlaceTurnedAsItIsAndAsItsChildTakesItsSize) {
  LoadTestScene(R"(
- {node: Hook, at: [4, 2], rotation: 30, Attachment: {}}
- {node: Item, scale: 0.5, Moveable: {moveSound: .}, SingleSound: {clipName: SFX_take_item}})");
  const auto item = World::Find<ConeGame::Moveable>();
  const auto hook = World::Find<ConeGame::Attachment>();
  item->MoveX(2, 0.5f);
  // Half of the 0.5 s has passed, so an even speed has brought the item from 0 to about 1 on its
  // way to 2.
  RunSeconds(0.25);
  EXPECT_NEAR(item->GetNode()->Position().x, 1, 0.1f) << "at an even speed";
  EXPECT_THAT(Recorded("sound"), ::testing::ElementsAre("SFX_take_item"));
  // Called while MoveX is still under way, so attaching has to take over from it, or the two would
  // pull the item to different places.
  item->Attach(hook, 0.5f, true);
  RunSeconds(0.7);
  EXPECT_EQ(item->GetNode()->Parent(), hook->GetNode());
  EXPECT_NEAR(glm::distance(item->GetNode()->Position(), Vec3(4, 2, 0)), 0, 1e-3f);
  EXPECT_NEAR(item->GetNode()->Angle(), 30, 1e-2f);
  // The item began at a scale of 0.5. Attached as a child, it ends at a local scale of 1 and so
  // takes the hook's size.
  EXPECT_NEAR(item->GetNode()->LocalScale().x, 1, 1e-3f);
}

TEST(CraftPieces, TipsTapsAndTheSaveButtonTellWhoListens) {
  LoadTestScene(R"(
- {node: Tip, ItemHelper: {showClipName: SFX_take_item}}
- {node: Tap, ConeGame::PointerClickHandler: {}}
- node: Hud
  Canvas: {}
  children: [{node: Save, UiRect: {}, Button: {}, SaveButton: {button: .}}])");
  RunFrames();
  const auto tip = World::Find<ConeGame::ItemHelper>(Inactive::Include);
  EXPECT_FALSE(tip->GetNode()->IsActive()) << "a tip is hidden when made";
  tip->Show();
  EXPECT_TRUE(tip->GetNode()->IsActive());
  EXPECT_THAT(Recorded("sound"), ::testing::ElementsAre("SFX_take_item"));
  int taps = 0, saves = 0;
  const auto tap = World::Find<ConeGame::PointerClickHandler>();
  tap->OnClick().Add(tap, [&] { ++taps; });
  tap->Click();
  EXPECT_EQ(taps, 1);
  const Ref<Node> save = World::FindNode("Hud/Save", Inactive::Include);
  EXPECT_FALSE(save->IsActive()) << "hidden as the scene starts";
  // OnClick is static, so the listener is added to the type and not to one button. `save` serves
  // as its owner.
  ConeGame::UI::SaveButton::OnClick.Add(save, [&] { ++saves; });
  // The button hid itself at the start and has to be shown before it is clicked.
  save->Activate();
  save->Get<Button>()->Click();
  EXPECT_EQ(saves, 1);
}

}  // namespace
