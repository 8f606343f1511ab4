// What testers want to know of the machine and the process. It differs from run to run, so play never depends on it.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct MachineInfo {
  static MachineInfo Read();

  std::string system;
  int processors = 0;
  int megahertz = 0;  // 0 when the system does not tell
  int memory_megabytes = 0;
};

// In bytes.
struct MemoryUse {
  static MemoryUse Read();

  int64_t allocated = 0;  // by the game and its libraries
  int64_t reserved = 0;   // from the system, to allocate from
  int64_t resident = 0;
};

// Seconds since the system started the process, to a hundredth: loading the program's libraries counts too.
double SecondsSinceProcessStart();

// Without a window there is no clipboard, and this is only noted in the journal.
void CopyToClipboard(const std::string& text);

}  // namespace engine
