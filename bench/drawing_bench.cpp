#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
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

}  // namespace
}  // namespace engine
