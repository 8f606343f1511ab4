// An agent is a service of which there is one component, made on first use under the service container.
//
//   class Radio : public AgentObject<Radio> { public: AUTHORED(Radio, AgentObject<Radio>); ... };
#pragma once

#include "framework/agents/service_container.h"

namespace QEL {

template <class T>
class AgentObject : public Component {
 public:
  // None until something makes it.
  static Ref<T> Instance() { return agent; }

  static Ref<T> CheckAgent() { return agent ? agent : ServiceContainer::AddComponent<T>(); }
  // From a template. False, with a warning, when that is missing.
  static bool CheckAgent(std::string_view path) {
    if (agent) return true;
    const Ref<Node> original = FindAgentTemplate(path);
    return original && ServiceContainer::Instantiate(original);
  }
  static bool CheckUIAgent(std::string_view path, bool first = false) {
    if (agent) return true;
    const Ref<Node> original = FindAgentTemplate(path);
    return original && ServiceContainer::InstantiateUI(original, first);
  }

  static void Destroy(Ref<Node> node, float delay = 0) { ServiceContainer::Destroy(node, delay); }

 protected:
  // Call it first from an override. A second agent removes itself: see IsInstance.
  void OnCreated() override {
    if (agent) return DestroyComponent();
    agent = static_cast<T*>(this);
  }
  void OnDestroyed() override {
    if (IsInstance()) agent = nullptr;
  }
  bool IsInstance() const { return agent.Identity() == Identity(); }

  static inline Ref<T> agent;

 private:
  static Ref<Node> FindAgentTemplate(std::string_view path) {
    const Ref<Node> original = FindTemplate(path);
    if (!original) Log::Warning("{}: Prefab not found to path {}", TypeName(typeid(T)), path);
    return original;
  }
};

}  // namespace QEL
