#include "toolkit/shortcuts/skeleton_track_extensions.h"

#include "framework/agents/coroutine_handler.h"

namespace Additions::Extensions::SkeletonTrackExtensions {
namespace {

// Tells these handlers from an entry's others. They live in the entry, and so go with it.
Owner Marker() {
  static const Object kMarker;
  return &kMarker;
}

Routine PlayInTurn(Ref<Puppet> puppet, std::vector<std::string> names, Callback<> callback) {
  for (const std::string& name : names) {
    if (!puppet) co_return;
    co_await puppet->Play(name);
  }
  callback();
}

}  // namespace

void OnComplete(const TrackHandle& entry, Callback<> action) {
  RemoveAction(entry);
  entry->completed.Add(Marker(), [action]() mutable { std::exchange(action, {})(); });
}

void RemoveAction(const TrackHandle& entry) { entry->completed.Remove(Marker()); }

RoutineHandle PlaySequenceAnimations(Ref<Puppet> puppet, std::vector<std::string> names, Callback<> callback) {
  return CoroutineHandler::StartOnScene(PlayInTurn(puppet, std::move(names), std::move(callback)));
}

}  // namespace Additions::Extensions::SkeletonTrackExtensions
