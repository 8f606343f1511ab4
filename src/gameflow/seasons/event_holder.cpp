#include "gameflow/seasons/event_holder.h"

#include <algorithm>

REGISTER(EventInitializer);
REGISTER(SceneEventInitializer);

namespace {

void ActivateAll(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const Ref<Node>& node : nodes) node->ActivateIf(active);
}

}  // namespace

void SceneEventInitializer::OnCreated() {
  std::vector<SceneEventObjectsData> entries = eventObjectsDatas;
  if (entries.empty()) entries.push_back({eventValueType, eventObjects, needToOffObjects});
  for (const SceneEventObjectsData& entry : entries) ActivateAll(entry.eventObjects, false);

  const auto running = std::ranges::find(entries, EventHolder::GetEvent(), &SceneEventObjectsData::eventValueType);
  if (running == entries.end()) return;
  ActivateAll(running->needToOffObjects, false);
  ActivateAll(running->eventObjects, true);
}
