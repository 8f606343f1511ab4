// What to do when a skeleton's animation is over.
#pragma once

#include "engine/animation/skeleton/puppet.h"
#include "engine/prelude.h"

namespace Additions::Extensions::SkeletonTrackExtensions {

// At the entry's first completion only, even if it loops. A second call replaces the action.
void OnComplete(const TrackHandle& entry, Callback<> action);
void RemoveAction(const TrackHandle& entry);
// One after another on track 0. The routine ends with the scene.
RoutineHandle PlaySequenceAnimations(Ref<Puppet> puppet, std::vector<std::string> names, Callback<> callback = {});

}  // namespace Additions::Extensions::SkeletonTrackExtensions
