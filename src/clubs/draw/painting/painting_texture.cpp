/*
 * Reveals, recolours or clears a canvas texel by texel, and decides when it is finished. A stroke
 * passes ReadyToStroke, FindSquare and a scan for opaque texels, then Stroke copies the square,
 * lets a lambda change it and writes it back. FindSquare leaves the square in members that the
 * later steps read, so it must run first. The order of preparation matters too: ResetCountPixels,
 * then a target, then a texture of the canvas's own, then SpriteSize, as the Restart methods do.
 * PaintingProcessVariant turns finger or brush positions into such strokes.
 */
#include "clubs/draw/painting/painting_texture.h"

#include <cmath>

#include "engine/input/input.h"

namespace Location::DrawClub {

REGISTER(PaintingTexture);
REGISTER(TransparentTextureController);

namespace {

constexpr float kSameColour = 9.99999944e-11f;  // 0.00001 squared

// To the nearest whole number, halves to the even one.
int Nearest(float value) { return static_cast<int>(std::nearbyintf(value)); }

}  // namespace

// Compares the squared distance over all four channels, so no root is needed. A difference of
// 0.004 in one channel squares to 0.000016, far above the limit, and counts as another colour.
bool PaintingTexture::Same(Color a, Color b) {
  const Vec4 difference = Vec4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
  return glm::dot(difference, difference) < kSameColour;
}

void PaintingTexture::OnCreated() { _spriteRenderer = Get<Sprite>(); }

// Caches the world edges that FindSquare maps by, so it has to run again after the sprite moves,
// is scaled or changes size. A picture 4 units wide at x = 1 with scale 2 spans -3 to 5.
void PaintingTexture::SpriteSize() {
  const Vec2 half = _spriteRenderer->picture->Size() * 0.5f;  // the pivot is in the middle
  const Vec3 at = GetNode()->Position(), scale = GetNode()->WorldScale();
  _left = at.x - half.x * scale.x;
  _right = at.x + half.x * scale.x;
  _top = at.y + half.y * scale.y;
  _bottom = at.y - half.y * scale.y;
}

// --- Strokes

bool PaintingTexture::ReadyToStroke() const {
  if (!_textureCreated) {
    Log::Error("PAINTING_TEXTURE Main texture is not created!!! Set style!!!");
    return false;
  }
  return !_finishPaintPercent;
}

bool PaintingTexture::FindSquare(Vec3 drawPosition) {
  const int width = _texture->Width(), height = _texture->Height();
  // On a canvas 100 texels wide that spans 0 to 10, x = 5.04 gives 50.4, rounded to 50, less 1:
  // texel 49. With radius 20 the square then runs from 29 up to, not including, 69.
  _x = Nearest((drawPosition.x - _left) * (float(width) / (_right - _left))) - 1;
  _y = Nearest((drawPosition.y - _bottom) * (float(height) / (_top - _bottom))) - 1;
  // The centre may lie up to half a radius outside the left and bottom edges, so a brush that
  // overlaps the border there still paints; the clamping below keeps the square on the canvas.
  if (_x < -(_radius / 2) || _y < -(_radius / 2) || _x > width || _y > height) return false;
  _startX = std::max(0, _x - _radius);
  _startY = std::max(0, _y - _radius);
  _finishX = std::min(width, _x + _radius);
  _finishY = std::min(height, _y + _radius);
  return _startX < _finishX && _startY < _finishY;
}

bool PaintingTexture::IsUnderBrush(int i, int j) const {
  const int r2 = _radius * _radius;
  // Measured from the unclamped centre, so the circle keeps its place at a border. For radius 20,
  // an offset of (14, 14) gives 0.98 and is inside; (15, 15) gives 1.125 and is outside.
  return float((i - _x) * (i - _x)) / float(r2) + float((j - _y) * (j - _y)) / float(r2) <= 1;
}

bool PaintingTexture::SquareHasOpaqueTarget() const {
  if (masColors.empty()) return false;
  for (int j = _startY; j < _finishY; ++j) {
    for (int i = _startX; i < _finishX; ++i) {
      if (masColors[Index(i, j)].a > 0) return true;
    }
  }
  return false;
}

bool PaintingTexture::SquareHasOpaqueTexel() const {
  const std::span<const Pixel> pixels = _texture->Pixels();
  for (int j = _startY; j < _finishY; ++j) {
    for (int i = _startX; i < _finishX; ++i) {
      if (pixels[Index(i, j)].a > 0) return true;
    }
  }
  return false;
}

std::vector<Pixel> PaintingTexture::ReadSquare() const {
  std::vector<Pixel> block;
  block.reserve(size_t(_finishX - _startX) * (_finishY - _startY));
  const std::span<const Pixel> pixels = _texture->Pixels();
  for (int j = _startY; j < _finishY; ++j) {
    // Row by row, the layout InSquare indexes: in a square 40 wide, the texel 3 across and 2 up
    // has index 83.
    const auto row = pixels.begin() + Index(_startX, j);
    block.insert(block.end(), row, row + (_finishX - _startX));
  }
  return block;
}

void PaintingTexture::WriteSquare(std::span<const Pixel> block) {
  _texture->Write({_startX, _startY}, {_finishX - _startX, _finishY - _startY}, block);
}

void PaintingTexture::Finish() {
  Log::Info("PAINT FROM TRANSPARENT FINISHED!!!");
  // Set before the event, so a listener already sees IsFinished as true.
  _finishPaintPercent = true;
  textureFinished();
}

template <class Visit>
void PaintingTexture::Stroke(Visit texel) {
  std::vector<Pixel> block = ReadSquare();
  for (int i = _startX; i < _finishX; ++i) {
    for (int j = _startY; j < _finishY; ++j) {
      if (!IsUnderBrush(i, j)) continue;
      switch (texel(block, i, j)) {
        case Brushed::Next:
          continue;
        case Brushed::Write:
          return WriteSquare(block);
        // The texture was replaced as a whole; writing the old block back would undo that inside
        // the square.
        case Brushed::Done:
          return;
      }
    }
  }
  WriteSquare(block);
}

void PaintingTexture::ChangeTextureForPainting(Vec3 drawPosition) {
  if (!ReadyToStroke() || !FindSquare(drawPosition) || !SquareHasOpaqueTarget()) return;
  Stroke([this](std::vector<Pixel>& block, int i, int j) {
    // Clear texels of the target are written too: the brush wipes what the photo leaves empty.
    const Color target = masColors[Index(i, j)];
    _paintColor = target;
    InSquare(block, i, j) = Pixel::From(target);
    Color& revealed = masColorsPainted[Index(i, j)];
    // masColorsPainted starts clear, so an opaque texel counts the first time it is brushed and is
    // merely rewritten after that.
    if (Same(revealed, target) || target.a <= 0) return Brushed::Next;
    textureProcess();
    revealed = target;
    ++_currentPixels;
    // With a share of 0.7 and 1000 opaque texels, the 700th reveals everything. If nothing was
    // counted, the product is 0 and the first revealed texel finishes the painting.
    if (_percent * float(_countResultPixels) <= float(_currentPixels)) {
      // Must come before Finish, since ColoredAllTexture does nothing once the finished flag is
      // set.
      ColoredAllTexture();
      Finish();
      return Brushed::Done;
    }
    return _currentPixels >= _countResultPixels ? Brushed::Write : Brushed::Next;
  });
}

void PaintingTexture::ChangeTexture(Vec3 drawPosition) {
  if (!ReadyToStroke() || !FindSquare(drawPosition) || !SquareHasOpaqueTexel()) return;
  const Pixel paint = Pixel::From(_paintColor);
  Stroke([this, paint](std::vector<Pixel>& block, int i, int j) {
    Pixel& texel = InSquare(block, i, j);
    // Clear texels and those already in the paint colour are passed over, so brushing twice counts
    // once. This count does not lead to Finish.
    if (!ChekColorOfPixel(texel.ToColor())) return Brushed::Next;
    textureProcess();
    texel = paint;
    ++_currentResultPixels;
    return Brushed::Next;
  });
}

void PaintingTexture::ChangeTextureForCleaning(Vec3 drawPosition) {
  if (!ReadyToStroke() || !FindSquare(drawPosition) || !SquareHasOpaqueTexel()) return;
  const Pixel paint = Pixel::From(_paintColor);
  Stroke([this, paint](std::vector<Pixel>& block, int i, int j) {
    Pixel& texel = InSquare(block, i, j);
    if (!CheckIfIsNotTransparentPixel(texel.ToColor())) return Brushed::Next;
    if (ChekIfEnotherPixel(texel.ToColor())) {
      textureProcess();
      ++_currentPixels;
      if (_percent * float(_countResultPixels) <= float(_currentPixels)) {
        // Listeners of textureFinished run before the canvas is emptied, the reverse of painting,
        // where the whole target is laid first.
        Finish();
        ClearAllTexture();
        return Brushed::Done;
      }
      if (_currentPixels >= _countResultPixels) return Brushed::Write;
    }
    texel = paint;
    return Brushed::Next;
  });
}

Color PaintingTexture::GetColor(Vec3 drawPosition) {
  if (!_texture || !FindSquare(drawPosition)) return kClear;
  // The square's lower left corner, not its centre: with the brush at texel (50, 50) and radius 20
  // this reads (30, 30).
  Color color = _texture->At({_startX, _startY});
  color.a = 1;
  return color;
}

// --- Setting up

std::optional<std::vector<Color>> PaintingTexture::TexelsOf(Asset<Picture> target) const {
  if (!target) target = _spriteRenderer->picture;
  const Asset<Texture>& texels = target->AsTexture();
  const IVec2 canvas = _texture ? _texture->Size() : _spriteRenderer->picture->AsTexture()->Size();
  if (texels->Size() != canvas) {
    Log::Error("a picture of {}x{} cannot be painted on a canvas of {}x{}", texels->Width(), texels->Height(), canvas.x,
               canvas.y);
    return std::nullopt;
  }
  std::vector<Color> colors;
  colors.reserve(texels->Pixels().size());
  for (const Pixel texel : texels->Pixels()) colors.push_back(texel.ToColor());
  return colors;
}

void PaintingTexture::InitOneDimensionMasColors(IVec2 size) {
  masColors.assign(size_t(size.x) * size.y, kClear);
  masColorsPainted.assign(masColors.size(), kClear);
}

void PaintingTexture::SetColorMasParametrs(Asset<Picture> target, bool toCountResultPixels) {
  std::optional<std::vector<Color>> colors = TexelsOf(std::move(target));
  if (!colors) {
    masColors.clear();
    masColorsPainted.clear();
    return;
  }
  const int opaque = static_cast<int>(std::ranges::count_if(*colors, CheckIfIsNotTransparentPixel));
  // Counting adds to the earlier sum, so two targets of 300 and 500 opaque texels make 800 unless
  // ResetCountPixels runs between them.
  _countResultPixels = toCountResultPixels ? _countResultPixels + opaque : 0;
  masColorsPainted.assign(colors->size(), kClear);
  masColors = std::move(*colors);
  Log::Info("Pixels in mas - {}", _countResultPixels);
}

void PaintingTexture::FillMasParametrsByColor(Asset<Picture> target, Color) {
  std::optional<std::vector<Color>> colors = TexelsOf(std::move(target));
  if (!colors) {
    masColors.clear();
    masColorsPainted.clear();
    return;
  }
  for (Color& color : *colors) {
    if (CheckIfIsNotTransparentPixel(color)) {
      ++_countResultPixels;
    } else {
      color = {1, 1, 1, 0};
    }
  }
  masColorsPainted.assign(colors->size(), kClear);
  masColors = std::move(*colors);
  Log::Info("Pixels in mas - {}", _countResultPixels);
}

void PaintingTexture::ShowOwnTexture(Asset<Texture> texture, const Picture& like) {
  _texture = std::move(texture);
  // Keeps the sprite's size in the world: 200 texels across a picture 4 units wide make 50 per
  // unit. The middle pivot is what SpriteSize counts on.
  const float texels_per_unit = float(_texture->Width()) / like.Size().x;
  _spriteRenderer->picture = Picture::Of(_texture, {0.5f, 0.5f}, texels_per_unit);
  _textureCreated = true;
}

void PaintingTexture::CreateNewTexture() {
  // A canvas that has its own texture keeps it, with what is painted on it; the overload below
  // always makes a new copy.
  if (!_texture) ShowOwnTexture(_spriteRenderer->picture->AsTexture()->Copy(), *_spriteRenderer->picture);
  _textureCreated = true;
}

void PaintingTexture::CreateNewTexture(Asset<Picture> example) {
  if (!example) example = _spriteRenderer->picture;
  ShowOwnTexture(example->AsTexture()->Copy(), *example);
}

void PaintingTexture::SetTextureFromSprite(Asset<Picture> target) {
  CreateNewTexture();
  const Asset<Texture>& texels = target->AsTexture();
  if (texels->Size() != _texture->Size()) {
    Log::Error("a picture of {}x{} cannot be laid on a canvas of {}x{}", texels->Width(), texels->Height(),
               _texture->Width(), _texture->Height());
    return;
  }
  std::ranges::copy(texels->Pixels(), _texture->EditPixels().begin());
}

void PaintingTexture::SetTextureTransparent() {
  CreateNewTexture();
  _paintColor = kClear;
  _texture->Fill(kClear);
}

void PaintingTexture::ColoredAllTexture() {
  if (_finishPaintPercent || masColors.empty()) return;
  std::ranges::transform(masColors, _texture->EditPixels().begin(), Pixel::From);
}

void PaintingTexture::ClearAllTexture() {
  _paintColor = kClear;
  _texture->Fill(kClear);
}

void PaintingTexture::ResetCountPixels() {
  _finishPaintPercent = false;
  _countResultPixels = _currentPixels = 0;
  masColors.clear();
  masColorsPainted.clear();
}

void PaintingTexture::PixelsCounting() {
  _countResultPixels += static_cast<int>(std::ranges::count_if(_texture->Pixels(), [](Pixel p) { return p.a > 0; }));
  Log::Info("Pixels in mas - {}", _countResultPixels);
}

// --- The controller

void TransparentTextureController::OnFirstFrame() {
  // The order counts: the target is read from the sprite's picture as it is now, so clearing the
  // canvas first would leave nothing to reveal.
  if (restartFromSpriteFromStart) mainPaintingTextureController->SetTextureFromSprite(startSprite);
  if (createColorsMasFromStart) mainPaintingTextureController->SetColorMasParametrs(nullptr, true);
  if (transparentFromStart) mainPaintingTextureController->SetTextureTransparent();
}

void TransparentTextureController::StartTextureToTransparent() {
  if (!createColorsMasFromStart) mainPaintingTextureController->SetColorMasParametrs(nullptr, true);
  if (!transparentFromStart) mainPaintingTextureController->SetTextureTransparent();
  mainPaintingTextureController->SpriteSize();
}

bool TransparentTextureController::ResetFor(const Asset<Picture>& imageToCompare) {
  if (!imageToCompare) {
    Log::Error("the canvas has no picture to paint");
    return false;
  }
  mainPaintingTextureController->ResetCountPixels();
  return true;
}

void TransparentTextureController::RestartTextute(Asset<Picture> imageToCompare, bool toCountResultPixels) {
  if (!ResetFor(imageToCompare)) return;
  mainPaintingTextureController->SetColorMasParametrs(std::move(imageToCompare), toCountResultPixels);
  mainPaintingTextureController->CreateNewTexture();
  mainPaintingTextureController->SpriteSize();
}

void TransparentTextureController::RestartTextuteWithColorChanging(Asset<Picture> imageToCompare, Color changeColorTo) {
  if (!ResetFor(imageToCompare)) return;
  // Read before the canvas is replaced, so the target's size is still checked against the old
  // canvas.
  mainPaintingTextureController->FillMasParametrsByColor(imageToCompare, changeColorTo);
  mainPaintingTextureController->CreateNewTexture(imageToCompare);
  mainPaintingTextureController->SpriteSize();
}

// --- The canvas's strokes

void PaintingProcessVariant::Init(Ref<Node>, Ref<PaintingTexture> painter) {
  paintingTexture = painter;
  paintingTexture->ClearFinished();
  paintingTexture->ResetColouredPixels();
  paintingTexture->SetRadius(kBrushRadius);
  mainCamera = Camera::Main();
}

void PaintingProcessVariant::Process() {
  const Vec2 finger = mainCamera->ScreenToWorld(Input::Pointer());
  // A finger at x = 2 paints at x = 2.8; the overload below takes the brush's own point and adds
  // no shift.
  paintingTexture->ChangeTextureForPainting({finger.x + kRightOfTheFinger, finger.y, 0});
}

void PaintingProcessVariant::Process(Vec3 pos) { paintingTexture->ChangeTextureForPainting({pos.x, pos.y, 0}); }

}  // namespace Location::DrawClub
