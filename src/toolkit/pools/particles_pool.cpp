/*
 * Serves as both condition and factory for its own pool system, so an effect is free again once it
 * stops playing, without being given back.
 */
#include "toolkit/pools/particles_pool.h"

namespace Game::Scripts::PoolModule {

REGISTER(ParticlesPool);

Ref<Particles> ParticlesPool::GetObject(const std::vector<Ref<Particles>>& objects) {
  const auto idle =
      std::ranges::find_if(objects, [](const Ref<Particles>& each) { return each && !each->IsPlaying(); });
  return idle == objects.end() ? nullptr : *idle;
}

Ref<Particles> ParticlesPool::CreateObject() {
  // Made on first need, unless a parent was authored.
  if (!_particlesParent) _particlesParent = Node::Create("[Particles]");
  const Ref<Particles> copy = MakeCopy(_template);
  copy->GetNode()->SetParent(_particlesParent);
  return copy;
}

}  // namespace Game::Scripts::PoolModule
