#include <benchmark/benchmark.h>

#include "clubs/draw/stickers/poster_sheet.h"
#include "clubs/draw/stickers/wall_pictures.h"
#include "engine/formats/base64.h"
#include "engine/platform/settings.h"
#include "toolkit/save/posters_holder.h"

namespace Location::DrawClub {
namespace {

using Game::DrawClubLocation::Scripts::StickersGenerator;
using Poster::Game::Scripts::Game::Poster::PostersHolder;

// Painted posters of many colours with clear patches, as the poster maker saves them (about 100 KB each).
std::string SavedPosters(int count) {
  PostersHolder::PostersList list;
  for (int seed = 0; seed < count; ++seed) {
    const Asset<Texture> poster = Texture::Make({PosterSheet::kSide, PosterSheet::kSide});
    std::span<Pixel> pixels = poster->EditPixels();
    for (int y = 0; y < PosterSheet::kSide; ++y) {
      for (int x = 0; x < PosterSheet::kSide; ++x) {
        const int ring = ((x - 128) * (x - 128) + (y - 128) * (y - 128)) / (900 + 40 * seed);
        pixels[size_t(y) * PosterSheet::kSide + x] = {uint8_t(x * 3 + seed * 40 + ring * 50),
                                                      uint8_t(y * 2 + seed * 17), uint8_t(ring * 70 + seed * 90),
                                                      uint8_t(ring < 5 || ((x ^ y) & 8) ? 255 : 0)};
      }
    }
    list.Posters.push_back({seed, EncodeBase64(poster->ToPng())});
  }
  return ToJson(list);
}

// What the sticker wall reads of 30 saved posters, without the nodes: the stored text read, the posters decoded and
// their colours found on the workers, and their texels laid on the shared page. The wall does it while the screen
// fades to the club, or else while the rest of the club is built. The aim is well under the 0.3 s of loading.
void StickersOfThirtyPosters(benchmark::State& state) {
  const std::string stored = SavedPosters(30);
  for (auto _ : state) benchmark::DoNotOptimize(StickersGenerator::DecodeStored(stored));
}
BENCHMARK(StickersOfThirtyPosters)->Unit(benchmark::kMillisecond);

// The same, only finding the colours.
void MostCommonColourOfAPoster(benchmark::State& state) {
  const std::string stored = SavedPosters(1);
  const Asset<Texture> poster = ::Game::Scripts::Utils::ScreenshotUtils::Base64StringToTexture2D(
      FromJson<PostersHolder::PostersList>(stored).Posters[0].Base64);
  for (auto _ : state) benchmark::DoNotOptimize(StickersGenerator::GetMostCommonColor(*poster));
}
BENCHMARK(MostCommonColourOfAPoster)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Location::DrawClub
