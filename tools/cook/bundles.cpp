/*
 * Packs the sounds and films into bundles and writes the same set once for each platform folder.
 * SortIntoBundles() groups the catalog's entries by file name, and WriteBundles() packs each
 * group, noting its hash for the manifest that is written last.
 */
#include "cook/bundles.h"

#include <map>

#include "cook/step.h"
#include "engine/audio/sound.h"
#include "engine/content/content_pack.h"
#include "engine/core/text.h"
#include "engine/formats/digest.h"
#include "engine/formats/files.h"

namespace cook {
namespace {

using namespace engine;
using Bundles = std::map<std::string, std::vector<const ContentEntry*>>;

constexpr size_t kHashDigits = 32;

Bundles SortIntoBundles() {
  Bundles bundles;
  for (const ContentEntry* line : Catalog::List(Sound::kContentKind, Sound::kLanguagesFolder)) {
    const std::string below = line->Name().substr(Sound::kLanguagesFolder.size());
    // The first folder below the languages folder picks the bundle: a remainder of `English/a/b`
    // goes to `english.locale`.
    bundles[Lowered(below.substr(0, below.find('/'))) + ".locale"].push_back(line);
  }
  auto& common = bundles["nonlanguage.locale"] = Catalog::List(Sound::kContentKind, Sound::kCommonFolder);
  std::ranges::copy(Catalog::List("film"), std::back_inserter(common));
  return bundles;
}

const Command kBundles("bundles", "FOLDER", 1, [](Command::Arguments arguments) {
  for (const char* platform : {"AndroidBundles", "iOSBundles"})
    WriteBundles(std::filesystem::path(arguments[0]) / platform);
});

}  // namespace

void WriteBundles(const std::filesystem::path& platform_folder) {
  Data hashes;
  for (const auto& [name, entries] : SortIntoBundles()) {
    const std::string bytes = ContentPack::Write(entries);
    engine::WriteFile(platform_folder / name, bytes);
    hashes.Set(name, Sha256(bytes).substr(0, kHashDigits));
  }
  // The manifest's text is a JSON object from bundle name to hash. The folder's path must not end
  // in a slash, or filename() is empty.
  const ContentEntry manifest("text", "AssetBundleManifest", Data(hashes.ToJson()));
  engine::WriteFile(platform_folder / platform_folder.filename(), ContentPack::Write(std::array{&manifest}));
}

}  // namespace cook
