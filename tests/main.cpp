#include "engine/content/catalog.h"
#include "engine/platform/folders.h"
#include "support/runner.h"
#include "support/support.h"

// The software rasteriser's own threads keep a buffer of a layered texture to the end of the process, out of our reach.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

int main(int argc, char** argv) {
  if (const auto content = ProgramFolder() / "content"; exists(content)) Catalog::Mount(content);
  return RunTestsApart(argc, argv, PrepareTest);
}
