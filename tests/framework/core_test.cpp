/*
 * Tests the framework's shared tools: events, deferred and repeated calls, logging, settings and
 * paths, text and time helpers, random choice, smooth moves, and fitting the camera to the screen.
 * Many of the tests on callbacks let each one append a letter to a common text, so a single string
 * shows what ran, how often and in which order. Time moves on only when a test runs frames or
 * seconds, so the expected strings and values follow from the durations given.
 */
#include <thread>

#include "engine/platform/settings.h"
#include "engine/render/screen.h"
#include "framework/agents/coroutine_handler.h"
#include "framework/agents/delayed_call_handler.h"
#include "framework/agents/next_frame_call.h"
#include "framework/core/qel_debug.h"
#include "framework/core/safe_event.h"
#include "framework/layout/alignment.h"
#include "framework/scenes/loadable.h"
#include "framework/scenes/scenes_getter.h"
#include "framework/settings/const_settings.h"
#include "framework/settings/qel_settings.h"
#include "framework/utilities/do_smooth_instruction.h"
#include "framework/utilities/random_list.h"
#include "framework/utilities/weighted_random.h"
#include "support/support.h"

namespace {

using testing::ElementsAre;

// It is an Object so that it can be the owner of the callbacks it hands out. A failing handler
// writes '!' before it throws, which shows that it was really called.
struct Diary : Object {
  Callback<> Write(char letter) {
    return {this, [this, letter] { text += letter; }};
  }
  void WriteX() { text += 'x'; }
  void Fail() {
    text += '!';
    throw std::runtime_error("broken");
  }

  std::string text;
};

TEST(SafeEvent, HoldsAHandlerOnceAndDropsOneThatFails) {
  Diary diary;
  SafeEvent<> event;
  event.Add(&diary, &Diary::Fail);
  event.Add(&diary, &Diary::WriteX);
  event.Add(&diary, &Diary::WriteX);
  ExpectError("SafeEvent runtime_error - broken");
  // The first pass writes "!x" and drops the failing handler, and the second writes only "x".
  // WriteX was added twice but is held once, or there would be more of them.
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(diary.text, "!xx");
  event.Remove(&diary, &Diary::WriteX);
  // With WriteX removed and Fail already dropped the event is empty, and an empty event converts
  // to false.
  EXPECT_FALSE(event);
}

TEST(SafeEvent, SurvivesChangesDuringAPass) {
  Diary diary;
  SafeEvent<> event;
  // Kept in a variable because the very same callback is added and later removed.
  const Callback<> successor = diary.Write('b');
  event.Add(&diary, [&] {
    event.Remove(successor);
    event.Add(diary.Write('d'));
  });
  event.Add(successor);
  event.Add(diary.Write('c'));
  // The first handler takes out 'b' before its turn and adds 'd', which still runs in this same
  // pass, after 'c'.
  event.Invoke();
  EXPECT_EQ(diary.text, "cd");

  event.Clear();
  event.Add(&diary, [&] { event.Add(diary.Write('e')); });
  // Here a handler added during the pass neither runs in it nor is cleared with the others: 'e'
  // waits for the next call.
  event.InvokeAndClear();
  EXPECT_EQ(diary.text, "cd");
  event.InvokeAndClear();
  EXPECT_EQ(diary.text, "cde");
}

TEST(QELDebug, OnlyInformationCanBeSwitchedOff) {
  // Information is off for this category until SetEnabled, so this line must not be recorded,
  // while the warning after it must be.
  QELDebugExtensions::Log(QELDebug::SceneLoader, "unheard");
  QELDebugExtensions::Warning(QELDebug::SceneLoader, "careful");
  QELDebugExtensions::SetEnabled(QELDebug::SceneLoader, true);
  QELDebugExtensions::Log(QELDebug::SceneLoader, "step {}", 2);
  EXPECT_THAT(Recorded("log"), ElementsAre("QEL SceneLoader ► careful", "QEL SceneLoader ► step 2"));
}

TEST(NextFrameCall, TakesActionsFromOtherThreadsAndOutlivesFailures) {
  Diary diary;
  std::thread([action = diary.Write('a')] { NextFrameCall::Add(action); }).join();
  // Adding from another thread only queues the action; no agent exists yet at this point.
  EXPECT_FALSE(NextFrameCall::Instance());

  ExpectError("NextFrameCall runtime_error - broken");
  NextFrameCall::Add({&diary, &Diary::Fail});
  NextFrameCall::AddOneTimeCall({&diary, &Diary::WriteX});
  NextFrameCall::AddOneTimeCall({&diary, &Diary::WriteX});
  // An action added while the queue is being run waits for the next frame, so 'z' is missing from
  // the first result. Without that, an action that adds itself again would never let the frame
  // end.
  NextFrameCall::Add({&diary, [&] { NextFrameCall::Add(diary.Write('z')); }});
  RunFrames();
  EXPECT_EQ(diary.text, "a!x");
  RunFrames();
  EXPECT_EQ(diary.text, "a!xz");
}

TEST(DelayedCalls, FollowTheirClockAndTheirScene) {
  Diary diary;
  LoadTestScene("[]");
  DelayedCallHandler::DelayedCall(diary.Write('s'), 1);
  DelayedCallHandler::DelayedCallScaled(diary.Write('g'), 1, true);
  const RoutineHandle beat = DelayedCallHandler::InvokeRepeating(diary.Write('r'), 0.5f, true, true);
  // The change of scene drops the plain delayed call, so 's' is never written. The other two were
  // told to outlive their scene.
  LoadTestScene("[]");
  Clock::SetScale(0);
  // With the game clock stopped, the repeating call still fires at 0.5 and 1.0 seconds, while 'g'
  // follows the game clock and waits.
  RunSeconds(1.2);
  EXPECT_EQ(diary.text, "rr");

  DelayedCallHandler::StopDelayedCall(beat);
  Clock::SetScale(1);
  RunSeconds(1.2);
  EXPECT_EQ(diary.text, "rrg");
  // An interval of zero is refused with an exception instead of being started.
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(diary.Write('r'), 0), std::invalid_argument);
}

