/*
 * Checks textures through their pixels: encoded and decoded again, refused when damaged or too
 * large, read out premultiplied, and written or cropped across their edges. Decode answers bad
 * input with an empty asset, while the constructor throws on an empty size.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

TEST(Texture, SurvivesBothFileFormatsUpright) {
  Texture texture({16, 32}, kBlue);
  // Rows 0 to 15 are red and 16 to 31 blue, so an upside-down picture would swap the two samples.
  // JPEG is lossy, hence the thresholds and samples well away from row 16.
  texture.Write({0, 0}, {16, 16}, std::vector(16 * 16, Pixel::From(kRed)));

  const Asset<Texture> jpeg = Texture::Decode(texture.ToJpeg());
  ASSERT_TRUE(jpeg);
  EXPECT_GT(jpeg->At({8, 4}).r, 0.9f);
  EXPECT_GT(jpeg->At({8, 28}).b, 0.9f);

  texture.Set({3, 30}, {0.2f, 0.4f, 0.6f, 0.1f});
  const Asset<Texture> png = Texture::Decode(texture.ToPng());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Size(), texture.Size());
  EXPECT_TRUE(std::ranges::equal(png->Pixels(), texture.Pixels()));
}

TEST(Texture, RefusesWhatIsNoPicture) {
  EXPECT_FALSE(Texture::Decode(""));
  EXPECT_FALSE(Texture::Decode("hello"));
  // Forty bytes hold the whole PNG header, 8 + 25 = 33, and break off in the chunk after it.
  EXPECT_FALSE(Texture::Decode(Texture({8, 8}).ToPng().substr(0, 40)));
  EXPECT_THROW(Texture({0, 4}), std::invalid_argument);
}

TEST(Texture, RefusesAPictureLargerThanAskedByItsHeaderAlone) {
  const std::string png = Texture({40, 20}, kRed).ToPng(), jpeg = Texture({40, 20}, kRed).ToJpeg();
  for (const std::string& file : {png, jpeg}) {
    EXPECT_TRUE(Texture::Decode(file, {40, 20}));
    // One side at a time is a single pixel too small; a limit equal to the size, as above, still
    // passes.
    EXPECT_FALSE(Texture::Decode(file, {39, 100}));
    EXPECT_FALSE(Texture::Decode(file, {100, 19}));
  }
  // A header that claims 60000 x 60000 above a few bytes of pixels: refused before anything is made for them.
  std::string huge = png;
  // PNG keeps width and height big-endian at bytes 16 and 20. The explicit length of 4 is needed
  // because the literal starts with zero bytes.
  for (const size_t at : {size_t(16), size_t(20)}) {
    huge.replace(at, 4, std::string("\x00\x00\xea\x60", 4));
  }
  EXPECT_FALSE(Texture::Decode(huge, {2048, 2048}));
}

// On its way to the device a texture goes premultiplied, a band of rows at a time, so that a film's picture is never
// held twice whole.
TEST(Texture, IsReadPremultipliedABandOfRowsAtATime) {
  Texture texture({3, 37}, kBlue);
  // Premultiplying gives 200 * 128 / 255 = 100. The pixels set here are found again at y * 3 + x,
  // so {1, 20} is read[61].
  texture.Set({0, 0}, Pixel{200, 100, 50, 128}.ToColor());
  texture.Set({1, 20}, Pixel{255, 255, 255, 1}.ToColor());
  texture.Set({2, 36}, Pixel{9, 99, 255, 0}.ToColor());
  std::vector<int> bands;
  std::vector<Pixel> read;
  texture.ReadLayerInBands(0, 0, texture.Height(), 16, [&](std::span<const Pixel> band) {
    bands.push_back(int(band.size()) / texture.Width());
    read.insert(read.end(), band.begin(), band.end());
  });
  EXPECT_EQ(bands, (std::vector{16, 16, 5}));
  EXPECT_EQ(read, texture.ReadRows(0, 37));
  EXPECT_EQ(read[0], (Pixel{100, 50, 25, 128}));
  EXPECT_EQ(read[61], (Pixel{1, 1, 1, 1}));
  EXPECT_EQ(read[110], (Pixel{0, 0, 0, 0}));
  EXPECT_EQ(read[1], Pixel::From(kBlue));
}

TEST(Texture, KeepsWithinItsEdges) {
  Texture texture({4, 4}, kBlue);
  texture.Set({4, 0}, kRed);
  // The block covers x -1 to 0 and y 3 to 4, so one of its four pixels, {0, 3}, lands. At then
  // clamps {-5, 9} to that same pixel.
  texture.Write({-1, 3}, {2, 2}, std::vector(4, Pixel::From(kRed)));
  EXPECT_EQ(std::ranges::count(texture.Pixels(), Pixel::From(kRed)), 1);
  EXPECT_EQ(texture.At({-5, 9}), kRed);

  // Cropping does not clamp: part {1, 1} is source {0, 3}, while part {0, 0} is source {-1, 2},
  // outside, and comes out clear.
  const Asset<Texture> part = texture.Cropped({-1, 2}, {3, 3});
  EXPECT_EQ(part->At({1, 1}), kRed);
  EXPECT_EQ(part->At({2, 0}), kBlue);
  EXPECT_EQ(part->At({0, 0}), kClear);
}

}  // namespace
}  // namespace engine
