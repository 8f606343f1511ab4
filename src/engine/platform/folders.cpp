#include "engine/platform/folders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A relative path in these variables is to be ignored.
std::optional<fs::path> FolderInVariable(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? std::optional(value) : std::nullopt;
}

fs::path Home() {
  const passwd* user = getpwuid(getuid());
  return FolderInVariable("HOME").value_or(user ? user->pw_dir : ".");
}

}  // namespace

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path UserDataFolder(std::string_view application) {
  return FolderInVariable("XDG_DATA_HOME").value_or(Home() / ".local/share") / application;
}

fs::path UserCacheFolder(std::string_view application) {
  return FolderInVariable("XDG_CACHE_HOME").value_or(Home() / ".cache") / application;
}

TemporaryFolder::TemporaryFolder() {
  std::string path = fs::temp_directory_path() / "clubtown-XXXXXX";
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  _path = path;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace engine
