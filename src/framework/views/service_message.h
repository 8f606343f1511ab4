// One line of text above everything else. Without the template "ServiceMessage" there is a stand-by, on which nothing
// shows. Times are game seconds.
#pragma once

#include "engine/ui/label.h"
#include "framework/agents/agent_object.h"

namespace QEL {

class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  AUTHORED(ServiceMessage, AgentObject<ServiceMessage>, message);

  // With no duration it stays.
  static Ref<ServiceMessage> Show(std::string message, float duration = 0);
  static void Hide(float delay = 0);

  Ref<ServiceMessage> SetMessage(std::string text);
  Ref<ServiceMessage> SetAlligment(TextAlign anchor);
  Ref<ServiceMessage> SetPosition(TextAlign anchor);  // on the screen

 private:
  Routine HideAfter(float delay);

  Ref<Label> message;  // none on the stand-by
};

}  // namespace QEL
