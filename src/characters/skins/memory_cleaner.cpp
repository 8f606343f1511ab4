/*
 * Runs the delayed release of unused content on a single node that is created at the first request
 * and persists.
 */
#include "characters/skins/memory_cleaner.h"

REGISTER(MemoryCleaner);

Ref<MemoryCleaner> MemoryCleaner::Instance() {
  static Ref<MemoryCleaner> instance;
  if (!instance) {
    instance = Node::Create("MemoryCleaner")->Add<MemoryCleaner>();
    instance->GetNode()->Persist();
  }
  return instance;
}

void MemoryCleaner::Clear() {
  const Ref<MemoryCleaner> cleaner = Instance();
  // Restarting drops the pending wait: requests at 0, 0.4 and 0.9 seconds give one pass, at 1.9.
  cleaner->RestartRoutine(cleaner->_cleanRoutine, Clean());
}

Routine MemoryCleaner::Clean() {
  co_await Seconds(DELAY_FOR_MEMORY_CLEAN);
  Catalog::ReleaseUnused();
}
