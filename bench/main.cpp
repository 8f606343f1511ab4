// The benchmarks share one process, with the game's content mounted and the game's bounds on memory: each must leave
// the world as it found it.

#include <benchmark/benchmark.h>

#include "engine/content/catalog.h"
#include "engine/platform/application.h"
#include "engine/platform/folders.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

void RunBenchmarks() {
  // What the game frees and takes back frame after frame costs what it costs in the game.
  Application::ChooseMemoryBounds();
  const TemporaryFolder folder;
  Platform::SetFolders(folder.Path(), folder.Path() / "cache");
  Catalog::Mount(ProgramFolder() / "content");
  benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  engine::RunBenchmarks();
  // As in the game, the run-long statics are not destroyed.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}
