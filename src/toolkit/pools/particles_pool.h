// Hands out a copy of one effect that is not playing. The caller moves it and plays it.
#pragma once

#include "engine/render/particles/particles.h"
#include "toolkit/pools/pool_system.h"

namespace Game::Scripts::PoolModule {

class ParticlesPool : public Component,
                      public IPool<Particles>,
                      public IGetObjectCondition<Particles>,
                      public IObjectFactory<Particles> {
 public:
  AUTHORED(ParticlesPool, Component, _template, _particlesParent);

  Ref<Particles> GetObject() override { return _poolSystem.GetObjectOrNull(this, this); }
  Ref<Particles> GetObject(const std::vector<Ref<Particles>>& objects) override;
  Ref<Particles> CreateObject() override;

 private:
  Ref<Particles> _template;
  Ref<Node> _particlesParent;
  PoolSystem<Particles> _poolSystem;
};

}  // namespace Game::Scripts::PoolModule
