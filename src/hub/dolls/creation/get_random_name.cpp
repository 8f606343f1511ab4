/*
 * Splits the names text at whitespace on the first call, keeps the list from then on, and picks
 * one at random per call.
 */
#include "hub/dolls/creation/get_random_name.h"

#include <iterator>
#include <sstream>

#include "engine/prelude.h"

namespace {

std::vector<std::string> ReadNames() {
  std::istringstream text(Catalog::Resolve("text", "/characters/names").Describe().Text());
  return {std::istream_iterator<std::string>(text), {}};
}

}  // namespace

std::string GetRandomName::GetName() {
  static const std::vector<std::string> _names = ReadNames();
  return Random::Pick(_names);
}
