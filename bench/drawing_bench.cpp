#include <benchmark/benchmark.h>

#include "clubs/draw/painting/canvas.h"
#include "clubs/draw/spray/painting_process.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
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

// The same layer shown at half its size, as it often is: each texel the mean of a block of two by two.
void HalvingALayer(benchmark::State& state) {
  const IVec2 size(kLargestPage), held = size / 2;
  std::vector<Pixel> layer(size_t(size.x) * size.y);
  for (size_t i = 0; i < layer.size(); ++i) layer[i] = {uint8_t(i), uint8_t(i / 7), uint8_t(i / 13), 255};
  constexpr int kBand = 16;
  for (auto _ : state) {
    size_t rows = 0;
    if (state.range(0)) {
      for (size_t first = 0; first < layer.size(); first += size_t(kBand) * size.x) {
        rows += Halved(std::span(layer).subspan(first, size_t(kBand) * size.x), {size.x, kBand}).size();
      }
    } else {
      Resampler resampler(size, held, kBand, [&](int, std::span<const Pixel> band) { rows += band.size(); });
      for (size_t first = 0; first < layer.size(); first += size_t(kBand) * size.x) {
        resampler.Take(std::span(layer).subspan(first, size_t(kBand) * size.x));
      }
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(HalvingALayer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

namespace Location::DrawClub {
namespace {

// The colour lab's spray over a figure: the finger sweeps to and fro for three seconds, the trail following it within
// the figure's bounds, and the figure takes the paint as the stroke ends. A frame of it, drawing rehearsed.
void SprayedStroke(benchmark::State& state) {
  constexpr int kFramesAStroke = 180;
  World::LoadNow("Bench", Data::FromYaml(R"(
- {node: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {half_height: 6.4}}
- node: Figure
  PaintingProcess: {trailTemplate: spray_trail, targetSprite: ./Look, currentSize: 4, margin: 0.1}
  children: [{node: Look, Sprite: {picture: figure_star}}]
)",
                                         "clubs/draw/Bench.scene.yaml"));
  const auto painting = World::Find<PaintingProcess>();
  painting->SetBoundsPositions();
  painting->SetColor(Color::Hex(0x8c6cf2));
  const auto camera = Camera::Main();
  const Rect bounds = painting->Bounds();
  int frame = 0;
  for (auto _ : state) {
    const float along = float(frame % kFramesAStroke) / kFramesAStroke;
    const Vec2 finger(Lerp(bounds.min.x, bounds.max.x, std::abs(std::sin(along * 12))),
                      Lerp(bounds.min.y, bounds.max.y, along));
    if (frame % kFramesAStroke == 0) {
      InputFeed::FingerDown(0, camera->WorldToScreen(finger));
      painting->StartPaint();
    } else {
      InputFeed::FingerMove(0, camera->WorldToScreen(finger));
    }
    RunFrame(1.0 / 60);
    Renderer::Rehearse();
    if (++frame % kFramesAStroke == 0) {
      InputFeed::FingerUp(0, camera->WorldToScreen(finger));
      painting->FinishPaint();
    }
  }
  state.counters["draw_calls"] = Renderer::DrawCalls();
}
BENCHMARK(SprayedStroke)->Unit(benchmark::kMillisecond);

// The studio's canvas at its shipped size, 400 by 300 texels, with a photo whose every texel is opaque: a brush
// stroke in each frame at a finger that sweeps to and fro, and the rows that it changed read as the device is sent
// them.
void BrushStroke(benchmark::State& state) {
  constexpr IVec2 kPhoto{400, 300};
  constexpr int kRows = 2 * PaintingProcessVariant::kBrushRadius;
  World::LoadNow("Bench", Data::FromYaml(R"(
- {node: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {half_height: 6.4}}
- node: Canvas
  scale: 0.8
  Sprite: {picture: canvas_blank}
  PaintingTexture: {percent: 1}
  TransparentTextureController: {mainPaintingTextureController: ., transparentFromStart: true}
)",
                                         "clubs/draw/Bench.scene.yaml"));
  RunFrame(1.0 / 60);
  const auto canvas = World::Find<TransparentTextureController>();
  const Asset<Texture> photo = Texture::Make(kPhoto);
  for (int y = 0; y < kPhoto.y; ++y) {
    for (int x = 0; x < kPhoto.x; ++x) photo->Set({x, y}, Color(x / 400.f, y / 300.f, 0.5f, 1));
  }
  canvas->RestartTextute(Picture::Of(photo));
  PaintingProcessVariant brush;
  brush.Init(nullptr, canvas->GetPaintingTexture());
  const Texture& texels = *canvas->GetPaintingTexture()->WorkingTexture();
  int frame = 0;
  for (auto _ : state) {
    const float along = float(frame++ % 600) / 600;
    const Vec3 tip(1.6f * std::sin(along * 40), 2.4f * along - 1.2f, 0);
    brush.Process(tip);
    const int row = int((tip.y / 2.4f + 0.5f) * kPhoto.y) - PaintingProcessVariant::kBrushRadius;
    benchmark::DoNotOptimize(texels.ReadRows(std::clamp(row, 0, kPhoto.y - kRows), kRows));
  }
}
BENCHMARK(BrushStroke)->Unit(benchmark::kMillisecond);

// The frame in which the still life changed and a brush starts: the still-life camera draws it, the picture is made
// a PNG in Base64 and stored, read back, and the canvas starts again with it.
void NewPhoto(benchmark::State& state) {
  World::LoadNow("Bench", Data::FromYaml(R"(
- {node: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {half_height: 6.4}}
- {node: StillLifeCamera, at: [0, 0.4, -10], Camera: {enabled: false, half_height: 1.35, layers: PaintingCanvas, background: "#ffffff00"}}
- {node: Vase, layer: PaintingCanvas, at: [0, 0], Sprite: {picture: still_vase}}
- {node: Apple, layer: PaintingCanvas, at: [1.2, -0.1], Sprite: {picture: still_apple}}
- {node: Pear, layer: PaintingCanvas, at: [-1.2, -0.1], Sprite: {picture: still_pear}}
- node: Canvas
  at: [6, 0]
  scale: 0.8
  Sprite: {picture: canvas_blank}
  PaintingTexture: {percent: 0.7}
  TransparentTextureController: {mainPaintingTextureController: ., transparentFromStart: true}
  PaintingProcessController: {printScreenSaverController: ., transparentTextureController: ., targetPaintingTexture: .}
  PrintScreenSaverController: {size: [400, 300], name: DrawClub_StillLife, GCamera: /StillLifeCamera, isTransparent: true}
)",
                                         "clubs/draw/Bench.scene.yaml"));
  RunFrame(1.0 / 60);
  const auto canvas = World::Find<PaintingProcessController>();
  for (auto _ : state) {
    canvas->ResetProcess();
    canvas->InitProcess();
  }
  state.counters["revealable_texels"] = canvas->targetPaintingTexture->PixelsToReveal();
}
BENCHMARK(NewPhoto)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Location::DrawClub
