/*
 * Gets the text table of one language and hands it to onDone with that language, or hands over
 * nothing when it failed. An identifier that isn't a valid URL is read from the game's content;
 * otherwise the cache is tried first, then the network. All three ways end in Parse, so a
 * malformed file counts as a missing one.
 */
#include "media/localization/loadable_lang_text.h"

#include "engine/content/texts.h"
#include "engine/formats/files.h"
#include "engine/platform/application.h"
#include "engine/platform/web_request.h"
#include "framework/core/qel_debug.h"
#include "media/localization/localization_manager.h"

namespace QEL {
namespace {

constexpr int64_t kLargestText = 4 << 20;

// The CSV format has no extension and so is refused here, though LocalizationText can parse it.
bool IsSupported(TextFormat format) { return !LocalizationManager::FileExtension(format).empty(); }

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang)), format(format), targetLang(targetLang), onDone(std::move(onDone)) {
  if (IsSupported(format)) return;
  QELDebugExtensions::Error(QELDebug::Localization,
                            fmt::format("LoadableLangText are not supported text format {}", format));
}

std::filesystem::path LoadableLangText::GetCachePath(std::string_view url) {
  // For an address ending in /en and version 1.2 the name is en1.2.t, so a new version of the
  // application misses the old file and downloads again.
  return Platform::CacheFolder() / cacheFolder /
         fmt::format("{}{}.t", url.substr(url.rfind('/') + 1), Application::Version());
}

Routine LoadableLangText::GetInstruction() {
  if (!IsSupported(format)) co_return;
  if (!IsValidURL()) {
    onDone(LoadFromResources(), targetLang);
  } else if (const std::optional<LocalizationText> cached = LoadFromCache()) {
    onDone(cached, targetLang);
  } else {
    co_await Download();
  }
}

Routine LoadableLangText::Download() {
  const WebRequest request(
      identifier() + std::string(LocalizationManager::FileExtension(format)),
      {.size_limit = kLargestText, .stall_seconds = float(QELSettings::settings().asset_bundle_request_timeout)});
  while (!request.IsDone()) co_await NextFrame();
  const std::optional<LocalizationText> result = Parse(request.Body());
  onDone(result, targetLang);
  // The listener has been told of the failure; a body that doesn't parse must not be cached.
  if (!result) co_return;
  co_await NextFrame();
  Attempt("LoadableLangText: Write cache error:", [&] { WriteFile(GetCachePath(identifier()), request.Body()); });
}

std::optional<LocalizationText> LoadableLangText::LoadFromResources() const {
  const std::optional<std::string> content = LoadText(identifier());
  if (!content) {
    QELDebugExtensions::Error(
        QELDebug::Localization,
        fmt::format("LoadableLangText: could not read resources {}\nThere is no such text.", identifier()));
  }
  // A missing text becomes empty content, which Parse turns into the same failure as a malformed
  // one.
  return Parse(content.value_or(""));
}

std::optional<LocalizationText> LoadableLangText::LoadFromCache() const {
  const std::filesystem::path file = GetCachePath(identifier());
  const std::optional<std::string> content = ReadFile(file);
  if (!content) {
    std::error_code absent;
    // Before the first download there is no file, which is no error; only one that exists but
    // can't be read is.
    if (std::filesystem::exists(file, absent)) {
      QELDebugExtensions::Error(QELDebug::Localization,
                                fmt::format("LoadableLangText: Read cache error:\n{} cannot be read.", file.string()));
    }
    return std::nullopt;
  }
  std::optional<LocalizationText> result = Parse(*content);
  // Returning nothing sends GetInstruction on to Download, which writes a new file.
  if (!result) Attempt("LoadableLangText: Delete cache error:", [&] { std::filesystem::remove(file); });
  return result;
}

std::optional<LocalizationText> LoadableLangText::Parse(std::string_view content) const {
  return content.empty() ? std::nullopt : LocalizationText::TryParse(content, format, NameOf(targetLang));
}

}  // namespace QEL
