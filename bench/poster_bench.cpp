#include <benchmark/benchmark.h>

#include "engine/formats/base64.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "toolkit/save/posters_holder.h"

namespace Poster::Game::Scripts::Game::Poster {
namespace {

constexpr int kSide = 256;

// A poster of flat art: a sky, a hill and a few round stickers, opaque, as the poster maker photographs them.
Asset<Texture> FlatPoster(int seed) {
  const Asset<Texture> poster = Texture::Make({kSide, kSide});
  std::span<Pixel> pixels = poster->EditPixels();
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool hill = y < 90 + (x * (seed + 3)) % 40,
                 sticker = ((x / 64 + y / 64 + seed) % 3 == 0) &&
                           (x % 64 - 32) * (x % 64 - 32) + (y % 64 - 32) * (y % 64 - 32) < 600;
      pixels[size_t(y) * kSide + x] = sticker ? Pixel{255, uint8_t(80 + seed * 20), 120, 255}
                                      : hill  ? Pixel{90, 200, 110, 255}
                                              : Pixel{uint8_t(120 + y / 4), 210, 255, 255};
    }
  }
  return poster;
}

// Finishing a poster after the capture, with so many saved before: PNG, Base64, the whole list written and flushed.
// Budget: a frame of 16 ms with 20 saved, 100 ms with 100.
void FinishAPoster(benchmark::State& state) {
  Settings::Open(Platform::DataFolder() / "posters");
  PostersHolder::PostersList list;
  // Painted ones are larger than flat art: about 100 KB each.
  RandomStream random(1);
  for (int i = 0; i < state.range(0); ++i) {
    std::string png(100'000, '\0');
    for (char& byte : png) byte = char(random.Int(0, 256));
    list.Posters.push_back({i, EncodeBase64(png)});
  }
  const Asset<Texture> poster = FlatPoster(7);
  for (auto _ : state) {
    state.PauseTiming();
    Settings::SetText(PostersHolder::HOLDER_KEY, ToJson(list));
    PostersHolder::UnloadPostersFromMemory();
    PostersHolder::Posters();
    state.ResumeTiming();
    PostersHolder::AddPosterToHolder(*poster);
  }
  PostersHolder::UnloadPostersFromMemory();
  Settings::Close();
}
BENCHMARK(FinishAPoster)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Poster::Game::Scripts::Game::Poster
