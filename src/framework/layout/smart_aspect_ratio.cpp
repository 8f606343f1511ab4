/*
 * On a screen of another shape than the authored one, resizes the view by the first entry that
 * fits, then removes itself.
 */
#include "framework/layout/smart_aspect_ratio.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace QEL {

REGISTER(SmartAspectRatio);

void SmartAspectRatio::OnCreated() {
  const bool landscape = Screen::Height() < Screen::Width();
  const float authored = landscape ? defaultAspectX / defaultAspectY : defaultAspectY / defaultAspectX;
  const float ratio = landscape ? Screen::Aspect() : 1 / Screen::Aspect();
  if (Near(ratio, authored)) return;

  const int hundredths = Rounded(ratio * 100);
  // Entries must run from widest to narrowest, as the first match wins. 13:6 truncates to 216, so
  // a ratio of 2.17 fits it.
  const auto fits = [&](const Aspect& aspect) { return aspect.y == 0 || aspect.x * 100 / aspect.y <= hundredths; };
  if (const auto chosen = std::ranges::find_if(aspects, fits); chosen != aspects.end()) {
    const Ref<Camera> camera = Get<Camera>();
    camera->half_height = SizeForAspect(camera->half_height, camera->Aspect(), chosen->type, authored);
  }
  DestroyComponent();
}

}  // namespace QEL
