/*
 * Drives the piano, the trumpet's line and the instrument bar through loaded scenes, with
 * simulated seconds in place of real ones. The piano tests hand a sheet built in memory to the
 * task or to the playback, let time pass, and read the result off the keys: which are lit, and how
 * many can be pressed. Two counters in the fixture catch the end events, so a test can tell an end
 * that was reported from a silent one. The remaining tests cover the scroll marks' arithmetic, the
 * line's filling and emptying, and the bar's buttons inside and outside an instrument's room.
 */
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "minigames/dance/instruments/instrument_switch.h"
#include "minigames/dance/instruments/piano_scene.h"
#include "minigames/dance/instruments/trumpet.h"
#include "support/support.h"

namespace Game::DanceClub::Music_Instruments::Scripts {
namespace {

using MusicTaskModule::MusicTask;
using MusicTaskModule::PlayableInput;
using MusicTaskModule::Playback;

Asset<NoteSheet> Sheet(std::vector<RecordingNote> notes) {
  auto sheet = std::make_shared<NoteSheet>();
  sheet->m_Notes = std::move(notes);
  return sheet;
}

class PianoScene : public testing::Test {
 protected:
  void SetUp() override {
    World::LoadNow("Piano");
    RunFrames(2);
    task = World::Find<MusicTask>();
    playback = World::Find<Playback>();
    task->OnCompleted.Add(task, [this] { ++completions; });
    playback->OnPlaybackStopOrComplete.Add(playback, [this] { ++stops; });
  }

  Ref<PlayableInput> Key(std::string_view name) { return World::FindNode(name)->Get<PlayableInput>(); }
  std::vector<std::string> Lit() {
    std::vector<std::string> lit;
    for (const Ref<PlayableInput>& key : World::FindAll<PlayableInput>()) {
      if (key->IsHighlighted()) lit.push_back(key->GetNode()->Name());
    }
    return lit;
  }
  // The count tells the piano's states apart: 14 when nothing runs, 0 during a pause or a
  // playback, and 1 while a task waits for its lit key.
  int Playable() {
    return static_cast<int>(std::ranges::count_if(World::FindAll<PlayableInput>(),
                                                  [](const Ref<PlayableInput>& key) { return key->IsInteractable(); }));
  }

