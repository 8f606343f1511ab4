// Standard Base64 (RFC 4648, padded, on one line): how pictures are kept among the stored settings.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string EncodeBase64(std::string_view bytes);
// Ignores white space. Throws DataError on anything else that is not Base64.
std::string DecodeBase64(std::string_view text);

}  // namespace engine
