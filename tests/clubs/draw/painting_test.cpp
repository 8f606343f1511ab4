// The canvas's texel painter: what a stroke reveals, counts, colours and clears.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clubs/draw/painting/painting_texture.h"
#include "support/support.h"

namespace Location::DrawClub {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
constexpr IVec2 kCanvas{32, 16};  // texels, on 4 by 2 units: a texel is exactly an eighth

// The left half red, the right half clear.
Asset<Picture> HalfRed(IVec2 size = kCanvas) {
  const Asset<Texture> texture = Texture::Make(size);
  for (int x = 0; x < size.x / 2; ++x) {
    for (int y = 0; y < size.y; ++y) texture->Set({x, y}, kRed);
  }
  return Picture::Of(texture, {0.5f, 0.5f}, 8);
}

class Painting : public testing::Test {
 protected:
  Painting() {
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Sprite>()->picture = Picture::Of(Texture::Make(kCanvas, Color{1, 1, 1, 1}), {0.5f, 0.5f}, 8);
    painter = canvas->Add<PaintingTexture>();
    controller = canvas->Add<TransparentTextureController>();
    controller->mainPaintingTextureController = painter;
    controller->transparentFromStart = true;
    RunFrames();
    painter->SetRadius(3);
  }

  Color At(IVec2 texel) const { return painter->WorkingTexture()->At(texel); }
  int Opaque() const {
    return static_cast<int>(std::ranges::count_if(painter->WorkingTexture()->Pixels(), [](Pixel p) { return p.a; }));
  }
  // A world point over the middle of a texel.
  static Vec3 Over(IVec2 texel) { return {-2 + (texel.x + 1.25f) / 8, -1 + (texel.y + 1.25f) / 8, 0}; }

