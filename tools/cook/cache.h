// The cache keeps everything that was ever cooked under a digest of what it was made from. Files in it are only ever
// replaced whole, so any number of cookers and checkouts can share one, and it can be deleted between runs.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cook {

class Cache {
 public:
  // A distrusted cache is written but never believed.
  Cache(std::filesystem::path folder, bool trusted) : _folder(std::move(folder)), _trusted(trusted) {}

  bool Has(std::string_view name) const { return _trusted && std::filesystem::exists(PathOf(name)); }
  std::optional<std::string> Find(std::string_view name) const;
  std::string Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;

  // Keeps the bytes under their own digest, and returns that name.
  std::string Keep(std::string_view bytes, std::string_view extension) const;
  // The name of what `make` returns. It is called only if `recipe`, which states all that it depends on, is new.
  std::string Make(std::string_view recipe, std::string_view extension, const std::function<std::string()>& make) const;

  // Makes the file appear in `folder`: as a hard link where the file system allows, else as a copy.
  void Deliver(std::string_view name, const std::filesystem::path& folder) const;

 private:
  std::filesystem::path PathOf(std::string_view name) const { return _folder / name.substr(0, 2) / name; }

  std::filesystem::path _folder;
  bool _trusted;
};

}  // namespace cook
