// The seasonal event that is running. It is not stored: the first scene sets it, and the QA menu can change it.
#pragma once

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

// For the first scene only: anywhere else it would undo the QA menu's choice.
class EventInitializer : public Component {
 public:
  AUTHORED(EventInitializer, Component, currentEvent);

 private:
  void OnFirstFrame() override { EventHolder::SetEvent(currentEvent); }

  EventValueType currentEvent = EventValueType::NoEvent;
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
