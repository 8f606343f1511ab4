/*
 * Keeps one store of content entries for the whole run and finds them by kind and name. Mount
 * reads the index that WriteIndex wrote and passes each row to Add. Find does the exact lookup,
 * and TryResolve calls it for one folder after another on the way up. Loaded assets hang on the
 * entries themselves, which is where NameOf and ReleaseUnused look for them.
 */
#include "engine/content/catalog.h"

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kIndexFile = "index.bin";

struct Shelves {
  std::deque<ContentEntry> entries;  // replaced ones too: pointers to them stay good
  // The inner keys are views into the names of the entries above. Replacing an entry keeps the old
  // key, a view into the older entry's name, which is one more reason why that entry has to stay.
  std::map<std::string, std::map<std::string_view, const ContentEntry*>, std::less<>> by_kind;
};

// Never destroyed: assets may hold devices that are gone by the time statics are.
Shelves& All() {
  static auto& shelves = *new Shelves;
  return shelves;
}

// With its closing slash; empty at the top.
std::string_view FolderOf(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

}  // namespace

// Even an empty folder is wrapped, so that FilePath always has a path to follow for entries made
// this way.
ContentEntry::ContentEntry(std::string kind, std::string name, std::string encoded, std::filesystem::path folder)
    : ContentEntry(std::move(kind), std::move(name), std::move(encoded),
                   std::make_shared<const std::filesystem::path>(std::move(folder))) {}

ContentEntry::ContentEntry(std::string kind, std::string name, std::string encoded,
                           std::shared_ptr<const std::filesystem::path> folder)
    : _kind(std::move(kind)), _name(std::move(name)), _encoded(std::move(encoded)), _folder(std::move(folder)) {}

ContentEntry::ContentEntry(std::string kind, std::string name, const Data& description)
    : ContentEntry(std::move(kind), std::move(name), description.ToBinary()) {}

// The folder of "hub/lounger" is "hub/", and cutting its four characters leaves "lounger". Without
// a slash, rfind gives npos, adding 1 wraps to 0, and the whole name stays.
std::string_view ContentEntry::ShortName() const { return std::string_view(_name).substr(FolderOf(_name).size()); }

void Catalog::Mount(const std::filesystem::path& cooked_folder) {
  const std::ifstream file(cooked_folder / kIndexFile, std::ios::binary);
  if (!file) throw DataError({}, fmt::format("no cooked content in {}; run scripts/build", cooked_folder.string()));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const Data index = Data::FromBinary(bytes.view());
  const auto folder = std::make_shared<const std::filesystem::path>(cooked_folder);
  for (const Data& row : index.Items()) {
    Add({row["kind"].Text(), row["name"].Text(), row["description"].Text(), folder});
  }
}

void Catalog::WriteIndex(const std::filesystem::path& cooked_folder, std::span<const ContentEntry> entries) {
  Data::List rows;
  for (const ContentEntry& entry : entries) {
    // The description goes in as the bytes it is already encoded in, so Mount can store it without
    // decoding it.
    rows.emplace_back(Data::Map{{"kind", entry._kind}, {"name", entry._name}, {"description", entry._encoded}});
  }
  // Written under another name and then renamed, so that a failed write leaves the index in place
  // as it was.
  const std::filesystem::path draft = cooked_folder / "index.new";
  std::ofstream file(draft, std::ios::binary);
  file << Data(std::move(rows)).ToBinary();
  // Closing writes out what is still buffered, so the check below catches that failing too.
  file.close();
  if (!file) throw DataError({}, fmt::format("cannot write {}", draft.string()));
  std::filesystem::rename(draft, cooked_folder / kIndexFile);
}

void Catalog::Add(ContentEntry entry) {
  // The map's key has to view the name of the stored entry, not of the parameter, which is gone
  // after this call.
  const ContentEntry& kept = All().entries.emplace_back(std::move(entry));
  All().by_kind[kept._kind][kept._name] = &kept;
}

std::string Catalog::FullName(std::string_view source_file, std::string_view given_name) {
  if (given_name.starts_with('/')) return std::string(given_name.substr(1));
  return fmt::format("{}{}", FolderOf(source_file), given_name);
}

const ContentEntry* Catalog::Find(std::string_view kind, std::string_view name) {
  const auto shelf = All().by_kind.find(kind);
  if (shelf == All().by_kind.end()) return nullptr;
  const auto entry = shelf->second.find(name);
  return entry == shelf->second.end() ? nullptr : entry->second;
}

std::vector<const ContentEntry*> Catalog::List(std::string_view kind, std::string_view folder) {
  std::vector<const ContentEntry*> found;
  const auto shelf = All().by_kind.find(kind);
  if (shelf == All().by_kind.end()) return found;
  std::string prefix(folder);
  // With the slash, "hub" finds "hub/lounger" but not "hubcap/wheel".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  // Names are sorted, so those with the prefix stand together and the first without it ends the
  // search.
  for (auto it = shelf->second.lower_bound(prefix); it != shelf->second.end() && it->first.starts_with(prefix); ++it) {
    found.push_back(it->second);
  }
  return found;
}

const ContentEntry* Catalog::TryResolve(std::string_view kind, std::string_view name, Origin from) {
  if (name.starts_with('/')) return Find(kind, name.substr(1));
  // From "a/b/c.yaml" the folders are "a/b/", "a/" and the top. The closing slash is cut so that
  // FolderOf finds the one before it. The top returns below, before its size of 0 could be reduced
  // by 1.
  for (std::string_view folder = FolderOf(from.File());; folder = FolderOf(folder.substr(0, folder.size() - 1))) {
    for (const std::string_view below : {"", "art/"}) {
      if (const ContentEntry* entry = Find(kind, fmt::format("{}{}{}", folder, below, name))) return entry;
    }
    if (folder.empty()) return nullptr;
  }
}

const ContentEntry& Catalog::Resolve(std::string_view kind, const Data& name) {
  // The search begins at the file that the name itself counts as written in, so an origin set
  // during expansion decides which folder comes first.
  const ContentEntry* entry = TryResolve(kind, name.AsText(), name.Where());
  if (!entry) name.Fail(fmt::format("there is no {} '{}' in this folder or above it", kind, name.AsText()));
  return *entry;
}

std::string Catalog::NameOf(const std::shared_ptr<const void>& asset) {
  for (const ContentEntry& entry : All().entries) {
    // Compares owners, not addresses, so a pointer converted to a base or subclass still matches.
    if (!entry._loaded.owner_before(asset) && !asset.owner_before(entry._loaded)) return entry._name;
  }
  return {};
}

void Catalog::ReleaseUnused() {
  // Freeing one asset can leave those that it held unused.
  for (bool freed = true; freed;) {
    freed = false;
    for (const ContentEntry& entry : All().entries) {
      // A count of 1 means that only the entry holds it, and 0 that nothing is loaded. A picture
      // that stands before the asset holding it has 2 in the first pass and 1 in the next.
      if (entry._loaded.use_count() != 1) continue;
      entry._loaded.reset();
      freed = true;
    }
  }
}

}  // namespace engine
