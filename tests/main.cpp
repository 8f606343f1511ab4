#include "engine/content/catalog.h"
#include "support/runner.h"

int main(int argc, char** argv) {
  const auto content = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
  if (std::filesystem::exists(content / "index.bin")) engine::Catalog::Mount(content);
  return RunTestsApart(argc, argv, [](const std::filesystem::path&) {});
}