  Ref<PaintingTexture> painter;
  Ref<TransparentTextureController> controller;
  int revealed = 0, finished = 0;
  const Owner listening = Owner::RunLong();
};

TEST_F(Painting, TheCanvasStartsClearAndAStrokeRevealsTheTargetUnderItsCircleOnce) {
  EXPECT_EQ(Opaque(), 0);
  painter->textureProcess.Add(listening, [this] { ++revealed; });
  controller->RestartTextute(HalfRed());
  EXPECT_EQ(painter->PixelsToReveal(), 16 * 16);

  painter->ChangeTextureForPainting(Over({8, 8}));
  EXPECT_EQ(At({8, 8}), kRed);
  EXPECT_EQ(At({5, 8}), kRed);    // 3 to the left: on the circle
  EXPECT_EQ(At({5, 5}), kClear);  // the square's corner
  const int once = painter->RevealedPixels();
  EXPECT_EQ(once, revealed);
  EXPECT_EQ(once, Opaque());

  painter->ChangeTextureForPainting(Over({8, 8}));
  EXPECT_EQ(painter->RevealedPixels(), once);
}

TEST_F(Painting, OverTheClearHalfOfTheTargetAStrokeChangesAndCountsNothing) {
  controller->RestartTextute(HalfRed());
  painter->ChangeTextureForPainting(Over({24, 8}));
  EXPECT_EQ(Opaque(), 0);
  EXPECT_EQ(painter->RevealedPixels(), 0);
  // Where both halves lie under it, the clear one is written clear and never counted.
  painter->ChangeTextureForPainting(Over({16, 8}));
  EXPECT_EQ(At({15, 8}), kRed);
  EXPECT_EQ(At({17, 8}), kClear);
  EXPECT_EQ(painter->RevealedPixels(), Opaque());
}

TEST_F(Painting, OnceTheShareIsRevealedTheWholeTargetShowsAndStrokesStopUntilARestart) {
  painter->textureFinished.Add(listening, [this] { ++finished; });
  controller->RestartTextute(HalfRed());
  for (int x = 1; finished == 0 && x < 16; x += 3) {
    for (int y = 1; y < 16; y += 3) painter->ChangeTextureForPainting(Over({x, y}));
  }
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(painter->IsFinished());
  EXPECT_GE(painter->RevealedPixels(), 0.7f * 256);
  EXPECT_LT(painter->RevealedPixels(), 256);
  EXPECT_EQ(Opaque(), 256);

  painter->ChangeTextureForPainting(Over({24, 8}));
  EXPECT_EQ(finished, 1);

  // A new target does not clear the canvas; the count starts again.
  const Asset<Texture> blue = Texture::Make(kCanvas, kBlue);
  controller->RestartTextute(Picture::Of(blue, {0.5f, 0.5f}, 8));
  EXPECT_FALSE(painter->IsFinished());
  EXPECT_EQ(painter->RevealedPixels(), 0);
  EXPECT_EQ(At({5, 5}), kRed);
  painter->ChangeTextureForPainting(Over({5, 5}));
  EXPECT_EQ(At({5, 5}), kBlue);
}

TEST_F(Painting, ATargetOfAnotherSizeOrNoneIsRefusedAndNothingIsPainted) {
  ExpectError("cannot be painted on a canvas of 32x16");
  controller->RestartTextute(HalfRed({32, 24}));
  painter->ChangeTextureForPainting(Over({5, 5}));
  EXPECT_FALSE(painter->HasTarget());
  EXPECT_EQ(Opaque(), 0);

  ExpectError("no picture to paint");
  controller->RestartTextute(nullptr);
  painter->ChangeTextureForPainting(Over({5, 5}));
  EXPECT_EQ(Opaque(), 0);
}

TEST_F(Painting, PointsOffTheCanvasAreIgnoredAndThoseNearItsEdgePaintWhatIsInside) {
  controller->RestartTextute(HalfRed());
  painter->ChangeTextureForPainting({-2.5f, 0, 0});  // texel -5: further left than half the radius
  EXPECT_EQ(Opaque(), 0);
  painter->ChangeTextureForPainting({-2.05f, 0, 0});  // texel -1
  EXPECT_EQ(At({0, 7}), kRed);
}

// x = N(scaled) - 1, with halves going to the even neighbour.
TEST_F(Painting, APointIsMappedToTheNearestTexelWithHalvesToTheEvenOne) {
  controller->RestartTextute(HalfRed());
  painter->SetRadius(1);
  painter->ChangeTextureForPainting({-2 + 2.5f / 8, -1 + 7.5f / 8, 0});  // 2.5 and 7.5 texels in: texel (1, 7)
  EXPECT_EQ(At({1, 7}), kRed);
  EXPECT_EQ(At({0, 7}), kRed);
  EXPECT_EQ(Opaque(), 3);  // with the one below; the square ends before the texels right of it and above
  painter->ChangeTextureForPainting({-2 + 3.5f / 8, -1 + 10.5f / 8, 0});  // 3.5 and 10.5: texel (3, 9)
  EXPECT_EQ(At({3, 9}), kRed);
  EXPECT_EQ(At({2, 9}), kRed);
  EXPECT_EQ(At({3, 10}), kClear);
}

TEST_F(Painting, PlainColouringPaintsOnlyWhatIsPaintedAndCleaningCountsTowardsTheEnd) {
  controller->RestartTextute(HalfRed());
  painter->ChangeTextureForPainting(Over({8, 8}));
  const int painted = Opaque();

  // With the paint colour that the reveal left: the last target colour it copied, which may be clear.
  painter->SetTextureFromSprite(HalfRed());
  painter->ChangeTexture(Over({8, 8}));
  EXPECT_EQ(painter->ColouredPixels(), 0);  // all is already red

  painter->textureFinished.Add(listening, [this] { ++finished; });
  painter->ClearAllTexture();  // the paint colour becomes clear
  painter->SetTextureFromSprite(HalfRed());
  painter->PixelsCounting();
  EXPECT_EQ(painter->PixelsToReveal(), 256 + 256);  // the photo's and the canvas's own
  const int before = painter->RevealedPixels();
  painter->ChangeTextureForCleaning(Over({8, 8}));
  EXPECT_EQ(At({8, 8}), kClear);
  EXPECT_EQ(painter->RevealedPixels() - before, painted);
  EXPECT_EQ(finished, 0);
}

TEST_F(Painting, TheColourAtAPointIsThatOfTheBrushsFirstTexelAndClearOffTheCanvas) {
  painter->SetTextureFromSprite(HalfRed());
  painter->StartTexture();
  EXPECT_EQ(painter->GetColor(Over({8, 8})), kRed);  // the first texel is (5, 5)
  EXPECT_EQ(painter->GetColor(Over({24, 8})), (Color{0, 0, 0, 1}));
  EXPECT_EQ(painter->GetColor({-3, 0, 0}), kClear);
}

TEST_F(Painting, ARestartWithAColourTakesTheTargetsClearTexelsAsClearWhiteOnACopyOfIt) {
  controller->RestartTextuteWithColorChanging(HalfRed(), kBlue);
  EXPECT_EQ(painter->PixelsToReveal(), 256);
  EXPECT_EQ(At({5, 5}), kRed);  // the canvas is now a copy of the target
  painter->ChangeTextureForPainting(Over({16, 8}));
  EXPECT_EQ(At({17, 8}), (Color{1, 1, 1, 0}));
  EXPECT_EQ(painter->RevealedPixels(), 11);  // of the red columns 13 to 15
}

}  // namespace
}  // namespace Location::DrawClub
