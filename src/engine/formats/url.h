// Texts that become part of a web address.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// All but letters, digits, "-._~" and the exceptions becomes %XX, so that the text cannot change what the address
// means.
std::string PercentEncoded(std::string_view text, std::string_view except = "");
// What follows the last slash, without a query or fragment.
std::string_view FileNameInUrl(std::string_view url);

}  // namespace engine
