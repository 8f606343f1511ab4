// The seasonal event that is running. It is not stored: the first scene sets it, and the QA menu can change it.
#pragma once

#include "engine/platform/date_time.h"
#include "engine/prelude.h"

NAMED_ENUM(EventValueType, NoEvent, WinterEvent);

class EventHolder {
 public:
  static EventValueType GetEvent() { return EventType; }
  static void SetEvent(EventValueType type) { EventType = type; }
  // Its block of the QA menu.
  static float ToggleEvent(Ref<Node> parent, float height);

 private:
  static inline EventValueType EventType = EventValueType::NoEvent;
};

// For the first scene only: anywhere else it would undo the QA menu's choice. Its event runs from the first day of
// its season to the last by the device's local date, read as it is made; on other days no event runs. A season may
// run over the new year.
class EventInitializer : public Component {
 public:
  struct Day {
    RECORD(month, day);

    int month = 1, day = 1;
    auto operator<=>(const Day&) const = default;
  };

  AUTHORED(EventInitializer, Component, currentEvent, firstDay, lastDay);

  // The event of that day.
  EventValueType EventOn(const CalendarFields& date) const;

 private:
  void OnCreated() override;

  EventValueType currentEvent = EventValueType::NoEvent;
  Day firstDay{1, 1}, lastDay{12, 31};
};

// As its scene opens, shows the things of the running event and hides those of the others.
class SceneEventInitializer : public Component {
 public:
  AUTHORED(SceneEventInitializer, Component, eventValueType, eventObjects, needToOffObjects, eventObjectsDatas);

  struct SceneEventObjectsData {
    EventValueType eventValueType = EventValueType::NoEvent;
    std::vector<Ref<Node>> eventObjects, needToOffObjects;
    RECORD(eventValueType, eventObjects, needToOffObjects);
  };

 private:
  void OnCreated() override;

  // These three count only when the list is empty.
  EventValueType eventValueType = EventValueType::NoEvent;
  std::vector<Ref<Node>> eventObjects, needToOffObjects;
  std::vector<SceneEventObjectsData> eventObjectsDatas;
};
