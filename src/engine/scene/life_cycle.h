// Decides when components' hooks run and when memory goes. The engine's own: game code has no use for it.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class LifeCycle {
 public:
  enum Pass { kPhysicsPass, kFramePass, kLatePass, kPassCount };

  // Brings a node and all below it in line with their active flags, running the hooks that this takes.
  static void Wake(Node& node);
  // The same for one component.
  static void Sync(Component& component);

  static void Doom(Node& node, float seconds);
  static void Doom(Component& component);
  // Runs the last hooks of all that is due, then frees it. No game code may be on the stack.
  static void DestroyDoomed();

  static void RunFirstFrames();
  static void RunPhysicsHooks() { RunPass(kPhysicsPass, &Component::OnPhysicsStep, "OnPhysicsStep"); }
  static void RunFrameHooks() { RunPass(kFramePass, &Component::OnFrame, "OnFrame"); }
  static void RunLateHooks() { RunPass(kLatePass, &Component::OnLateFrame, "OnLateFrame"); }

  static void TellPause(Component& component, bool paused) { component.OnAppPause(paused); }
  static void TellFocus(Component& component, bool focused) { component.OnAppFocus(focused); }
  static void TellQuit(Component& component, bool) { component.OnAppQuit(); }

 private:
  static void SpreadActivity(Node& node, std::vector<Component*>& touched);
  static void Enlist(Component& component);
  static void RunPass(Pass pass, void (Component::*hook)(), const char* hook_name);
  static void MarkDying(Node& node, std::vector<Component*>& unended);
  static void End(const std::vector<Component*>& components);
  static void ExpireTree(Node& node);
};

}  // namespace engine
