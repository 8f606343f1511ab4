/*
 * Builds a scene as YAML text, loads it, then times whole frames in which the dolls are moved and
 * each casts a ray ahead. Loading the scene and finding the dolls stay outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/frame.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace {

// 600 idle colliders, 10 balls at rest, and 20 dolls that walk and look ahead in every frame.
void FrameOfAClubsColliders(benchmark::State& state) {
  std::string yaml = "- {at: [0, -6], node: Floor, BoxCollider: {size: [700, 1]}}\n";
  // Two things share each x from 0 to 299, and two in three are triggers: number 0 is solid, 1 and
  // 2 are not.
  for (int i = 0; i < 600; ++i) {
    yaml += fmt::format("- {{node: Thing, at: [{}, {}], BoxCollider: {{trigger: {}}}}}\n", i / 2, i % 5, i % 3 > 0);
  }
  for (int i = 0; i < 10; ++i) {
    yaml += fmt::format("- {{node: Ball, at: [{}, -5], Body: {{}}, CircleCollider: {{}}}}\n", i * 9);
  }
  for (int i = 0; i < 20; ++i) {
    yaml += fmt::format("- {{node: Doll, tag: Doll, at: [{}, 2], CapsuleCollider: {{size: [2, 4]}}}}\n", i * 14);
  }
  World::LoadNow("Bench", Data::FromYaml(yaml));
  const std::vector<Ref<Node>> dolls = World::FindAllTagged("Doll");
  int frame = 0;
  for (auto _ : state) {
    // Right for frames 0 to 299, left for 300 to 599: 9 units each way, so a long run keeps the
    // dolls among the same colliders.
    const float facing = frame++ / 300 % 2 == 0 ? 1 : -1;
    for (const Ref<Node>& doll : dolls) {
      doll->MoveBy(Vec2(facing * 0.03f, 0));
      benchmark::DoNotOptimize(Physics::CastRay(doll->Position(), {facing, 0}, 5));
    }
    RunFrame(1.0 / 60);
  }
}
BENCHMARK(FrameOfAClubsColliders)->Unit(benchmark::kMillisecond);

}  // namespace
