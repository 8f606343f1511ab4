// A pack is a zip of cooked content that arrives from outside: sounds, pictures, films and texts, and never a scene or
// anything else that makes objects. Its entries are found by their short names, and stay out of the catalog.
#pragma once

#include "engine/content/catalog.h"

namespace engine {

class ContentPack {
 public:
  // The bytes of a pack with these entries and their files. The same entries give the same bytes.
  static std::string Write(std::span<const ContentEntry* const> entries);
  // Unpacks into a folder of its own below `folder`, where the files stay for whatever was loaded from them.
  // Throws when it is damaged, too large, holds another kind of content, or names a file that is not in it.
  ContentPack(std::string name, std::string_view bytes, const std::filesystem::path& folder);

  const std::string& Name() const { return _name; }
  const ContentEntry* Find(std::string_view kind, std::string_view name) const;

  template <Loadable T>
  Asset<T> Load(std::string_view name) const {
    const ContentEntry* entry = Find(T::kContentKind, name);
    return entry ? Catalog::Load<T>(*entry) : nullptr;
  }
  template <Loadable T>
  std::vector<Asset<T>> LoadAll() const {
    std::vector<Asset<T>> assets;
    for (const ContentEntry& entry : _entries) {
      if (entry.Kind() == T::kContentKind) assets.push_back(Catalog::Load<T>(entry));
    }
    return assets;
  }

 private:
  std::string _name;
  std::vector<ContentEntry> _entries;
};

}  // namespace engine
