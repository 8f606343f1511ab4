// Loads the texts of one language: from the game's content, or from an https address and then from a cache that lasts
// as long as the application's version.
#pragma once

#include "framework/scenes/loadable.h"
#include "media/localization/localization_text.h"

namespace QEL {

class LoadableLangText : public LoadableObject {
 public:
  static constexpr std::string_view cacheFolder = "CachedText";
  using LoadResult = Callback<std::optional<LocalizationText>, Language>;  // no table when it failed

  LoadableLangText(const PathInfo& path, QEL::TextFormat format, LoadResult onDone, Language targetLang);

  float progress() const override { return Wrap(float(Clock::Now()), 1); }
  static std::filesystem::path GetCachePath(std::string_view url);

 private:
  Routine GetInstruction() override;
  Routine Download();
  std::optional<LocalizationText> LoadFromResources() const;
  std::optional<LocalizationText> LoadFromCache() const;
  std::optional<LocalizationText> Parse(std::string_view content) const;

  QEL::TextFormat format;
  Language targetLang;
  LoadResult onDone;
};

}  // namespace QEL
