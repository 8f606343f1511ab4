// A component that notes its hooks, and does whatever a test hangs on them.
#pragma once

#include "support/support.h"

namespace probes {

NAMED_ENUM(Mood, Unknown = -1, Calm, Wild = 5);

// "A.created", "A.enabled"... since the last call.
std::vector<std::string> TakeCalls();

class Probe : public Component {
 public:
  AUTHORED(Probe, Component, number, mood, other, others, place, rang, _secret);
  BINDABLE(SetNumber, Ring);

  void SetNumber(int value) { number = value; }
  void Ring() { Note("ring"); }
  void Note(const std::string& hook);
  int Secret() const { return _secret; }

  int number = 0;
  Mood mood = Mood::Calm;
  Ref<Probe> other;
  std::vector<Ref<Probe>> others;
  Ref<Node> place;
  Event<int> rang;
  std::map<std::string, std::function<void()>> on;

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

  int _secret = 0;
};

inline Ref<Probe> At(std::string_view path) { return World::FindNode(path, Inactive::Include)->Get<Probe>(); }
inline Ref<Probe> NewProbe(std::string name = "P") { return Node::Create(std::move(name))->Add<Probe>(); }
// As the cooker would from a *.templates.yaml.
void AddTemplates(std::string_view yaml);

}  // namespace probes
