#include "engine/platform/folders.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include <pwd.h>
#include <signal.h>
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

// A folder is named for the process that made it, so that one that a killed process left behind can be told apart
// from those of programs still running.
constexpr std::string_view kTemporaryPrefix = "clubtown-";

void RemoveOrphanedTemporaryFolders(const fs::path& under) {
  std::error_code failed;
  for (const fs::directory_entry& entry : fs::directory_iterator(under, failed)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kTemporaryPrefix)) continue;
    const std::string_view rest = std::string_view(name).substr(kTemporaryPrefix.size());
    pid_t owner = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), owner);
    if (error != std::errc() || end == rest.data() || *end != '-' || owner <= 0) continue;  // not one of ours
    if (kill(owner, 0) == 0 || errno != ESRCH) continue;                                    // alive, or somebody else's
    std::error_code ignored;
    fs::remove_all(entry.path(), ignored);
  }
}

TemporaryFolder::TemporaryFolder() {
  static std::once_flag swept;
  std::call_once(swept, [] { RemoveOrphanedTemporaryFolders(fs::temp_directory_path()); });
  std::string path = fs::temp_directory_path() / (std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-XXXXXX");
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  _path = path;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace engine