TEST(AgentObject, ASecondOneRemovesItself) {
  const Ref<CoroutineHandler> first = CoroutineHandler::CheckAgent();
  const Ref<CoroutineHandler> second = Node::Create("Second")->Add<CoroutineHandler>();
  // The second agent goes away while frames run, so its reference becomes false and the first
  // remains the instance.
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(CoroutineHandler::Instance(), first);
}

TEST(ProjectSettings, BuildPathsAndLinks) {
  // The digits are joined into one number: 2.10.5 gives 2105 and 1.0.0-rc2 gives 1002. Text
  // without digits, or a number too large for 32 bits, gives 1.
  for (const auto& [text, number] :
       {std::pair{"2.10.5", 2105u}, {"1.0.0-rc2", 1002u}, {"beta", 1u}, {"99999999999", 1u}})
    EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << text;
  // The = and & inside the referrer are written as %3D and %26, or they would be read as
  // parameters of the link itself.
  EXPECT_EQ(ConstSettings::GetUTMLink("a.b", "src", "", "fair"),
            "market://details?id=a.b&referrer=utm_source%3Dsrc%26utm_campaign%3Dfair");

  QELSettingsData& settings = QELSettings::settings();
  settings.global_bundle_storage_path = "https://host/game/";
  settings.custom_global_assets_version = 7;
  const PathInfo sounds("_sounds", false);
  EXPECT_EQ(sounds.Path(Language::Russian), "https://host/game/AndroidBundles/7/russian_sounds");
  // Once a language is listed as stored locally, its path starts from the local folder and leaves
  // out the version.
  settings.localized_local_storage = {Language::Russian};
  EXPECT_EQ(sounds.Path(Language::Russian, "here", "iOS", "7"), "here/iOS/russian_sounds");
  // The scheme and the host are dropped, and the language is added directly to the last part.
  EXPECT_EQ(PathInfo("https://a/b/c", "").PathResource(Language::Russian), "b/crussian");
  EXPECT_EQ(settings.localized_text_path.PathResource(Language::English), "LanguageText/Textenglish");
}

