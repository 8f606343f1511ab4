/*
 * Reaches the static events through CheckAgent, so that a component exists to receive the
 * application's callbacks.
 */
#include "framework/agents/application_event_agent.h"

#include "engine/platform/settings.h"

namespace QEL {

REGISTER(ApplicationEventAgent);

SafeEvent<bool>& ApplicationEventAgent::OnPause() { return CheckAgent()->applicationPause; }

SafeEvent<bool>& ApplicationEventAgent::OnFocus() { return CheckAgent()->applicationFocus; }

SafeEvent<>& ApplicationEventAgent::OnQuit() { return CheckAgent()->applicationQuit; }

// Listeners run before the flush, so settings they change are included.
void ApplicationEventAgent::OnAppQuit() {
  applicationQuit.Invoke();
  Settings::Flush();
}

}  // namespace QEL
