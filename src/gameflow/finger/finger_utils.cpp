/*
 * Reads the lengths of the hand's clips out of its skeleton data and starts clips on a skeleton,
 * singly, in pairs or after a random wait. Init has to run before any gesture that times its tween
 * by the stored lengths, which are zero until then.
 */
#include "gameflow/finger/finger_utils.h"

namespace QEL_Tutorials {

void FingerUtils::Init(const Asset<SkeletonData>& skeletonData) {
  // One clip stands for its family: the length of Swipe_Up times swipes in the other directions
  // too.
  SWIPE_ANIM_LEENGTH = GetAnimLength(skeletonData, "Swipe_Up");
  TAP_ANIM_LENGTH = GetAnimLength(skeletonData, "Tap");
  TAP_DOWN_ANIM_LENGTH = GetAnimLength(skeletonData, "Tap_Down");
  TAP_UP_ANIM_LENGTH = GetAnimLength(skeletonData, "Tap_Up");
  SHAKE_ANIM_LENGTH = GetAnimLength(skeletonData, "Shake");
  ZOOM_ANIM_LENGTH = GetAnimLength(skeletonData, "Zoom_In");
  DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(skeletonData, "Double_Tap");
  TWIST_ANIM_LENGTH = GetAnimLength(skeletonData, "Twist_ClockWise");
  POINT_ANIM_LENGTH = GetAnimLength(skeletonData, "Point_Up");
  WIPE_ANIM_LENGTH = GetAnimLength(skeletonData, "Wipe");
  CIRCLE_ANIM_LENGTH = GetAnimLength(skeletonData, "Circle_ClockWise");
}

float FingerUtils::GetAnimLength(const Asset<SkeletonData>& skeletonData, std::string_view name) {
  if (!skeletonData) {
    Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
    return 0;
  }
  const SkeletalAnimation* animation = skeletonData->FindAnimation(name);
  return animation ? animation->duration : 0;
}

void FingerUtils::SetSkeletonAnimation(Ref<Skeleton> skeleton, std::string_view clip1, std::string_view clip2,
                                       bool delay, float delayFrom, float delayTo, bool loop) {
  if (!skeleton) return Log::Info("SetAnimation: Anim is null");
  if (clip1.empty()) return;
  if (delay) {
    // The names are copied into strings, since the views may point at text that is gone when the
    // wait ends.
    Tween::After(skeleton, Random::Float(delayFrom, delayTo),
                 [skeleton, first = std::string(clip1), second = std::string(clip2)] {
                   SetSkeletonAnimation(skeleton, first, second, false, 0, 0, false);
                 });
    return;
  }
  // With `loop` set, "Tap" and "Idle" play Tap once and then repeat Idle; "Tap" alone repeats
  // itself.
  skeleton->Play(clip1, loop && clip2.empty());
  if (!clip2.empty()) skeleton->Queue(clip2, loop);
}

TrackHandle FingerUtils::SetAnimationAtRandomFrame(Puppet& state, int track, std::string_view name, bool loop) {
  const TrackHandle entry = state.Play(name, loop, track);
  // Starts at a random point of the clip, so puppets given the same one need not move in step.
  entry->time = Random::Float(0, GetAnimLength(state.GetData(), name));
  return entry;
}

}  // namespace QEL_Tutorials
