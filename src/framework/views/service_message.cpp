/*
 * Shows a short text through a single shared agent, whose node is switched on by Show and off by
 * the HideAfter routine. The setters return the agent, so calls can be chained, and do nothing
 * when there is no label.
 */
#include "framework/views/service_message.h"

namespace QEL {

REGISTER(ServiceMessage);

Ref<ServiceMessage> ServiceMessage::Show(std::string message, float duration) {
  if (!CheckUIAgent("ServiceMessage")) return CheckAgent();
  agent->GetNode()->Activate();
  // Ends the countdown of an earlier message, which would otherwise cut this one short. The node
  // is activated first because Hide ignores an inactive one.
  agent->StopRoutines();
  if (duration > 0) Hide(duration);
  return agent->SetMessage(std::move(message));
}

void ServiceMessage::Hide(float delay) {
  if (agent && agent->message && agent->GetNode()->IsActive()) agent->StartRoutine(agent->HideAfter(delay));
}

Ref<ServiceMessage> ServiceMessage::SetMessage(std::string text) {
  if (message) message->SetText(std::move(text));
  return this;
}

Ref<ServiceMessage> ServiceMessage::SetAlligment(TextAlign anchor) {
  if (message) message->align = anchor;
  return this;
}

Ref<ServiceMessage> ServiceMessage::SetPosition(TextAlign anchor) {
  if (!message) return this;
  // The anchor counts row by row from the top left. Value 5 gives column 2 and row 1, so the point
  // is (1, 0.5), the middle of the right edge.
  const int column = int(anchor) % 3, row = int(anchor) / 3;
  const Vec2 point = Vec2(column, 2 - row) / 2.f;
  const Ref<UiRect> rect = Get<UiRect>();
  rect->SetPivot(point);
  rect->SetAnchor(Anchor::At(point));
  return this;
}

Routine ServiceMessage::HideAfter(float delay) {
  if (delay > 0) co_await Seconds(delay);
  GetNode()->Deactivate();
}

}  // namespace QEL
