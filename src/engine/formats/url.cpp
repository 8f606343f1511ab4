/*
 * Works on the bytes of an address or a piece of one, without checking that the whole is
 * well-formed.
 */
#include "engine/formats/url.h"

#include <fmt/format.h>

namespace engine {

std::string PercentEncoded(std::string_view text, std::string_view except) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    const bool stays = kPlain.find(c) != kPlain.npos || except.find(c) != except.npos;
    // The cast keeps bytes above 127 from being formatted as negative numbers: C3 A9 becomes
    // "%C3%A9".
    encoded += stays ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string_view FileNameInUrl(std::string_view url) {
  // Cut first, since a query may hold slashes: "a/b.png?x=/c" gives "b.png".
  url = url.substr(0, url.find_first_of("?#"));
  // Without a slash, npos + 1 wraps to 0 and the whole text stays.
  return url.substr(url.rfind('/') + 1);
}

}  // namespace engine