TEST(Utils, ReadAndWriteTexts) {
  EXPECT_EQ(Utils::ToEnum<Scenes>("mainmenu"), Scenes::MainMenu);
  EXPECT_EQ(Utils::ToEnum("nowhere", Scenes::Map), Scenes::Map);
  EXPECT_EQ(Utils::UnencodeHtml("a&#38;b &# c"), "ab &# c");
  EXPECT_EQ(Utils::ConvertToString(std::vector{"a", "b"}), "Length = 2\n0:\ta\n1:\tb\n");
  EXPECT_THAT(Utils::GetUID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(Utils::GetUID(), Utils::GetUID());
  EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");
  EXPECT_EQ(LoadableObject::BytesToString(512, 1023), "512/1023 b");
  // 1572864 is 1.5 x 1048576 and 10485760 is 10 x 1048576. Just below 1024, as in the line above,
  // the sizes are still shown in bytes.
  EXPECT_EQ(LoadableObject::BytesToString(1572864, 10485760), "1.5/10 Mb");
}

TEST(Utils, StoredTimesPassAndGarbageGivesTheDefault) {
  Platform::SetNow(DateTime::From({2026, 6, 1}));
  Utils::SetCurrentTimeToPref("asked");
  Platform::SetNow(DateTime::From({2026, 6, 3, 12}));
  // Two and a half days have passed. The last argument is the answer for unreadable times, and
  // here it is the opposite of the expected result, so a pass proves that the stored time was
  // used.
  EXPECT_TRUE(Utils::HasTimePassed("asked", 2, false));
  EXPECT_FALSE(Utils::HasTimePassed("asked", 3, true));
  for (const char* garbage : {"", "12 days", "4611686018427387903"}) {
    Settings::SetText("asked", garbage);
    EXPECT_TRUE(Utils::HasTimePassed("asked", 3, true)) << garbage;
    EXPECT_FALSE(Utils::HasTimePassed("asked", 3, false)) << garbage;
  }
}

TEST(Chance, ListsCycleAndWeightsCount) {
  RandomList<int> list{1, 2, 3};
  // Elements in braces are evaluated from left to right, so the vector holds the items in the
  // order they were drawn. The next three draws must repeat that order.
  const std::vector round{list.Get(), list.Get(), list.Get()};
  EXPECT_THAT(round, testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_EQ((std::vector{list.Get(), list.Get(), list.Get()}), round);
  EXPECT_EQ(Utils::GetRandomElement(list, [](int item) { return item == 2; }), 2);

  std::array<int, 3> picks{};
  for (int i = 0; i < 4000; ++i) ++picks.at(WeightedRandom::RandomW({1, 0, 3}));
  EXPECT_EQ(picks[1], 0);
  // Index 2 has 3 of the 4 parts of the weight, so 3000 of 4000 picks are expected. The standard
  // deviation is about 27, which makes 150 a wide margin.
  EXPECT_NEAR(picks[2], 3000, 150);
}

TEST(DoSmoothInstruction, GoesThereAndBackAtAnEvenSpeed) {
  Diary diary;
  float value = -1;
  DoSmoothInstruction move(0, 10, 2, {&diary, [&](float now) { value = now; }});
  // The move goes from 0 to 10 in 2 seconds and then back. After 1 second it is at 5, after 2.5
  // seconds at 10 - 2.5 = 7.5, and after 4.1 seconds it has ended at exactly 0. Completion is
  // reported once, after both ways.
  CoroutineHandler::Start(move.SetLoop(2, true).OnComplete(diary.Write('d')).Run());
  RunSeconds(1);
  EXPECT_NEAR(value, 5, 0.2);
  RunSeconds(1.5);
  EXPECT_NEAR(value, 7.5, 0.2);
  EXPECT_EQ(diary.text, "");
  RunSeconds(1.6);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(diary.text, "d");
}

TEST(ScenesGetter, FallsBackForWhatItDoesNotKnow) {
  EXPECT_EQ(ScenesGetter::GetSceneByCabinet(CabinetType::POOL_CLEARING), Scenes::MainMenu);
  // The location given here is only a fallback, so a caller has to ask IsHasLocationByScene to
  // tell it from a real one.
  EXPECT_EQ(ScenesGetter::GetLocationByScene(Scenes::MainMenu), LocationType::SPORT_CLUB);
  EXPECT_FALSE(ScenesGetter::IsHasLocationByScene(Scenes::MainMenu));
  EXPECT_TRUE(ScenesGetter::IsHasLocationByScene(Scenes::SportClubLocation));
}

TEST(ScreenAdapters, FitTheCameraAndPinThingsToItsView) {
  for (const auto& [size, half_height] :
       {std::pair{IVec2(1280, 720), 5.f}, {{1280, 800}, 5.556f}, {{1300, 600}, 4.507f}, {{1000, 800}, 5.f}}) {
    Screen::Resize(size);
    LoadTestScene(R"(
      - {node: Camera, at: [1, 2, -10], Camera: {half_height: 5}, SmartAspectRatio: {}}
      - {node: Corner, Alignment: {hAlign: left, vAlign: top, xOffset: 1, yOffset: -2}}
      - {node: Edge, Alignment: {relative: true, xOffset: 1}})");
    // At 1280 x 800 the view keeps the width it has at 1280 x 720: 5.556 x 1.6 = 8.89. The camera
    // stands at (1, 2), so the left edge is at 1 - half_width and the top at 2 + half_height.
    // Corner adds its offsets of 1 and -2 to these, while the relative offset of Edge counts in
    // half widths from the centre.
    const float half_width = half_height * Screen::Aspect();
    EXPECT_NEAR(GetScreen::height() / 2, half_height, 0.01) << size.x;
    EXPECT_NEAR(glm::distance(Vec2(World::FindNode("Corner")->Position()), {2 - half_width, half_height}), 0, 0.01);
    EXPECT_NEAR(glm::distance(Vec2(World::FindNode("Edge")->Position()), {1 + half_width, 2}), 0, 0.01);
  }
}

}  // namespace
