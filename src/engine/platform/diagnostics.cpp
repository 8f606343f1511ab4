#include "engine/platform/diagnostics.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {

namespace {

// A virtual machine often has no frequency driver, but the processor's table still tells its speed.
int Megahertz() {
  if (int kilohertz = 0; std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz)
    return kilohertz / 1000;
  std::ifstream table("/proc/cpuinfo");
  for (std::string line; std::getline(table, line);) {
    if (const size_t colon = line.find(':'); line.starts_with("cpu MHz") && colon != line.npos)
      return int(std::strtod(line.c_str() + colon + 1, nullptr));
  }
  return 0;
}

}  // namespace

MachineInfo MachineInfo::Read() { return {SDL_GetPlatform(), SDL_GetCPUCount(), Megahertz(), SDL_GetSystemRAM()}; }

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
