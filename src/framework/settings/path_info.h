// Where a kind of downloadable content lives: a root, and what follows the platform, version and language.
// The prefix "main" stands for the content server of the project settings; any other is a root of its own.
#pragma once

#include "engine/platform/platform.h"
#include "framework/framework.h"
#include "model/language.h"

namespace QEL {

struct PathInfo {
  static constexpr std::string_view postfix_bundles = "Bundles", osx_standalone_unified = "StandaloneOSX",
                                    windows_standalone_unified = "StandaloneWindows", android_unified = "Android",
                                    ios_unified = "iOS", separator = "/", main_project_folder = "main";
  static constexpr uint32_t without_version_folder = 4294967295;

  PathInfo() = default;
  PathInfo(std::string prefix, std::string postfix) : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
  // A template, so that a literal second text is never taken for the flag.
  PathInfo(std::string postfix, std::same_as<bool> auto unique) : postfix(std::move(postfix)) { SetUnique(unique); }

  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

  // Empty for a language that is stored locally.
  std::string GetRoot(Language lang = Language::None, bool allow_local_lang = true) const;
  bool IsHttps(Language lang = Language::None, bool allow_local_lang = true) const;
  bool IsLocal(Language lang = Language::None, bool allow_local_lang = true) const {
    return !IsHttps(lang, allow_local_lang);
  }

  // An address or, without a root, a file below the local one.
  std::string Path(Language lang = Language::None) const;
  std::string Path(Language lang, std::string_view local_root, std::string_view platform, std::string_view version,
                   bool allow_local_lang = true) const;
  // A name in the content catalog.
  std::string PathResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;
  std::string GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;

  static std::filesystem::path LocalRoot();  // of the files that come with the game
  static std::string GetPlatformFolderName(PlatformKind platform = Platform::Kind());

  std::string ToString() const { return GetRoot() + postfix; }
  bool operator==(const PathInfo&) const = default;

  std::string prefix, postfix;

  RECORD(prefix, postfix);
};

}  // namespace QEL
