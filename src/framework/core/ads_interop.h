// What the scene loader, the views, the pause and the sound need to know of ads, without knowing the ads manager.
#pragma once

#include "framework/core/safe_event.h"

namespace QEL {

class AdsInterop {
 public:
  static inline SafeEvent<bool> OnFullscreenAdVisibilityChanged;  // on every set
  static inline SafeEvent<bool> OnMuteSoundsChanged;              // only on a change

  static bool isFullscreenAdVisible() { return fullscreenAdVisibleField; }
  static void SetFullscreenAdVisible(bool visible) {
    fullscreenAdVisibleField = visible;
    OnFullscreenAdVisibilityChanged.Invoke(visible);
  }

  static bool isChildrenAudience() { return _children_audience; }
  static void SetChildrenAudience(bool children) { _children_audience = children; }

  static bool muteSounds() { return muteSoundsField; }
  static void SetMuteSounds(bool mute) {
    if (std::exchange(muteSoundsField, mute) != mute) OnMuteSoundsChanged.Invoke(mute);
  }

 private:
  static inline bool fullscreenAdVisibleField = false, _children_audience = false, muteSoundsField = false;
};

}  // namespace QEL
