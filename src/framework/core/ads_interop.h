// What the scene loader, the views, the pause and the sound need to know of ads, without knowing the ads manager.
#pragma once

#include "framework/core/safe_event.h"

namespace QEL {

class AdsInterop {
 public:
  static inline SafeEvent<bool> OnFullscreenAdVisibilityChanged;  // on every set
  static inline SafeEvent<bool> OnMuteSoundsChanged;              // only on a change

  static bool isFullscreenAdVisible() { return _fullscreen_ad_visible; }
  static void SetFullscreenAdVisible(bool visible) {
    _fullscreen_ad_visible = visible;
    OnFullscreenAdVisibilityChanged.Invoke(visible);
  }

  static bool isChildrenAudience() { return _children_audience; }
  static void SetChildrenAudience(bool children) { _children_audience = children; }

  static bool muteSounds() { return _mute_sounds; }
  static void SetMuteSounds(bool mute) {
    if (std::exchange(_mute_sounds, mute) != mute) OnMuteSoundsChanged.Invoke(mute);
  }

 private:
  static inline bool _fullscreen_ad_visible = false, _children_audience = false, _mute_sounds = false;
};

}  // namespace QEL
