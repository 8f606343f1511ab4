/*
 * Times three costs of the skeletal dolls: animating a crowd of them, changing the outfit of one,
 * and reading the rig itself. The first two get their dolls from one helper and deactivate what
 * they made at the end, since a stage left active would be drawn in later benchmarks of the same
 * process.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr std::string_view kDoll = "characters/doll";

// The doll comes back with its data set and an outfit on. The data must be set first, as the
// outfit is taken from it.
Ref<Skeleton> AddDoll(const Ref<Node>& parent) {
  const Ref<Skeleton> doll = Node::Create("Doll", parent)->Add<Skeleton>();
  doll->SetData(Catalog::Load<SkeletonData>(kDoll));
  doll->Wear(doll->GetData()->SampleSkins());
  return doll;
}

// Playing, posing, sorting and batching thirty dolls of forty parts. The aim is under 0.5 ms.
void AnimatedSkeletons(benchmark::State& state) {
  constexpr int kDolls = 30;
  const char* const kAnimations[] = {"walk", "dancing_10", "idle_2", "soccer_run", "happy_finish_5"};
  const Ref<Node> stage = Node::Create("Stage");
  stage->Add<Camera>();
  std::vector<Ref<Skeleton>> dolls;
  // With five animations for thirty dolls, each plays on six: dolls 0, 5, 10 and so on walk.
  for (int i = 0; i < kDolls; ++i)
    dolls.emplace_back(AddDoll(stage))->Play(kAnimations[i % std::size(kAnimations)], true);

  for (auto _ : state) {
    // The dolls are advanced by hand with a fixed step, as no engine frame runs here.
    for (const Ref<Skeleton>& doll : dolls) doll->Advance(1.f / 60);
    Renderer::Rehearse();
  }
  state.counters["draw_calls"] = Renderer::DrawCalls();
  stage->Deactivate();
}
BENCHMARK(AnimatedSkeletons)->Unit(benchmark::kMillisecond);

// Composing an outfit, putting it on and finding its pictures. The aim is under 0.05 ms.
void Redressing(benchmark::State& state) {
  const Ref<Skeleton> doll = AddDoll({});
  for (auto _ : state) {
    doll->Wear(doll->GetData()->SampleSkins());
    benchmark::DoNotOptimize(doll->PoseBounds());
  }
  doll->GetNode()->Deactivate();
}
BENCHMARK(Redressing)->Unit(benchmark::kMillisecond);

void ReadingTheDollRig(benchmark::State& state) {
  // Calls the loader itself, not Catalog::Load as the dolls do, so that each turn reads the rig.
  for (auto _ : state) benchmark::DoNotOptimize(SkeletonData::Load(*Catalog::Find(SkeletonData::kContentKind, kDoll)));
}
BENCHMARK(ReadingTheDollRig)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
