// Tells when the screen turns between landscape and portrait.
#pragma once

#include "engine/render/screen.h"
#include "framework/agents/agent_object.h"
#include "framework/core/safe_event.h"

namespace QEL {

class OrientationMonitor : public AgentObject<OrientationMonitor> {
 public:
  AUTHORED(OrientationMonitor, AgentObject<OrientationMonitor>);

  // Ignored where the screen cannot turn: phones are held to landscape, and only a window may take any shape.
  static void AddOnOrientationChanged(const Callback<>& handler);
  static void RemoveOnOrientationChanged(Owner owner) { changed.Remove(owner); }

  static bool IsLandscape() { return CheckAgent()->landscape; }
  static bool CheckLandscapeOrientation() { return Screen::Width() > Screen::Height(); }

 private:
  void OnFrame() override;

  static inline SafeEvent<> changed;
  bool landscape = CheckLandscapeOrientation();
};

}  // namespace QEL
