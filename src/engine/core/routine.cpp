/*
 * Runs coroutines piece by piece within the frame. The scheduler's list owns each routine and
 * handles only point to it weakly. Restart steps a new routine at once, up to its first wait;
 * after that the frame systems at the end resume it when its kind of wait is due. RoutineStepper
 * keeps the stack of nested routines, innermost last, and Sweep drops those that have ended or
 * whose owner or subject has gone.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace engine {

// `stepped_in_frame` prevents a second Frame step in one frame; `on_the_stack` keeps Sweep from
// freeing a routine whose code is still running.
struct ScheduledRoutine {
  RoutineStepper stepper;
  int64_t stepped_in_frame = 0;
  bool on_the_stack = false;
};

namespace {

// Never destroyed: at exit a routine's locals may refer to statics that have gone.
std::vector<std::shared_ptr<ScheduledRoutine>>& Scheduled() {
  static auto& routines = *new std::vector<std::shared_ptr<ScheduledRoutine>>;
  return routines;
}

// When in a frame a wait of this kind is looked at.
Wait::Kind MomentOf(Wait::Kind kind) {
  return kind == Wait::Kind::EndOfFrame || kind == Wait::Kind::PhysicsStep ? kind : Wait::Kind::Frame;
}

}  // namespace

// Kept instead of thrown through resume(): the awaiting routine gets it from await_resume, or Step
// rethrows it when there is none.
void Routine::promise_type::unhandled_exception() { failure = std::current_exception(); }

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

void Routine::await_resume() const {
  if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

Wait::Wait(Kind kind, double seconds) : _kind(kind), _seconds(seconds) {}
Wait::Wait(std::function<bool()> condition) : _kind(Kind::Condition), _condition(std::move(condition)) {}
Wait::Wait(const Wait&) = default;
Wait::~Wait() = default;

void Wait::await_suspend(Routine::Frame frame) {
  // The time counts from the co_await, not from the making of the Wait. The tolerance lets a frame
  // that falls short by a rounding error still count.
  _ends_at = (_kind == Kind::RealSeconds ? Clock::RealNow() : Clock::Now()) + _seconds - kTimeTolerance;
  frame.promise().wait = this;
}

bool Wait::IsOver() const {
  switch (_kind) {
    case Kind::Seconds:
      return Clock::Now() >= _ends_at;
    case Kind::RealSeconds:
      return Clock::RealNow() >= _ends_at;
    case Kind::Condition:
      return _condition();
    // These kinds have no test of their own: Resume looks at them only at their moment, and its
    // coming is enough.
    default:
      return true;
  }
}

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

RoutineStepper::RoutineStepper(Routine routine) : _routine(std::move(routine)) {
  if (_routine._frame) _frames.push_back(_routine._frame);
}

bool RoutineStepper::SubjectsAreAlive() const {
  // One dead subject at any depth ends the whole stack, not just its own level.
  return _owner && std::ranges::all_of(_frames, [](Routine::Frame frame) { return bool(frame.promise().subject); });
}

// Goes on until something waits or all has ended. When an outer routine awaits an inner one, the
// inner is pushed and begun in the same call; when it ends it is popped and the outer continues,
// still without losing a frame. True means that there is more to do.
bool RoutineStepper::Step() {
  while (IsRunning()) {
    if (!SubjectsAreAlive()) break;
    const Routine::Frame frame = _frames.back();
    Routine::promise_type& promise = frame.promise();
    if (promise.wait && !promise.wait->IsOver()) return true;
    // Cleared before resuming, so that a wait found afterwards is a new one.
    promise.wait = nullptr;
    frame.resume();
    if (promise.wait) return IsRunning();
    if (promise.inner) {
      _frames.push_back(std::exchange(promise.inner, {}));
      continue;
    }
    _frames.pop_back();
    // An outer routine that goes on takes the failure itself.
    if (!IsRunning() && promise.failure) std::rethrow_exception(promise.failure);
  }
  Stop();
  return false;
}

bool RoutineHandle::IsRunning() const {
  const auto routine = _routine.lock();
  return routine && RoutineScheduler::IsRunning(*routine);
}

void RoutineHandle::Stop() {
  if (const auto routine = _routine.lock()) routine->stepper.Stop();
}

Wait RoutineHandle::operator co_await() const {
  // The copied handle is weak, so waiting for a routine does not keep it in memory.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RoutineScheduler::Start(Owner owner, Routine routine) {
  RoutineHandle handle;
  Restart(handle, owner, std::move(routine));
  return handle;
}

void RoutineScheduler::Restart(RoutineHandle& handle, Owner owner, Routine routine) {
  // The old routine stops even when the new owner is dead and nothing takes its place.
  handle.Stop();
  if (!owner) return;
  const auto started = std::make_shared<ScheduledRoutine>(RoutineStepper(std::move(routine)));
  started->stepper._owner = owner;
  Scheduled().push_back(started);
  // Set before the first step, so code run by that step can already reach the routine through the
  // handle given to Restart.
  handle._routine = started;
  Step(*started);
}

bool RoutineScheduler::IsRunning(const ScheduledRoutine& routine) {
  return routine.stepper.IsRunning() && routine.stepper.SubjectsAreAlive();
}

void RoutineScheduler::Step(ScheduledRoutine& routine) {
  RoutineStepper& stepper = routine.stepper;
  if (!stepper.IsRunning()) return;
  // Read before the step, after which the stack may be empty.
  const Owner subject = stepper._frames.front().promise().subject;
  routine.stepped_in_frame = Clock::Frame();
  routine.on_the_stack = true;
  // A failure is put down to the outermost routine's subject, or to the owner where that subject
  // is merely RunLong().
  if (!Guarded(subject == Owner::RunLong() ? stepper._owner : subject, "a routine", [&] { stepper.Step(); })) {
    stepper.Stop();
  }
  routine.on_the_stack = false;
}

void RoutineScheduler::Resume(Wait::Kind moment) {
  // By index: a step may start more, and those have had their turn.
  for (size_t i = 0, count = Scheduled().size(); i < count; ++i) {
    // Stays valid if a step makes the list grow, since the list holds pointers.
    ScheduledRoutine& routine = *Scheduled()[i];
    if (!routine.stepper.IsRunning() || MomentOf(routine.stepper.PendingWait()->GetKind()) != moment) continue;
    // A routine started earlier in frame 7 has had its step, so its Frame wait ends in frame 8.
    // Physics steps may repeat within a frame, so they skip this test.
    if (moment != Wait::Kind::Frame || routine.stepped_in_frame != Clock::Frame()) Step(routine);
  }
}

void RoutineScheduler::Sweep() {
  // Freed after the list is whole again: a local's destructor may start a routine.
  std::vector<std::shared_ptr<ScheduledRoutine>> ended;
  for (auto& routine : Scheduled()) {
    // Moving the pointer out leaves a null for the erase below.
    if (!routine->on_the_stack && !IsRunning(*routine)) ended.push_back(std::move(routine));
  }
  std::erase(Scheduled(), nullptr);
}

// Physics waits are looked at once per physics step, so several times in one frame or not at all.
FRAME_SYSTEM(Phase::PhysicsRoutines, RoutineScheduler::ResumePhysicsWaits);
FRAME_SYSTEM(Phase::Routines, RoutineScheduler::ResumeFrameWaits);
FRAME_SYSTEM(Phase::EndOfFrameRoutines, RoutineScheduler::ResumeEndOfFrameWaits);

}  // namespace engine