  Ref<MusicTask> task;
  Ref<Playback> playback;
  int completions = 0, stops = 0;
};

TEST_F(PianoScene, ASheetOfOneNoteLightsItAfterItsPauseAndEndsAtItsPress) {
  // The 2 stands for a pause of about a second, as nothing is lit at 0.9 s and C5 is lit by 1.1 s.
  // The 4 of the other sheets takes about half of that.
  task->StartTask(Sheet({{Tone(Note::C, 5), 2}}));
  RunSeconds(0.9);
  EXPECT_THAT(Lit(), testing::IsEmpty());
  EXPECT_EQ(Playable(), 0);
  RunSeconds(0.2);
  EXPECT_THAT(Lit(), testing::ElementsAre("C5"));
  EXPECT_EQ(Playable(), 1);
  Key("C5")->Press();
  // No frame runs between the press and these checks, so the press itself has to end the task,
  // report it and free the keys.
  EXPECT_FALSE(task->IsActiveTask());
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(Lit(), testing::IsEmpty());
  EXPECT_EQ(Playable(), 14);
}

TEST_F(PianoScene, ACancelledTaskLightsNothingMoreAndRaisesNothing) {
  const Asset<NoteSheet> sheet = Sheet({{Tone(Note::E, 4), 4}, {Tone(Note::G, 4), 4}, {Tone(Note::C, 5), 4}});
  for (const bool whileLit : {true, false}) {
    SCOPED_TRACE(whileLit ? "while a key is lit" : "just after a press");
    task->StartTask(sheet);
    RunSeconds(0.6);
    ASSERT_THAT(Lit(), testing::ElementsAre("E4"));
    Key("G4")->Press();  // not the lit one
    EXPECT_THAT(Lit(), testing::ElementsAre("E4"));
    if (!whileLit) Key("E4")->Press();
    // After a press this stops 0.2 s into the half-second pause before G4, so the cancel meets a
    // pending wait and not a lit key.
    RunSeconds(0.2);
    task->CancelTask();
    EXPECT_THAT(Lit(), testing::IsEmpty());
    EXPECT_EQ(Playable(), 14);
    // Two seconds outlast the pauses left in the sheet, so a wait that survived the cancel would
    // light its key by now.
    RunSeconds(2);
    EXPECT_THAT(Lit(), testing::IsEmpty());
  }
  EXPECT_EQ(completions, 0);
}

TEST_F(PianoScene, AMelodyThatTheKeysCannotPlayEndsTheTaskRatherThanHangingIt) {
  ExpectError("no key sounds C7");
  task->StartTask(Sheet({{Tone(Note::C, 7), 4}}));
  RunSeconds(0.6);
  EXPECT_FALSE(task->IsActiveTask());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Playable(), 14);
}

TEST_F(PianoScene, PlaybackOfAnEmptySheetEndsAtOnceAndAnotherSheetRestartsIt) {
  playback->StartPlayback(Sheet({}));
  EXPECT_FALSE(playback->IsPlaying());
  EXPECT_EQ(stops, 1);

  playback->StartPlayback(Sheet({{Tone(Note::C, 4), 4}, {Tone(Note::D, 4), 4}, {Tone(Note::E, 4), 4}}));
  // At 0.7 s C4 and D4 have sounded and E4 is due at 1.0 s, so the restart has to drop E4. That is
  // why it is absent from the notes below.
  RunSeconds(0.7);
  playback->StartPlayback(Sheet({{Tone(Note::A, 5), 4}, {Tone(Note::B, 5), 4}}));
  EXPECT_EQ(stops, 1) << "the first melody is not reported as ended";
  EXPECT_EQ(Playable(), 0);
  RunSeconds(1.1);
  EXPECT_FALSE(playback->IsPlaying());
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(Playable(), 14);
  std::vector<std::string> notes;
  for (const std::string& sound : Recorded("sound")) {
    // The prefix is ten characters long, so "SFX_piano_C4" leaves "C4"; other sounds are passed
    // over.
    if (sound.starts_with("SFX_piano_")) notes.push_back(sound.substr(10));
  }
  EXPECT_THAT(notes, testing::ElementsAre("C4", "D4", "A5", "B5"));
}

TEST_F(PianoScene, ThePianosButtonOfTheBarStandsOutAndCannotBePressed) {
  for (const std::string name : {"Piano", "Guitar", "Trumpet", "Drums"}) {
    const Ref<Node> button = World::FindNode(name);
    EXPECT_EQ(button->Get<Button>()->interactive, name != "Piano") << name;
    EXPECT_EQ(button->Get<UiRect>()->OwnSize(), name == "Piano" ? Vec2(120, 120) : Vec2(96, 96)) << name;
  }
}

TEST(PianoScrollMarks, TheDotOfAPositionIsTruncatedAndClamped) {
  // Five marks make four steps: 0.24 * 4 = 0.96 gives 0, 0.26 * 4 = 1.04 gives 1, and 1.5 * 4 = 6
  // is held at 4.
  const std::pair<float, int> cases[] = {{0, 0}, {0.24f, 0}, {0.26f, 1}, {0.99f, 3}, {1, 4}, {-0.5f, 0}, {1.5f, 4}};
  for (const auto& [position, mark] : cases) EXPECT_EQ(MelodySelect::ScrollMark::MarkAt(position, 5), mark) << position;
}

TEST(TrumpetLine, LetGoHalfFullItEmptiesFromTheMiddleInHalfItsTime) {
  World::LoadNow("Trumpet");
  RunFrames(2);
  const Ref<LineRendererSlider> line = World::Find<LineRendererSlider>();  // fills in 0.6 s
  line->Activate();
  RunSeconds(0.3);
  EXPECT_NEAR(line->Fill(), 0.5f, 0.05f);
  const int shown = line->ShownPoints();
  EXPECT_NEAR(shown, 50, 5);
  line->Deactivate();
  line->Activate();
  line->Deactivate();  // a quick touch and release goes on from where it is
  // Half full, the line needs 0.3 s to empty. It is therefore still partly shown at 0.2 s and gone
  // at 0.35 s.
  RunSeconds(0.2);
  EXPECT_GT(line->ShownPoints(), 0);
  EXPECT_LT(line->ShownPoints(), shown);
  RunSeconds(0.15);
  EXPECT_EQ(line->ShownPoints(), 0);
}

TEST(InstrumentBar, InARoomOfNoInstrumentEveryButtonStaysAsItIs) {
  LoadTestScene("[{node: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {}}, {node: Hud, template: hud}]",
                "minigames/dance/instruments");
  RunFrames(2);
  for (const Ref<InstrumentsSceneSwitch::InstrumentButton>& button :
       World::FindAll<InstrumentsSceneSwitch::InstrumentButton>()) {
    EXPECT_TRUE(button->Get<Button>()->interactive) << button->GetNode()->Name();
    EXPECT_EQ(button->Get<UiRect>()->OwnSize(), Vec2(96, 96));
  }
}

}  // namespace
}  // namespace Game::DanceClub::Music_Instruments::Scripts
