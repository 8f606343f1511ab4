/*
 * Keeps bytes in files named by digest. Make() goes from recipe to result in two hops: a `.made`
 * file, named by the recipe's digest, holds the name of the result.
 */
#include "cook/cache.h"

#include "cook/files.h"

namespace cook {

std::optional<std::string> Cache::Find(std::string_view name) const {
  return _trusted ? TryReadFile(PathOf(name)) : std::nullopt;
}

std::string Cache::Read(std::string_view name) const { return ReadFile(PathOf(name)); }

void Cache::Write(std::string_view name, std::string_view bytes) const { WriteFile(PathOf(name), bytes); }

std::string Cache::Keep(std::string_view bytes, std::string_view extension) const {
  const std::string name = Digest({bytes}).append(extension);
  if (!Has(name)) Write(name, bytes);
  return name;
}

std::string Cache::Make(std::string_view recipe, std::string_view extension,
                        const std::function<std::string()>& make) const {
  const std::string pointer = Digest({recipe, extension}) + ".made";
  // The result may be gone though its pointer is still there, so both are looked up.
  if (const std::optional<std::string> known = Find(pointer); known && Has(*known)) return *known;
  const std::string name = Keep(make(), extension);
  // Comes after Keep(), so that no pointer names a result that is not yet written.
  Write(pointer, name);
  return name;
}

void Cache::Deliver(std::string_view name, const std::filesystem::path& folder) const {
  if (std::filesystem::exists(folder / name)) return;
  std::error_code error;
  std::filesystem::create_hard_link(PathOf(name), folder / name, error);
  if (error) WriteFile(folder / name, Read(name));
}

}  // namespace cook
