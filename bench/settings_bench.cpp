/*
 * Times changing and flushing one number while twenty texts of 1 MiB each lie in the same settings
 * folder.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/platform/platform.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

// Budget: 1 ms.
void FlushOneKeyOf20Megabytes(benchmark::State& state) {
  const std::filesystem::path folder = Platform::DataFolder() / "flush";
  Settings::Open(folder);
  for (int i = 0; i < 20; ++i) Settings::SetText(fmt::format("picture {}", i), std::string(1 << 20, 'x'));
  Settings::Open(folder);
  // Counting goes on from the stored number, so that each flush has a changed value to write, even
  // in a folder kept from before.
  int diamonds = Settings::GetInt("diamonds");
  for (auto _ : state) {
    Settings::SetInt("diamonds", ++diamonds);
    Settings::Flush();
  }
  Settings::Close();
}
BENCHMARK(FlushOneKeyOf20Megabytes)->Unit(benchmark::kMillisecond)->Iterations(5000);

}  // namespace
}  // namespace engine
