// Posters packed side by side on shared textures, so that all the posters of a page are drawn in one call: a page of
// the largest size holds 64 of them.
#pragma once

#include "engine/prelude.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace Location::DrawClub {

class PosterSheet {
 public:
  static constexpr int kSide = 256;  // of a saved poster, in texels
  static constexpr int kAcross = kLargestPage / kSide, kOnAPage = kAcross * kAcross;

  // Room for that many is made as they come, one page at a time.
  explicit PosterSheet(int expected) : _expected(expected) {}

  // A picture of it, on a shared page if it has the size of a poster and else on its own.
  Asset<Picture> Add(const Texture& poster, Vec2 pivot, float pixelsPerUnit);
  int Pages() const { return int(_pages.size()); }

 private:
  int _expected, _placed = 0;
  std::vector<Asset<Texture>> _pages;
};

}  // namespace Location::DrawClub
