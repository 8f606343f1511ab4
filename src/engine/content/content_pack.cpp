/*
 * Writes entries and the files they name into one zip with a JSON index, and reads such a zip back
 * into entries of its own. The files are unpacked into a folder that the entries point to, so
 * loading from them works as it does for cooked content. Catalog::ReleaseUnused does not reach
 * these entries.
 */
#include "engine/content/content_pack.h"

#include "engine/formats/digest.h"
#include "engine/formats/files.h"
#include "engine/formats/zip.h"

namespace engine {
namespace {

constexpr const char* kIndexFile = "index.json";

// None for a text, which is its own description.
std::optional<std::string> FileOf(const std::string& kind, const Data& description) {
  if (kind == "sound" || kind == "film") return description.Require("file").Text();
  if (kind == "picture") return description.Require("page").Text();
  if (kind == "text") return std::nullopt;
  // Both writing and reading come through here, so this list settles which kinds a pack can hold.
  throw DataError({}, fmt::format("a pack cannot hold a {}", kind));
}

// The pointer is good only until the list grows.
const ZipEntry* FindFile(const std::vector<ZipEntry>& files, const std::string& name) {
  const auto found = std::ranges::find(files, name, &ZipEntry::name);
  return found == files.end() ? nullptr : &*found;
}

const ZipEntry& RequireFile(const std::vector<ZipEntry>& files, const std::string& name) {
  if (const ZipEntry* file = FindFile(files, name)) return *file;
  throw DataError({}, fmt::format("the pack has no file {}", name));
}

}  // namespace

std::string ContentPack::Write(std::span<const ContentEntry* const> entries) {
  std::vector<ZipEntry> files;
  Data::List index;
  for (const ContentEntry* entry : entries) {
    // Entries of one kind from different folders can end up with the same short name. Find then
    // gives the first.
    index.push_back(
        Data::Map{{"kind", entry->Kind()}, {"name", entry->ShortName()}, {"description", entry->Describe()}});
    const std::optional<std::string> file = FileOf(entry->Kind(), entry->Describe());
    // Several pictures can name the same page, which is packed once.
    if (file && !FindFile(files, *file)) files.push_back({*file, ReadFile(entry->FilePath(*file)).value()});
  }
  files.push_back({kIndexFile, Data(std::move(index)).ToJson()});
  return WriteZip(files);
}

ContentPack::ContentPack(std::string name, std::string_view bytes, const std::filesystem::path& folder)
    : _name(std::move(name)) {
  const std::vector<ZipEntry> files = ReadZip(bytes);
  // Named after the pack's contents: the same pack finds its files already there, and a changed
  // one gets another folder.
  const std::filesystem::path own_folder = folder / Sha256(bytes);
  const Data index = Data::FromJson(RequireFile(files, kIndexFile).bytes);
  for (const Data& row : index.Items()) {
    const std::string& kind = row.Require("kind").Text();
    const Data& description = row.Require("description");
    if (const std::optional<std::string> file = FileOf(kind, description)) {
      const ZipEntry& packed = RequireFile(files, *file);
      if (!std::filesystem::exists(own_folder / packed.name)) WriteFile(own_folder / packed.name, packed.bytes);
    }
    // The index holds descriptions as JSON, but Describe decodes the binary form.
    _entries.emplace_back(kind, row.Require("name").Text(), description.ToBinary(), own_folder);
  }
}

const ContentEntry* ContentPack::Find(std::string_view kind, std::string_view name) const {
  for (const ContentEntry& entry : _entries) {
    if (entry.Kind() == kind && entry.Name() == name) return &entry;
  }
  return nullptr;
}

}  // namespace engine
