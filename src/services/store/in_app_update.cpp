#include "services/store/in_app_update.h"

#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL {

void InAppUpdate::Init() { SceneLoaderBase::AddLoadable(std::make_shared<InAppUpdateLoadable>()); }

float InAppUpdateLoadable::progress() const {
  const int64_t total = totalBytes;
  return total > 0 ? Saturate(float(loadedBytes) / float(total)) : 0;
}

std::string InAppUpdateLoadable::GetProgressBytesString() const {
  const int64_t loaded = loadedBytes;
  return loaded == kNothingYet ? "..." : LoadableObject::BytesToString(double(loaded), double(totalBytes));
}

Routine InAppUpdateLoadable::GetEnumerator() {
  if (!Shielded("Check app version", [this] { StoreBridge::Current()->CheckForUpdate(shared_from_this()); })) Dispose();
  co_await Until([this] { return isDone(); });
}

void InAppUpdateLoadable::onBeginLoadAppUpdate(int64_t total) {
  loadedBytes = kNothingYet;
  totalBytes = total;
}

}  // namespace QEL
