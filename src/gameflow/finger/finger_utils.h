// The lengths of the finger's animations in seconds, and small helpers of the hints.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"

namespace QEL_Tutorials {

struct FingerUtils {
  static constexpr float kInfinity = 1000;  // for a wait with no natural end
  static inline float SWIPE_ANIM_LEENGTH, TAP_ANIM_LENGTH, TAP_DOWN_ANIM_LENGTH, TAP_UP_ANIM_LENGTH, SHAKE_ANIM_LENGTH,
      ZOOM_ANIM_LENGTH, DOUBLE_TAP_ANIM_LENGTH, TWIST_ANIM_LENGTH, POINT_ANIM_LENGTH, WIPE_ANIM_LENGTH,
      CIRCLE_ANIM_LENGTH;

  static void Init(const Asset<SkeletonData>& skeletonData);
  static float GetAnimLength(const Asset<SkeletonData>& skeletonData, std::string_view name);  // 0 for an unknown one

  // Plays clip1 and then clip2, if there is one; the last may loop. With `delay` it waits first, and nothing loops.
  static void SetSkeletonAnimation(Ref<Skeleton> skeleton, std::string_view clip1, std::string_view clip2, bool delay,
                                   float delayFrom, float delayTo, bool loop);
  static TrackHandle SetAnimationAtRandomFrame(Puppet& state, int track, std::string_view name, bool loop);

  static void KillAndClear(const Tween& tween) { tween.Kill(); }
  static void KillAndClear(const Sequence& sequence) {
    sequence.Complete();
    sequence.Kill();
  }

  template <class Items>
  static Items Shuffle(Items items) {
    Random::Shuffle(items);
    return items;
  }
};

}  // namespace QEL_Tutorials
