/*
 * Builds the paths and catalog names of downloadable content from a root, folders, the language
 * and the postfix. An empty root means local files, and GetRoot gives one to the languages in
 * localized_local_storage unless the caller disallows it.
 */
#include "framework/settings/path_info.h"

#include "engine/platform/folders.h"
#include "framework/settings/qel_settings.h"

namespace QEL {
namespace {

bool IsStoredLocally(Language lang) {
  return std::ranges::count(QELSettings::settings().localized_local_storage, lang) > 0;
}

// An empty name adds no slash, so a missing version folder leaves no double slash in the path.
std::string AsFolder(std::string_view name) { return name.empty() ? "" : std::string(name) + '/'; }

std::string NameInPaths(Language lang) { return lang == Language::None ? "" : Lowered(NameOf(lang)); }

}  // namespace

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
  if (allow_local_lang && IsStoredLocally(lang)) return "";
  return IsUnique() ? prefix : QELSettings::settings().global_bundle_storage_path;
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
  return GetRoot(lang, allow_local_lang).starts_with("https://");
}

std::filesystem::path PathInfo::LocalRoot() { return ProgramFolder() / "content"; }

std::string PathInfo::Path(Language lang) const {
  return Path(lang, LocalRoot().string(), GetPlatformFolderName(),
              QELSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language lang, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool allow_local_lang) const {
  const std::string root = GetRoot(lang, allow_local_lang);
  // A root is joined as it stands, so it must bring its own final slash. Root "cdn/", platform
  // "iOSBundles", version "3" and English give cdn/iOSBundles/3/english and the postfix; local
  // paths have no version folder.
  const std::string folder =
      root.empty() ? AsFolder(local_root) + AsFolder(platform) : root + AsFolder(platform) + AsFolder(version);
  return folder + NameInPaths(lang) + postfix;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
  return GetRootForResource(lang, allow_local_lang, force_local) + NameInPaths(lang) + postfix;
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
  const std::string root = GetRoot(lang, /*allow_local_lang=*/false);
  if (!force_local && !(allow_local_lang && IsStoredLocally(lang))) return root;
  const size_t last_slash = root.rfind('/');
  if (last_slash == root.npos || last_slash == 0) return root;
  // Keeps the root from its last folder on: "a/b/" gives "b/". Without an earlier slash rfind
  // gives npos, and adding 1 wraps to 0, so "b/" stays whole. The check above keeps last_slash - 1
  // from wrapping.
  return root.substr(root.rfind('/', last_slash - 1) + 1);
}

std::string PathInfo::GetPlatformFolderName(PlatformKind platform) {
  const std::string_view name = platform == PlatformKind::Android ? android_unified
                                : platform == PlatformKind::Ios   ? ios_unified
                                                                  : "Desktop";
  return std::string(name).append(postfix_bundles);
}

}  // namespace QEL
