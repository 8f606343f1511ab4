// The catalog knows every piece of cooked content by kind and name, and shares what is loaded from it.
//
// A name is the source's folder below content/ plus the name given there ("hub/lounger"); one given with a leading
// slash stands as it is ("/FadeScreen" is "FadeScreen"). Content refers to content as code refers to variables:
// "lounger" is sought in the folder of the referring file, then in each folder above it (and in the art/ of each).
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

namespace engine {

// Shared, reference-counted content. Empty when it was not found.
template <class T>
using Asset = std::shared_ptr<T>;

class ContentEntry {
 public:
  ContentEntry(std::string kind, std::string name, std::string encoded, std::filesystem::path folder = {});
  // Of the many entries of one folder, which they share.
  ContentEntry(std::string kind, std::string name, std::string encoded,
               std::shared_ptr<const std::filesystem::path> folder);
  ContentEntry(std::string kind, std::string name, const Data& description);

  const std::string& Kind() const { return _kind; }
  const std::string& Name() const { return _name; }
  std::string_view ShortName() const;  // after the last slash
  // What the cooker wrote about it: a scene's nodes, a picture's place in its atlas. Decoded on each call.
  Data Describe() const { return Data::FromBinary(_encoded); }
  // Where a cooked file that the description names lies.
  std::filesystem::path FilePath(std::string_view file) const { return *_folder / file; }

 private:
  friend class Catalog;

  std::string _kind, _name, _encoded;
  std::shared_ptr<const std::filesystem::path> _folder;
  mutable std::shared_ptr<void> _loaded;
};

// A type is loadable content when it has
//   static constexpr std::string_view kContentKind = "picture";
//   static Asset<T> Load(const ContentEntry&);  // throws DataError
// Subclasses of a polymorphic content type can be asked for too.
template <class T>
concept Loadable = requires { T::kContentKind; };

class Catalog {
 public:
  // Adds the entries of a folder that the cooker wrote. A later entry replaces an earlier one of its kind and name.
  static void Mount(const std::filesystem::path& cooked_folder);
  static void Add(ContentEntry entry);
  // Writes the index that Mount reads.
  static void WriteIndex(const std::filesystem::path& cooked_folder, std::span<const ContentEntry> entries);
  // The full name of what `source_file` (relative to content/) calls `given_name`.
  static std::string FullName(std::string_view source_file, std::string_view given_name);

  // Entries live for the whole run.
  static const ContentEntry* Find(std::string_view kind, std::string_view name);
  // All entries in and below a folder, by name; "" gives all of the kind.
  static std::vector<const ContentEntry*> List(std::string_view kind, std::string_view folder = "");
  // The entry that an authored name means, seen from the file it stands in. Resolve throws when there is none.
  static const ContentEntry* TryResolve(std::string_view kind, std::string_view name, Origin from);
  static const ContentEntry& Resolve(std::string_view kind, const Data& name);

  template <Loadable T>
  static Asset<T> Load(const ContentEntry& entry) {
    using Base = typename decltype(T::Load(entry))::element_type;
    if (!entry._loaded) entry._loaded = T::Load(entry);
    auto asset = std::static_pointer_cast<Base>(entry._loaded);
    if constexpr (std::is_same_v<Base, T>) {
      return asset;
    } else {
      return std::dynamic_pointer_cast<T>(asset);
    }
  }

  // By full name; a missing one gives none, quietly.
  template <Loadable T>
  static Asset<T> Load(std::string_view name) {
    const ContentEntry* entry = Find(T::kContentKind, name);
    return entry ? Load<T>(*entry) : nullptr;
  }

  template <Loadable T>
  static std::vector<Asset<T>> LoadFolder(std::string_view folder) {
    std::vector<Asset<T>> assets;
    for (const ContentEntry* entry : List(T::kContentKind, folder)) {
      if (Asset<T> asset = Load<T>(*entry)) assets.push_back(std::move(asset));
    }
    return assets;
  }

  // The name it was loaded under; empty for something made at run time. Slow: for inspection.
  static std::string NameOf(const std::shared_ptr<const void>& asset);

  // Forgets every loaded asset that nothing else holds. Always safe: it is loaded again when asked for.
  static void ReleaseUnused();
};

}  // namespace engine
