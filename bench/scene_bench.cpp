/*
 * Times an idle frame of a large scene and the loading of a smaller one, both generated by the
 * same function. The text is parsed and turned into binary before the timing starts, so the
 * loading benchmark covers reading the binary form and building the nodes, but no YAML.
 */
#include <benchmark/benchmark.h>

#include "engine/core/frame.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"

namespace {

class Idler : public Component {
 public:
  AUTHORED(Idler, Component, speed, neighbour);
  float speed = 0;
  Ref<Idler> neighbour;
};
REGISTER(Idler);

// Spelt out and in its cooked form, as a hand-written scene of that size would be.
std::string CookedScene(int nodes) {
  std::string yaml;
  // Each turn writes a parent and its child, so 10000 nodes take 5000 turns, and an odd count
  // comes out one short.
  for (int i = 0; i < nodes / 2; ++i) {
    yaml += fmt::format(
        "- {{node: N{0}, at: [{0}, 1], Idler: {{speed: 2, neighbour: ./C}}, children: [{{node: C, Idler: {{}}, "
        "Sprite: {{order: 1, color: pink}}}}]}}\n",
        i);
  }
  return Data::FromYaml(yaml).ToBinary();
}

void FrameOf10000IdleNodes(benchmark::State& state) {
  World::LoadNow("Bench", Data::FromBinary(CookedScene(10000)));
  // One frame runs untimed, so that work done only in the first frame after loading is not
  // counted.
  RunFrame(0.02);
  for (auto _ : state) RunFrame(1.0 / 60);
}
BENCHMARK(FrameOf10000IdleNodes)->Unit(benchmark::kMillisecond);

void LoadSceneOf3000Nodes(benchmark::State& state) {
  const std::string cooked = CookedScene(3000);
  for (auto _ : state) World::LoadNow("Bench", Data::FromBinary(cooked));
}
BENCHMARK(LoadSceneOf3000Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
