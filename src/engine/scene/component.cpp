#include "engine/scene/component.h"

#include "engine/scene/life_cycle.h"

namespace engine {
namespace {

// Stands in for a component as the owner of its routines, and answers for it in error messages.
class RoutineLife : public Object {
 public:
  explicit RoutineLife(const Component& component) : _component(component) {}
  std::string DebugName() const override { return _component.DebugName(); }

 private:
  const Component& _component;
};

}  // namespace

REGISTER(Component);

Component::Component() = default;
Component::~Component() = default;

std::string Component::DebugName() const {
  return fmt::format("{} on '{}'", Object::DebugName(), _node ? _node->Path() : "");
}

void Component::SetEnabled(bool enabled) {
  _is_enabled = enabled;
  // One that still waits for its turn to be created keeps its place in the order.
  if (_created) LifeCycle::Sync(*this);
}

void Component::DestroyComponent() { LifeCycle::Doom(*this); }

Owner Component::RoutineOwner() {
  if (!_node->IsActive() || _ended) return {};
  if (!_routine_life) _routine_life = MakeOwned<RoutineLife>(*this);
  return _routine_life.get();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return RoutineScheduler::Start(RoutineOwner(), std::move(routine));
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
  RoutineScheduler::Restart(handle, RoutineOwner(), std::move(routine));
}

void Component::StopRoutines() { _routine_life.reset(); }

void Component::OnPhysicsStep() { _unused_passes |= 1 << LifeCycle::kPhysicsPass; }
void Component::OnFrame() { _unused_passes |= 1 << LifeCycle::kFramePass; }
void Component::OnLateFrame() { _unused_passes |= 1 << LifeCycle::kLatePass; }

}  // namespace engine
