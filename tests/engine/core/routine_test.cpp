/*
 * Checks when routines suspend, resume and end, how events treat their handlers while being
 * raised, and which bounds random integers respect. Routines append characters to the shared
 * g_trace, so one string shows both what ran and in which order. Frames advance only through
 * RunFrames, which lets a test look at the trace between two moments. Probes keep a log of their
 * own, which TakeCalls reads.
 */
#include "engine/probe.h"

namespace probes {
namespace {

using testing::ElementsAre;

std::string g_trace;

// Without a wait it writes its mark as soon as it is run, with no frame in between.
Routine Mark(char mark, std::optional<Wait> wait = {}) {
  if (wait) co_await *wait;
  g_trace += mark;
}

Routine Nested() {
  co_await Mark('a');
  // The condition already holds, so the routine goes straight on; that is why the trace reads "ab"
  // before any frame has run.
  co_await Mark('b', Until([] { return true; }));
  co_await Mark('c', NextFrame());
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("out of juice");
}

// The call may stop the routine that is making it. The rest up to the next co_await still runs and
// reads local, so an 'x' is written, but the '!' must not follow.
Routine CallAfterAFrame(std::function<void()> call) {
  const std::string local(100, 'x');  // freeing this frame early would trip the sanitizer
  co_await NextFrame();
  call();
  g_trace += local.back();
  co_await Mark('!', NextFrame());
}

TEST(Routines, RunToTheirFirstRealWaitInsideTheCall) {
  const RoutineHandle handle = NewProbe()->StartRoutine(Nested());
  EXPECT_EQ(g_trace, "ab");
  RunFrames();
  EXPECT_EQ(g_trace, "abc");
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, ResumeAtTheirMomentAndInStartOrder) {
  const Ref<Probe> probe = NewProbe();
  probe->StartRoutine(Mark('e', EndOfFrame()));
  probe->StartRoutine(Mark('1', NextFrame()));
  probe->StartRoutine(Mark('2', Seconds(0)));
  probe->StartRoutine(Mark('p', NextPhysicsStep()));
  probe->StartRoutine(Mark('s', Seconds(0.1f)));
  probe->StartRoutine(Mark('r', RealSeconds(0.1f)));
  RunFrames(1, 0.02);
  // The physics step comes first, then the two waits that are due in the frame, in start order,
  // and the end of the frame last, although 'e' was started first.
  EXPECT_EQ(g_trace, "p12e");
  Clock::SetScale(0);
  // Four frames of 0.02 bring real time from 0.02 to 0.1, so 'r' is due; scaled time stands still
  // at 0.02, so 's' is not.
  RunFrames(4, 0.02);
  EXPECT_EQ(g_trace, "p12er");
}

TEST(Routines, OneMayStopOrRestartItself) {
  const Ref<Probe> probe = NewProbe();
  RoutineHandle stopped, restarted;
  stopped = probe->StartRoutine(CallAfterAFrame([&] { stopped.Stop(); }));
  restarted = probe->StartRoutine(CallAfterAFrame([&] { probe->RestartRoutine(restarted, Mark('n', NextFrame())); }));
  RunFrames(4);
  EXPECT_EQ(g_trace, "xxn");
}

TEST(Routines, EndForGoodWithTheNodeButNotWithTheComponent) {
  const Ref<Probe> disabled = NewProbe(), deactivated = NewProbe();
  disabled->StartRoutine(Mark('d', NextFrame()));
  deactivated->StartRoutine(Mark('!', NextFrame()));
  disabled->SetEnabled(false);
  deactivated->GetNode()->Deactivate();
  // This mark has no wait and would be written at once if an inactive node could start routines;
  // activating the node later must not bring back either '!'.
  deactivated->StartRoutine(Mark('!'));
  deactivated->GetNode()->Activate();
  RunFrames(2);
  EXPECT_EQ(g_trace, "d");
}

struct Counter : Object {
  Routine Count() {
    // Each round touches count after a wait, so resuming it once the Counter is gone would use a
    // dead object. The probe that runs it lives on, hence the need to tie it to its own object.
    for (;; ++count) co_await Mark('c', NextFrame());
  }
  int count = 0;
};

TEST(Routines, AMemberRoutineEndsWithItsObjectWhoeverRunsIt) {
  Owned<Counter> counter = MakeOwned<Counter>();
  const RoutineHandle handle = NewProbe()->StartRoutine(counter->Count());
  RunFrames(2);
  counter.reset();
  RunFrames(2);
  EXPECT_EQ(g_trace, "cc");
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, AFailureIsLoggedOrCaughtByWhoeverStepsIt) {
  RoutineStepper stepper(Fail());
  // The first step stops at NextFrame, the second runs into the throw, and the third finds the
  // routine finished.
  EXPECT_TRUE(stepper.Step());
  EXPECT_THROW(stepper.Step(), std::runtime_error);
  EXPECT_FALSE(stepper.Step());

  ExpectError("Probe on 'P' failed in a routine: out of juice");
  // The failure passes through co_await into the outer routine, so '!' is not written. The lambda
  // captures nothing because its closure is gone before the routine resumes.
  NewProbe()->StartRoutine([]() -> Routine {
    co_await Fail();
    g_trace += '!';
  }());
  RunFrames(2);
  EXPECT_EQ(g_trace, "");
}

TEST(Events, CallASnapshotAndSurviveChangesDuringARaise) {
  const Ref<Probe> a = NewProbe("A"), b = NewProbe("B"), c = NewProbe("C");
  auto event = std::make_unique<Event<int>>();
  event->Add(a, [&](int depth) {
    a->Note(std::to_string(depth));
    if (depth > 0) return;
    event->Remove(b, &Probe::Ring);
    event->AddOnce(c, &Probe::Ring);
    event->AddOnce(c, &Probe::Ring);
    // The inner raise sees the changed list, A and C, with C in it once in spite of two AddOnce
    // calls. The outer raise keeps its snapshot, so B still rings last, though it was removed and
    // the event itself destroyed.
    event->Raise(1);
    event.reset();
  });
  event->Add(b, &Probe::Ring);
  TakeCalls();
  event->Raise(0);
  EXPECT_THAT(TakeCalls(), ElementsAre("A.0", "A.1", "C.ring", "B.ring"));
}

TEST(Events, HandlersDieWithTheirOwnerEvenMidCall) {
  Owned<Counter> state = MakeOwned<Counter>();
  Event<> event;
  event.Add(state.get(), [&state, self = state.get()] {
    // Ends both handlers and the callback at once, yet self is read on the next line, so the
    // object's memory has to outlast the handler that is running.
    state.reset();
    g_trace += std::to_string(++self->count);
  });
  event.Add(state.get(), [] { g_trace += '!'; });
  const Callback<> later(state.get(), [] { g_trace += '!'; });
  event.Raise();
  RunFrames();
  event.Raise();
  later();
  EXPECT_EQ(g_trace, "1");
  EXPECT_FALSE(event.HasHandlers() || later);
}

TEST(Events, SceneBindingsRunFirstSurviveClearAndOutliveAFailure) {
  LoadTestScene("[{node: A, Probe: {rang: $B.Ring}}, {node: B, Probe: {}}]");
  At("A")->rang.Add(At("A"), [] { throw std::runtime_error("cracked"); });
  At("A")->rang.Add(At("A"), &Probe::Ring);
  ExpectError("cracked");
  TakeCalls();
  // The scene's binding to B rings first, then the throwing handler is logged, and A still rings
  // after it. Clear drops the two handlers added in code, so the second raise reaches B alone.
  At("A")->rang.Raise(1);
  At("A")->rang.Clear();
  At("A")->rang.Raise(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("B.ring", "A.ring", "B.ring"));
}

TEST(Random, IntegersExcludeTheirEndInEitherDirection) {
  std::set<int> up, down;
  // With three possible values, 200 draws miss one of them with a chance of about 3 * (2/3)^200,
  // which is practically nil.
  for (int i = 0; i < 200; ++i) {
    up.insert(Random::Int(1, 4));
    down.insert(Random::Int(4, 1));
  }
  EXPECT_THAT(up, ElementsAre(1, 2, 3));
  EXPECT_THAT(down, ElementsAre(2, 3, 4));
  EXPECT_EQ(Random::Int(5, 5), 5);
}

}  // namespace
}  // namespace probes
