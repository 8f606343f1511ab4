/*
 * Detaches the component from the events it heard, leaving the list empty for the next time it is
 * enabled.
 */
#include "toolkit/patterns/subscriber.h"

REGISTER(Subscriber);

void Subscriber::OnDisabled() {
  for (EventBase* event : std::exchange(_heard, {})) event->Remove(this);
}
