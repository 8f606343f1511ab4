// A skeleton in the world. All that it can do is in puppet.h.
//
//   Skeleton: {data: characters/doll, skins: [body/brown], animation: idle_1, order: 3}
#pragma once

#include "engine/animation/skeleton/puppet.h"
#include "engine/render/drawable.h"

namespace engine {

class Skeleton : public Drawable, public Puppet {
 public:
  AUTHORED(Skeleton, Drawable, _data, _skins, _animation, _loop, speed, real_time);
  BINDABLE(PlayOnce, PlayLooped);

  void PlayOnce(const std::string& name) { Play(name); }
  void PlayLooped(const std::string& name) { Play(name, true); }

  Rect LocalBounds() const override { return PoseBounds(); }
  void Draw(Batch& batch) override { DrawPose(batch); }
  void CheckAuthoring() override { CheckAuthored(); }

 protected:
  void OnCreated() override { Prepare(); }
  void OnEnabled() override { SetRunning(true); }
  void OnDisabled() override { SetRunning(false); }
  Data JournalDetails() const override;
};

}  // namespace engine
