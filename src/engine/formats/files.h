// Whole files, read and written in one go.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// None when there is no such file or it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Makes the folders on the way. The file is replaced whole or not at all. Throws std::filesystem::filesystem_error.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// Whether a name from outside, joined to a folder, stays below that folder: no root, "..", backslash or control code.
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine
