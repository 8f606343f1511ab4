/*
 * Copies posters of the standard size into successive slots of a shared page and returns a picture
 * of that slot, adding a page when the last one is full. Posters of another size get a texture of
 * their own and use no slot.
 */
#include "clubs/draw/stickers/poster_sheet.h"

#include "toolkit/capture/screenshots.h"

namespace Location::DrawClub {

Asset<Picture> PosterSheet::Add(const Texture& poster, Vec2 pivot, float pixelsPerUnit) {
  if (poster.Size() != IVec2(kSide)) return Picture::Of(poster.Copy(), pivot, pixelsPerUnit);
  const int slot = _placed % kOnAPage;
  if (slot == 0) {
    // With 10 posters expected and 8 across, the first page gets 2 rows. Past the expected number,
    // a page still gets one row.
    const int left = std::max(_expected - _placed, 1);
    const int rows = std::min((left + kAcross - 1) / kAcross, kAcross);
    _pages.push_back(Texture::Make({kLargestPage, rows * kSide}));
  }
  const Asset<Texture>& page = _pages.back();
  const IVec2 corner = IVec2(slot % kAcross, slot / kAcross) * kSide;
  if (corner.y >= page->Height()) {  // more came than were expected
    // Skips the slots that this shorter page lacks. With 2 rows, the 17th poster has slot 16, so
    // 48 is added and _placed becomes 64, the first slot of a new page. That page has at least one
    // row, so the second call finds room.
    _placed += kOnAPage - slot;
    return Add(poster, pivot, pixelsPerUnit);
  }
  page->Write(corner, poster.Size(), poster.Pixels());
  ++_placed;
  return ::Game::Scripts::Utils::ScreenshotUtils::Texture2DToSprite(page, Rect{Vec2(corner), Vec2(corner + kSide)},
                                                                    pivot, pixelsPerUnit);
}

}  // namespace Location::DrawClub
