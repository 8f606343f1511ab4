// Reads zip archives that came from outside, trusting neither the names nor the sizes that they state.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ZipEntry {
  std::string name;  // a safe relative path
  std::string bytes;
};

inline constexpr size_t kLargestUnpackedZip = 256 << 20;

// The files of an archive, in its order. Throws DataError when it is damaged, unpacks to more than `size_limit` bytes,
// or has a name that would lead out of a folder. A link is read as a plain file that holds its target's name.
std::vector<ZipEntry> ReadZip(std::string_view archive, size_t size_limit = kLargestUnpackedZip);
// An archive of these files, whose bytes depend on nothing else.
std::string WriteZip(const std::vector<ZipEntry>& entries);
// Writes those files below `folder`; nothing is written of an archive that ReadZip refuses.
void UnpackZip(std::string_view archive, const std::filesystem::path& folder, size_t size_limit = kLargestUnpackedZip);

}  // namespace engine
