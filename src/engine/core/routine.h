// Routines: work that takes several frames, written as a coroutine.
//
//   Routine Fountain::Spray() {
//     _jet->Play();
//     co_await Seconds(_seconds);
//     co_await Drain();  // another routine, run to its end
//   }
//
// A routine is a member or free function that takes its arguments by value; never a capturing lambda.
// Calling it does nothing yet: hand it to StartRoutine, or co_await it. A member routine of an Object is never
// resumed after that object has gone, whoever runs it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Wait;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
      if constexpr (std::is_base_of_v<Object, First>) subject = &first;
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Owner subject = Owner::RunLong();  // the object it is a member of
    const Wait* wait = nullptr;        // what it is suspended on: a wait,
    Frame inner;                       // or another routine
    std::exception_ptr failure;
  };

  Routine() = default;  // one that is over at once
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine();

  // Awaiting it runs it to its end; its failure is thrown in the awaiting routine.
  bool await_ready() const { return !_frame || _frame.done(); }
  void await_suspend(Frame outer) const { outer.promise().inner = _frame; }
  void await_resume() const;

 private:
  friend class RoutineStepper;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// Something to co_await; made by the functions below. Other types become awaitable with
//   Wait operator co_await() const { return Until(...); }
class [[nodiscard]] Wait {
 public:
  enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

  explicit Wait(Kind kind, double seconds = 0);
  explicit Wait(std::function<bool()> condition);
  Wait(const Wait&);
  ~Wait();

  Kind GetKind() const { return _kind; }
  bool IsOver() const;

  bool await_ready() const { return _kind == Kind::Condition && _condition(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 private:
  Kind _kind;
  double _seconds = 0, _ends_at = 0;
  std::function<bool()> _condition;
};

inline Wait NextFrame() { return Wait(Wait::Kind::Frame); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
inline Wait NextPhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
// At least until the next frame, even for 0.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
// Tested at once, and then every frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }
Wait While(std::function<bool()> condition);

// Steps a routine by hand, for whoever must look on between its steps or catch its failures:
//   RoutineStepper work(Load());
//   while (work.Step()) co_await NextFrame();
class RoutineStepper {
 public:
  explicit RoutineStepper(Routine routine);

  // Runs it on to its next wait, if the present one is over. False once it has ended. Throws what it throws.
  bool Step();
  bool IsRunning() const { return !_stopped && !_frames.empty(); }
  // Safe from inside the routine, which then runs on to its next wait and no further.
  void Stop() { _stopped = true; }

 private:
  friend class RoutineScheduler;

  const Wait* PendingWait() const { return _frames.back().promise().wait; }
  bool SubjectsAreAlive() const;

  Routine _routine;
  std::vector<Routine::Frame> _frames;  // outermost first
  Owner _owner = Owner::RunLong();
  bool _stopped = false;
};

// A started routine. Dropping the handle does not stop it; awaiting it waits until it has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Stop();
  Wait operator co_await() const;

 private:
  friend class RoutineScheduler;

  std::weak_ptr<struct ScheduledRoutine> _routine;
};

// Runs routines in the order in which they were started. Components have StartRoutine for this.
class RoutineScheduler {
 public:
  // Runs it to its first real wait inside this call, and on for as long as `owner` lives.
  static RoutineHandle Start(Owner owner, Routine routine);
  // The same in place of the routine in `handle`, which is set before the new one runs.
  static void Restart(RoutineHandle& handle, Owner owner, Routine routine);
  // Frees the routines that have ended. The engine calls it before it frees their objects.
  static void Sweep();

  static void ResumeFrameWaits() { Resume(Wait::Kind::Frame); }
  static void ResumePhysicsWaits() { Resume(Wait::Kind::PhysicsStep); }
  static void ResumeEndOfFrameWaits() { Resume(Wait::Kind::EndOfFrame); }

 private:
  friend class RoutineHandle;

  static void Resume(Wait::Kind moment);
  static void Step(ScheduledRoutine& routine);
  static bool IsRunning(const ScheduledRoutine& routine);
};

}  // namespace engine
