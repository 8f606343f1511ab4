/*
 * Chooses the running event by the calendar, then shows and hides a scene's nodes to suit.
 * EventInitializer writes the event into EventHolder, and SceneEventInitializer reads it once, as
 * it is created, so the event has to be set before that.
 */
#include "gameflow/seasons/event_holder.h"

#include <algorithm>

#include "engine/platform/platform.h"

REGISTER(EventInitializer);
REGISTER(SceneEventInitializer);

namespace {

void ActivateAll(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const Ref<Node>& node : nodes) node->ActivateIf(active);
}

}  // namespace

EventValueType EventInitializer::EventOn(const CalendarFields& date) const {
  const Day today{date.month, date.day};
  // A first day later than the last means a season over the new year. From December 15 to January
  // 10, December 20 passes the first test, January 5 the second, and June 1 neither.
  const bool inside =
      firstDay <= lastDay ? firstDay <= today && today <= lastDay : today >= firstDay || today <= lastDay;
  return inside ? currentEvent : EventValueType::NoEvent;
}

void EventInitializer::OnCreated() { EventHolder::SetEvent(EventOn(Platform::Now().Fields())); }

void SceneEventInitializer::OnCreated() {
  std::vector<SceneEventObjectsData> entries = eventObjectsDatas;
  if (entries.empty()) entries.push_back({eventValueType, eventObjects, needToOffObjects});
  for (const SceneEventObjectsData& entry : entries) ActivateAll(entry.eventObjects, false);

  const auto running = std::ranges::find(entries, EventHolder::GetEvent(), &SceneEventObjectsData::eventValueType);
  if (running == entries.end()) return;
  // Showing comes last, so a node listed under several events, or in both lists of this one, ends
  // up shown.
  ActivateAll(running->needToOffObjects, false);
  ActivateAll(running->eventObjects, true);
}
