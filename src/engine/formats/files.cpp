/*
 * Moves whole files between disk and strings, reporting a failed read as an empty optional and a
 * failed write as an exception. A write goes to a draft beside the target, which is renamed over
 * it only once complete. The path check works on the text alone and does not look at the disk.
 */
#include "engine/formats/files.h"

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const fs::path draft = file.string() + ".new";
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so a full disk shows in the stream's state before the
  // rename.
  stream.close();
  std::error_code error;
  if (stream) {
    fs::rename(draft, file, error);
  } else {
    error.assign(errno ? errno : EIO, std::generic_category());
  }
  if (!error) return;
  std::error_code ignored;
  fs::remove(draft, ignored);
  throw fs::filesystem_error("cannot write", file, error);
}

bool IsSafeRelativePath(std::string_view path) {
  const auto is_forbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
  if (path.empty() || path.starts_with('/') || std::ranges::any_of(path, is_forbidden)) return false;
  // Compares whole steps, so "a/../b" is refused while "a/..b" passes.
  return std::ranges::none_of(fs::path(path), [](const fs::path& step) { return step == ".." || step == "."; });
}

}  // namespace engine
