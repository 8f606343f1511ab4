/*
 * Reads pictures from disk and keeps icons as PNG files, at a path found from their alias. Loading
 * a sprite goes through TryLoad, which leaves the asset empty when the file gives no bytes.
 */
#include "framework/utilities/texture_2d_utils.h"

#include "engine/formats/files.h"
#include "framework/core/catched_exception.h"
#include "framework/settings/const_settings.h"

namespace QEL {

Asset<Texture> Texture2DUtils::TryLoad(const std::filesystem::path& path) {
  Asset<Texture> texture;
  Attempt("Read texture", [&] {
    if (const std::optional<std::string> bytes = ReadFile(path)) texture = Create(*bytes);
  });
  return texture;
}

Asset<Picture> Texture2DUtils::TryLoadSprite(const std::filesystem::path& path) {
  // A file that is not there is an ordinary miss, so it returns before the error log and the
  // deletion. The error code keeps the check from throwing.
  if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return nullptr;
  if (Asset<Texture> texture = TryLoad(path)) return Picture::Of(std::move(texture));
  Log::Error("Can't read content at {}", path.string());
  Attempt("Delete corrupted cache", [&] { std::filesystem::remove(path); });
  return nullptr;
}

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, const Texture& icon) {
  const std::filesystem::path path = ConstSettings::GetStorageIconPath(alias);
  // Without a path the icon is not even encoded.
  if (!path.empty()) Attempt("Save Icon.", [&] { WriteFile(path, EncodeToPNG(icon)); });
}

Asset<Picture> Texture2DUtils::TryLoadIconFor(std::string_view alias) {
  return TryLoadSprite(ConstSettings::GetStorageIconPath(alias));
}

}  // namespace QEL
