// Digests of bytes, as lower-case hexadecimal text.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string Sha256(std::string_view bytes);
// Only for names and identifiers: it proves nothing about where the bytes came from.
std::string Md5(std::string_view bytes);

}  // namespace engine
