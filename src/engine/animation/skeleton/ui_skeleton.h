// A skeleton in a canvas, with its pivot on the node's. All that it can do is in puppet.h.
//
//   UiSkeleton: {data: characters/doll, animation: idle_1, zoom: 0.5}
#pragma once

#include "engine/animation/skeleton/puppet.h"
#include "engine/ui/canvas.h"

namespace engine {

class UiSkeleton : public UiGraphic, public Puppet {
 public:
  AUTHORED(UiSkeleton, UiGraphic, _data, _skins, _animation, _loop, speed, real_time, zoom);

  void Draw(Batch& batch) override;
  void CheckAuthoring() override { CheckAuthored(); }

  float zoom = 1;  // canvas units to a pixel of its art

 protected:
  void OnCreated() override;
  void OnEnabled() override { SetRunning(true); }
  void OnDisabled() override { SetRunning(false); }
  Data JournalDetails() const override;
};

}  // namespace engine
