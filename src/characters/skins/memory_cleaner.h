// Frees unused content a moment after the last request, so that a burst of requests costs one pass.
#pragma once

#include "engine/prelude.h"

class MemoryCleaner : public Component {
 public:
  AUTHORED(MemoryCleaner, Component);

  static constexpr float DELAY_FOR_MEMORY_CLEAN = 1;

  static Ref<MemoryCleaner> Instance();
  static void Clear();

 private:
  static Routine Clean();

  RoutineHandle _cleanRoutine;
};
