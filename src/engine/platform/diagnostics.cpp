#include "engine/platform/diagnostics.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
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

double SecondsSinceProcessStart() {
  // The start is the 22nd field, in clock ticks since boot; the name in the second may hold blanks.
  std::ifstream file("/proc/self/stat");
  const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string field;
  for (int skipped = 0; skipped < 19; ++skipped) fields >> field;
  double ticks = 0;
  fields >> ticks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec + now.tv_nsec * 1e-9 - ticks / double(sysconf(_SC_CLK_TCK));
}

void CopyToClipboard(const std::string& text) {
  Journal::Record("clipboard", text);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
