/*
 * Turns bytes into bundles and keeps them on disk, one folder for each file name in a URL and in
 * it one file for each hash. Store writes bytes as given, so its caller opens them first; Load
 * reads them back through the same Open. Two URLs that end in the same file name share a folder.
 */
#include "media/bundles/bundle_cache.h"

#include <charconv>

#include "engine/formats/digest.h"
#include "engine/formats/files.h"
#include "engine/formats/url.h"
#include "engine/platform/platform.h"
#include "framework/core/catched_exception.h"

namespace QEL::AssetBundles {
namespace {

namespace fs = std::filesystem;

constexpr size_t kDigitsPerWord = 8, kDigits = 4 * kDigitsPerWord;

// With its points encoded, no name can lead elsewhere.
fs::path FolderOf(std::string_view url) {
  return Platform::CacheFolder() / "Bundles" / ("_" + Replaced(PercentEncoded(FileNameInUrl(url)), ".", "%2E"));
}

fs::path FileOf(std::string_view url, BundleHash hash) { return FolderOf(url) / hash.ToText(); }

// What is unpacked stays for the whole run, so that a sound outlives the bundle that it came from.
const fs::path& UnpackedFolder() {
  static const fs::path kFolder = [] {
    const fs::path folder = Platform::CacheFolder() / "UnpackedBundles";
    std::error_code ignored;
    // Emptied on the first use in a run; with the error code, a folder that cannot be removed
    // throws nothing here.
    fs::remove_all(folder, ignored);
    return folder;
  }();
  return kFolder;
}

}  // namespace

BundleHash BundleHash::OfBytes(std::string_view bytes) { return Parse(Sha256(bytes).substr(0, kDigits)); }

BundleHash BundleHash::Parse(std::string_view hex) {
  BundleHash hash;
  if (hex.size() != kDigits || hex.find_first_not_of("0123456789abcdef") != hex.npos) return hash;
  for (uint32_t& word : hash.words) {
    // Eight digits fill one word, the first eight going to words[0]; "0000000a" gives 10.
    std::from_chars(hex.data(), hex.data() + kDigitsPerWord, word, 16);
    hex.remove_prefix(kDigitsPerWord);
  }
  return hash;
}

std::string BundleHash::ToText() const {
  // Padded to eight digits a word, so that Parse reads the same hash back: version 7 becomes 31
  // zeros and a 7.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

Bundle BundleCache::Open(std::string_view url, std::string_view bytes, BundleHash hash) {
  try {
    // A plain version number says nothing about the bytes, so only a digest is compared.
    if (hash.IsDigest() && BundleHash::OfBytes(bytes) != hash) throw std::runtime_error("its hash is another");
    return std::make_shared<ContentPack>(std::string(FileNameInUrl(url)), bytes, UnpackedFolder());
  } catch (const std::runtime_error& failure) {
    QELDebugExtensions::Warning(QELDebug::AssetBundles, fmt::format("Refused {}: {}", url, failure.what()));
    return nullptr;
  }
}

bool BundleCache::Holds(std::string_view url, BundleHash hash) { return fs::exists(FileOf(url, hash)); }

Bundle BundleCache::Load(std::string_view url, BundleHash hash) {
  const std::optional<std::string> bytes = ReadFile(FileOf(url, hash));
  const Bundle bundle = bytes ? Open(url, *bytes, hash) : nullptr;
  // This drops the whole folder, with the other versions of that file name too.
  if (bytes && !bundle) Clear(url);
  return bundle;
}

void BundleCache::Store(std::string_view url, BundleHash hash, std::string_view bytes) {
  Attempt("Bundle cache", [&] { WriteFile(FileOf(url, hash), bytes); });
}

void BundleCache::ClearOtherCachedVersions(std::string_view url, BundleHash kept) {
  Attempt("Bundle cache", [&] {
    // Iterating over a folder that does not exist would throw.
    if (!fs::is_directory(FolderOf(url))) return;
    for (const fs::directory_entry& version : fs::directory_iterator(FolderOf(url))) {
      if (version.path() != FileOf(url, kept)) fs::remove_all(version);
    }
  });
}

void BundleCache::Clear(std::string_view url) {
  Attempt("Bundle cache", [&] { fs::remove_all(FolderOf(url)); });
}

}  // namespace QEL::AssetBundles
