/*
 * Mounts the content folder next to the program when there is one, then runs the tests.
 */
#include "engine/content/catalog.h"
#include "engine/platform/folders.h"
#include "support/runner.h"
#include "support/support.h"

int main(int argc, char** argv) {
  if (const auto content = ProgramFolder() / "content"; exists(content)) Catalog::Mount(content);
  return RunTestsApart(argc, argv, PrepareTest);
}
