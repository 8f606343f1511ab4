/*
 * Makes and checks identifiers against kEmptyGuid as the pattern: dashes keep their places and
 * every other place takes one of kHexDigits, so IsGuid refuses upper-case letters and any other
 * length.
 */
#include "toolkit/patterns/guid.h"

#include <algorithm>

#include "engine/core/random.h"

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string NewGuid() {
  std::string guid(kEmptyGuid);
  for (char& place : guid) {
    if (place != '-') place = engine::Random::Pick(kHexDigits);
  }
  return guid;
}

bool IsGuid(std::string_view text) {
  return std::ranges::equal(text, kEmptyGuid, [](char given, char pattern) {
    return pattern == '-' ? given == '-' : kHexDigits.find(given) != std::string_view::npos;
  });
}
