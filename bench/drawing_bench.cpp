#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/device/resampling.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Moving, culling, sorting and batching, without the graphics driver. The aim is one call and under 1 ms.
void MovingSprites(benchmark::State& state) {
  constexpr int kSprites = 5000, kColumns = 100, kOrders = 7;
  const Ref<Node> stage = Node::Create("Stage");
  stage->Add<Camera>();
  const Asset<Picture> picture = Picture::Of(Texture::Make({32, 32}, kWhite));
  std::vector<Ref<Node>> nodes;
  for (int i = 0; i < kSprites; ++i) {
    const Ref<Sprite> sprite = nodes.emplace_back(Node::Create("Sprite", stage))->Add<Sprite>();
    sprite->picture = picture;
    sprite->order = i % kOrders;
  }

  float drift = 0;
  for (auto _ : state) {
    drift = Wrap(drift + 0.01f, 1);
    for (int i = 0; i < kSprites; ++i) {
      nodes[i]->SetLocalPosition(WithZ(Vec2(i % kColumns, i / kColumns) * 0.15f - Vec2(8 - drift, 4)));
    }
    Renderer::Rehearse();
  }
  state.counters["draw_calls"] = Renderer::DrawCalls();
  stage->Deactivate();
}
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond);

// A full atlas layer fitted to the size at which a club shows it, a band at a time, as on its way to the device.
void ResamplingALayer(benchmark::State& state) {
  const IVec2 size(kLargestPage), held = glm::round(Vec2(size) * (9 / 16.f));
  std::vector<Pixel> layer(size_t(size.x) * size.y);
  for (size_t i = 0; i < layer.size(); ++i) layer[i] = {uint8_t(i), uint8_t(i / 7), uint8_t(i / 13), 255};
  constexpr int kBand = 64;
  for (auto _ : state) {
    size_t rows = 0;
    Resampler resampler(size, held, kBand, [&](int, std::span<const Pixel> band) { rows += band.size(); });
    for (size_t first = 0; first < layer.size(); first += size_t(kBand) * size.x) {
      resampler.Take(std::span(layer).subspan(first, size_t(kBand) * size.x));
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(ResamplingALayer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
