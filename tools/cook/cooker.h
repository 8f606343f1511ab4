// Cooks a content folder into the folder that the game mounts: an index, and files named by their digests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cook {

struct Options {
  std::filesystem::path content, out, cache;
  bool fresh = false;  // believe nothing that was cooked before
};

struct Report {
  std::vector<std::string> cooked;  // the sources that were not in the cache
  std::vector<std::string> errors;  // with any, the output stays as it was
};

Report Cook(const Options& options);

}  // namespace cook
