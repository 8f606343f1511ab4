#include "engine/platform/diagnostics.h"

#include <fstream>

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {

MachineInfo MachineInfo::Read() {
  int kilohertz = 0;
  std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
  return {SDL_GetPlatform(), SDL_GetCPUCount(), kilohertz / 1000, SDL_GetSystemRAM()};
}

MemoryUse MemoryUse::Read() {
  int64_t all_pages = 0, resident_pages = 0;
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  const struct mallinfo2 heap = mallinfo2();
  return {int64_t(heap.uordblks + heap.hblkhd), int64_t(heap.arena + heap.hblkhd), resident_pages * getpagesize()};
}

void CopyToClipboard(const std::string& text) {
  Journal::Record("clipboard", text);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
