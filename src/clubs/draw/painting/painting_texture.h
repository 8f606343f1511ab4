// The easel's canvas is painted texel by texel. A PaintingTexture sits on a sprite and changes the texels under a round
// brush: it reveals a target picture (each brushed texel takes the target's colour there), colours texels with one
// paint, or clears them. It counts what it has revealed, and once a set share of the target's opaque texels shows,
// it shows the whole target at once.
//
// Pictures of the atlas share their pages, so the sprite is given a texture of its own to paint, of the same size,
// before the first stroke. Each stroke writes its square back in one piece, and the device receives only those rows.
#pragma once

#include <optional>

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Location::DrawClub {

class PaintingTexture : public Component {
 public:
  AUTHORED(PaintingTexture, Component, _percent);

  // One for each texel that a stroke changes and counts, and one when the painting is finished.
  static inline Event<> textureProcess, textureFinished;

  // Strokes at a point of the world; z does not matter.
  void ChangeTextureForPainting(Vec3 drawPosition);  // reveals the target
  void ChangeTexture(Vec3 drawPosition);             // colours what is painted with the paint colour
  void ChangeTextureForCleaning(Vec3 drawPosition);  // clears it, counting towards the end
  // The colour at the first texel of the brush's square, opaque; clear off the canvas.
  Color GetColor(Vec3 drawPosition);

  void StartTexture() { SpriteSize(); }
  // Where the sprite lies in the world. Its pivot must be in its middle.
  void SpriteSize();
  // Takes the target's texels (the sprite's own picture when none is given). Counting, it adds its opaque ones to
  // what is to be revealed; else nothing is. A target of another size than the canvas is refused.
  void SetColorMasParametrs(Asset<Picture> target, bool toCountResultPixels);
  // The same, with transparent texels of the target taken as transparent white.
  void FillMasParametrsByColor(Asset<Picture> target, Color paintedColor);
  // Paints the sprite's own texture, giving it one if its picture is not yet its own.
  void CreateNewTexture();
  // Gives the sprite a new texture of its own, a copy of that picture (of its own picture when none is given).
  void CreateNewTexture(Asset<Picture> example);
  void SetTextureFromSprite(Asset<Picture> target);
  void SetTextureTransparent();
  void ColoredAllTexture();  // shows the whole target
  void ClearAllTexture();
  void ResetCountPixels();
  void PixelsCounting();  // adds the canvas's opaque texels to what is to be revealed
  void ResetTextureToTransparent() {}

  bool ChekColorOfPixel(Color color) const { return !Same(color, _paintColor) && color.a > 0; }
  bool ChekIfEnotherPixel(Color color) const { return !Same(color, _paintColor); }
  static bool CheckIfIsNotTransparentPixel(Color color) { return color.a > 0; }
  bool ChekIfPixelPainted(int x, int y) const { return Same(masColorsPainted[Index(x, y)], _paintColor); }

  const Asset<Texture>& WorkingTexture() const { return _texture; }
  bool IsFinished() const { return _finishPaintPercent; }
  bool HasTarget() const { return !masColors.empty(); }
  int RevealedPixels() const { return _currentPixels; }
  int PixelsToReveal() const { return _countResultPixels; }
  int ColouredPixels() const { return _currentResultPixels; }
  void SetRadius(int radius) { _radius = radius; }
  void ClearFinished() { _finishPaintPercent = false; }
  void ResetColouredPixels() { _currentResultPixels = 0; }

  // Two colours are the same when they differ by less than 0.00001 altogether.
  static bool Same(Color a, Color b);

 private:
  void OnCreated() override;

  // Maps a point to the texel under it and the brush's square around that; false when the point is off the canvas.
  bool FindSquare(Vec3 drawPosition);
  bool IsUnderBrush(int i, int j) const;
  bool SquareHasOpaqueTarget() const;
  bool SquareHasOpaqueTexel() const;
  // The texels of the square, to change and write back.
  std::vector<Pixel> ReadSquare() const;
  void WriteSquare(std::span<const Pixel> block);
  Pixel& InSquare(std::vector<Pixel>& block, int i, int j) const {
    return block[size_t(j - _startY) * (_finishX - _startX) + (i - _startX)];
  }
  void Finish();
  // What a stroke does after a texel: go on, stop and write the square back, or stop with nothing to write (the
  // whole texture has been replaced).
  enum class Brushed { Next, Write, Done };
  // Reads the brush's square, calls `texel(block, i, j)` for each texel under the brush until it says stop, and
  // writes the square back unless it said `Done`.
  template <class Visit>
  void Stroke(Visit texel);
  size_t Index(int x, int y) const { return size_t(x) + size_t(y) * _texture->Width(); }
  bool ReadyToStroke() const;
  void InitOneDimensionMasColors(IVec2 size);
  // The texels of a picture, as colours, rows from the bottom up; none if its size is not the canvas's.
  std::optional<std::vector<Color>> TexelsOf(Asset<Picture> target) const;
  void ShowOwnTexture(Asset<Texture> texture, const Picture& like);

  int _radius = 20;  // texels
  Color _paintColor = kClear;
  bool _finishPaintPercent = false;
  int _currentResultPixels = 0;  // coloured with the paint colour
  float _percent = 0.7f;         // of the target's opaque texels, to be revealed before it is finished
  std::vector<Color> masColors, masColorsPainted;
  int _currentPixels = 0;  // revealed or cleared
  bool _textureCreated = false;
  Ref<Sprite> _spriteRenderer;
  Asset<Texture> _texture;
  float _left = 0, _right = 0, _top = 0, _bottom = 0;
  int _x = 0, _y = 0;
  int _startX = 0, _startY = 0, _finishX = 0, _finishY = 0;  // start inclusive, finish exclusive
  int _countResultPixels = 0;                                // to be revealed
};

// Prepares a PaintingTexture and starts it again with a new target.
class TransparentTextureController : public Component {
 public:
  AUTHORED(TransparentTextureController, Component, startSprite, mainPaintingTextureController, transparentFromStart,
           createColorsMasFromStart, restartFromSpriteFromStart, fillMasByColorFromStart);

  // Whichever of the two steps the start left out.
  void StartTextureToTransparent();
  // Counts afresh towards the target, which the canvas goes on to reveal. The texels already painted stay.
  void RestartTextute(Asset<Picture> imageToCompare, bool toCountResultPixels = true);
  // The same, taking the target's clear texels as clear white, on a new copy of the target.
  void RestartTextuteWithColorChanging(Asset<Picture> imageToCompare, Color changeColorTo);
  void SetTextureFromSprite(Asset<Picture> target) { mainPaintingTextureController->SetTextureFromSprite(target); }
  Ref<PaintingTexture> GetPaintingTexture() const { return mainPaintingTextureController; }
  void SetStartSprite(Asset<Picture> sprite) { startSprite = std::move(sprite); }

  Asset<Picture> startSprite;
  Ref<PaintingTexture> mainPaintingTextureController;
  bool transparentFromStart = false, createColorsMasFromStart = false, restartFromSpriteFromStart = false;
  bool fillMasByColorFromStart = false;  // read by nothing

 private:
  void OnFirstFrame() override;
  // A restart needs a target: never its own sprite, which would make it paint itself.
  bool ResetFor(const Asset<Picture>& imageToCompare);
};

// Turns the finger, or a brush's point, into strokes.
struct IPaintProcess {
  virtual ~IPaintProcess() = default;

  virtual void StartProcess() = 0;
  virtual void Process() = 0;  // at the finger
  virtual void Process(Vec3 pos) = 0;
  virtual void FinishProcess(std::function<void()> callback) = 0;
  virtual void SetLineProperties(Color color, int order, float size, int indexBrush) = 0;
  virtual void SetLineSize(float size) = 0;
  virtual void Init(Ref<Node> linesParent, Ref<PaintingTexture> paintingTexture) = 0;
};

class APaintProcess : public IPaintProcess {
 public:
  bool IsProcessStarted() const { return processStarted; }

 protected:
  Ref<Camera> mainCamera;
  Ref<Node> linesParent;
  Vec3 startPos, endPos, offset;
  bool processStarted = false;
  int order = 0;
  float size = 0;
};

// The canvas's: each stroke reveals the target.
class PaintingProcessVariant : public APaintProcess {
 public:
  static constexpr int kBrushRadius = 20;  // texels
  // The brush paints this far right of the finger, where its tip is drawn.
  static constexpr float kRightOfTheFinger = 0.8f;

  void Init(Ref<Node> linesParent, Ref<PaintingTexture> paintingTexture) override;
  void Process() override;
  void Process(Vec3 pos) override;
  void StartProcess() override {}
  void FinishProcess(std::function<void()>) override {}
  void SetLineProperties(Color, int, float, int) override {}
  void SetLineSize(float) override {}
  static bool IsMouseOnBrush() { return true; }

 private:
  Ref<PaintingTexture> paintingTexture;
};

}  // namespace Location::DrawClub
