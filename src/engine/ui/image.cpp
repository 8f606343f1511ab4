/*
 * Draws a picture or plain colour in one of three ways: whole, whole under a clip, or as cut
 * polygons. Draw chooses by the fill, its direction and the picture's borders, once CoveredArea
 * has settled the rectangle.
 */
#include "engine/ui/image.h"

namespace engine {

REGISTER(Image);

Tween Image::FillTo(float fill, float seconds) {
  return Tween::To<float>(this, [this] { return Fill(); }, [this](float value) { SetFill(value); }, fill, seconds);
}

std::optional<Vec2> Image::NaturalSize() {
  return picture ? std::optional(picture->Size() * kPixelsPerUnit) : std::nullopt;
}

Rect Image::CoveredArea() const {
  const Rect area = GetRect()->Area();
  if (!picture || keep_shape == KeepShape::no) return area;
  // A 50 by 50 picture in a 200 by 100 area has ratios 4 and 2: `inside` makes it 100 by 100,
  // `cover` 200 by 200.
  const Vec2 ratio = area.Size() / picture->Size();
  return Rect::Around(area.Center(), picture->Size() * (keep_shape == KeepShape::inside ? std::min(ratio.x, ratio.y)
                                                                                        : std::max(ratio.x, ratio.y)));
}

void Image::Draw(Batch& batch) {
  const Rect area = CoveredArea();
  if (Fill() == 0 || !batch.Shows(area)) return;
  if (Fill() == 1) return DrawWhole(batch, area);
  const bool round = fill_direction == FillDirection::clockwise || fill_direction == FillDirection::counterclockwise;
  if (round || !picture || picture->Border() == Vec4()) return DrawSweep(batch, area);
  // A bordered picture is laid out in full and clipped, so its borders do not shrink with the
  // fill. The cut keeps an edge of the area itself, so the part has corners and front() is valid.
  for (const Patch& part : FilledPart(PatchOf(area, {}), area, fill_direction, Fill())) {
    Rect shown{part.front().position, part.front().position};
    for (const PatchCorner& corner : part) shown = shown.Including(corner.position);
    batch.PushClip(shown);
    DrawWhole(batch, area);
    batch.PopClip();
  }
}

void Image::DrawWhole(Batch& batch, const Rect& area) const {
  if (!picture) return batch.AddRect(nullptr, area, {});
  batch.Add(*picture, area, kWhite, fit.value_or(picture->Border() == Vec4() ? Fit::Stretched : Fit::Sliced),
            kPixelsPerUnit * border_scale);
}

void Image::DrawSweep(Batch& batch, const Rect& area) const {
  // The patch covers just the trimmed share, while the fill counts over the whole area: with a
  // trim from 0.25 to 1, a width of 100 and fill 0.5 to the right, 25 to 50 shows.
  const Patch whole =
      picture ? PatchOf({area.min + area.Size() * picture->Trim().min, area.min + area.Size() * picture->Trim().max},
                        picture->Uv())
              : PatchOf(area, {});
  for (const Patch& part : FilledPart(whole, area, fill_direction, Fill())) {
    std::vector<Vertex> vertices;
    for (const PatchCorner& corner : part) vertices.push_back({WithZ(corner.position), corner.uv});
    batch.AddFan(picture ? &picture->GetPage() : nullptr, vertices);
  }
}

}  // namespace engine
