/*
 * Compares the screen's shape with the remembered one in every frame and calls the handlers when
 * it flips. A square screen counts as portrait.
 */
#include "framework/agents/orientation_monitor.h"

#include "engine/platform/platform.h"

namespace QEL {

REGISTER(OrientationMonitor);

void OrientationMonitor::AddOnOrientationChanged(const Callback<>& handler) {
  if (Platform::IsMobile()) return;
  CheckAgent();
  changed.Add(handler);
}

void OrientationMonitor::OnFrame() {
  if (landscape == CheckLandscapeOrientation()) return;
  // Turned before the handlers run, so that IsLandscape already gives them the new state.
  landscape = !landscape;
  changed.Invoke();
}

}  // namespace QEL
