// Textures to and from PNG and JPEG files. What cannot be loaded gives none.
#pragma once

#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "framework/framework.h"

namespace QEL {

struct Texture2DUtils {
  static Asset<Texture> Create(std::string_view data) { return Texture::Decode(data); }
  static std::string EncodeToPNG(const Texture& texture) { return texture.ToPng(); }
  static std::string EncodeToJPG(const Texture& texture) { return texture.ToJpeg(); }

  static Asset<Texture> TryLoad(const std::filesystem::path& path);
  // A file that is no picture is deleted.
  static Asset<Picture> TryLoadSprite(const std::filesystem::path& path);

  // The icons of other applications.
  static void CacheLikeIconFor(std::string_view alias, const Texture& icon);
  static Asset<Picture> TryLoadIconFor(std::string_view alias);
};

}  // namespace QEL
