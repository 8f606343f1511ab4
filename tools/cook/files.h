// Whole files as strings, and the digests that name them.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace cook {

std::optional<std::string> TryReadFile(const std::filesystem::path& path);
std::string ReadFile(const std::filesystem::path& path);
// Nobody ever sees a half-written file, and of several writers one wins whole. Makes the folders on the way.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

inline constexpr size_t kDigestLength = 32;
// Hexadecimal digits that stand for the parts and for where each ends.
std::string Digest(std::initializer_list<std::string_view> parts);

}  // namespace cook
