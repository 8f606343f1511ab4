// Downloaded bundles, kept in the cache folder by file name and version. One gets there only when it is whole and has
// been opened once, and it is checked again whenever it is opened.
#pragma once

#include "engine/content/content_pack.h"
#include "framework/core/qel_debug.h"

namespace QEL::AssetBundles {

using Bundle = Asset<ContentPack>;

// A bundle's version: a plain number, or the first 128 bits of the SHA-256 of its bytes.
struct BundleHash {
  static BundleHash OfVersion(uint32_t version) { return {{0, 0, 0, version}}; }
  static BundleHash OfBytes(std::string_view bytes);
  static BundleHash Parse(std::string_view hex);  // all zero for anything but 32 digits

  bool IsDigest() const { return *this != OfVersion(words[3]); }
  std::string ToText() const;
  bool operator==(const BundleHash&) const = default;

  std::array<uint32_t, 4> words{};
};

struct BundleCache {
  // None, with a warning, when the bytes are no bundle or not the one that the hash means.
  static Bundle Open(std::string_view url, std::string_view bytes, BundleHash hash = {});

  static bool Holds(std::string_view url, BundleHash hash);
  // One that is damaged is dropped.
  static Bundle Load(std::string_view url, BundleHash hash);
  static void Store(std::string_view url, BundleHash hash, std::string_view bytes);
  static void ClearOtherCachedVersions(std::string_view url, BundleHash kept);
  static void Clear(std::string_view url);
};

inline void Note(std::string_view message) { QELDebugExtensions::Log(QELDebug::AssetBundles, message); }
inline void Complain(std::string_view message) { QELDebugExtensions::Error(QELDebug::AssetBundles, message); }

}  // namespace QEL::AssetBundles
