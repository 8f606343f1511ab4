// The application's pause, focus and quit, for code that is no component:
//   ApplicationEventAgent::OnPause().Add(Owner::RunLong(), Save);
#pragma once

#include "framework/agents/agent_object.h"
#include "framework/core/safe_event.h"

namespace QEL {

class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  AUTHORED(ApplicationEventAgent, AgentObject<ApplicationEventAgent>);

  // Asking for an event makes the agent that raises it.
  static SafeEvent<bool>& OnPause();
  static SafeEvent<bool>& OnFocus();
  static SafeEvent<>& OnQuit();

 private:
  void OnAppPause(bool paused) override { applicationPause.Invoke(paused); }
  void OnAppFocus(bool focused) override { applicationFocus.Invoke(focused); }
  void OnAppQuit() override;

  static inline SafeEvent<bool> applicationPause, applicationFocus;
  static inline SafeEvent<> applicationQuit;
};

}  // namespace QEL
