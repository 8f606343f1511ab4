// Where things lie on this system. Game code asks Platform for its folders instead, which options may have moved.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The folder of the running program; the cooked content lies in it.
std::filesystem::path ProgramFolder();
// The user's folders for an application of that name, by the XDG rules.
std::filesystem::path UserDataFolder(std::string_view application);
std::filesystem::path UserCacheFolder(std::string_view application);

// Removes the temporary folders below `under` that processes no longer running left behind, as a killed one does.
// The first temporary folder of a run does this for the system's temporary folder.
void RemoveOrphanedTemporaryFolders(const std::filesystem::path& under);

// A new empty folder, removed with all that is in it when this is destroyed.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace engine
