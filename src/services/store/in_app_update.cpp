/*
 * Adds a loadable to the scene loader whose routine waits until Dispose clears an atomic flag. The
 * loadable owns the platform object, which points back only weakly, so the two do not keep each
 * other alive. Reports from the store write the progress and the getters read it, both under one
 * lock.
 */
#include "services/store/in_app_update.h"

#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL {

void InAppUpdate::Init() {
  SceneLoaderBase::AddLoadable(std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>()));
}

float InAppUpdateLoadable::progress() const {
  const std::scoped_lock lock(_lock);
  return _progress;
}

std::string InAppUpdateLoadable::GetProgressBytesString() const {
  const std::scoped_lock lock(_lock);
  return progressString;
}

Routine InAppUpdateLoadable::GetEnumerator() {
  std::shared_ptr<InAppUpdate::IPlatform> asked;
  {
    const std::scoped_lock lock(_lock);
    // The pointer is copied under the lock but used outside it. The default bridge answers within
    // the call, which leads to Dispose and the same lock, and a std::mutex must not be locked
    // twice by one thread.
    asked = platform;
  }
  // A check that could not be made counts as no update, so it does not hold up the scene.
  if (asked && !Shielded("Check app version", [&] { asked->CheckForUpdates(shared_from_this()); })) Dispose();
  co_await Until([this] { return isDone(); });
}

void InAppUpdateLoadable::Dispose() {
  std::shared_ptr<InAppUpdate::IPlatform> dropped;  // let go of outside the lock
  {
    const std::scoped_lock lock(_lock);
    dropped = std::move(platform);
  }
  // This ends the wait in GetEnumerator. A second Dispose finds an empty pointer and changes
  // nothing.
  isUpdateInProgress = false;
}

void InAppUpdateLoadable::OnBeginLoadUpdate(int64_t total) {
  const std::scoped_lock lock(_lock);
  totalBytes = total;
  _progress = 0;
}

void InAppUpdateLoadable::OnLoadProgressChanged(int64_t loaded) {
  const std::scoped_lock lock(_lock);
  // An unknown total of 0 gives 0 instead of a division by zero; 30 of 120 bytes give 0.25.
  _progress = totalBytes > 0 ? Saturate(float(loaded) / float(totalBytes)) : 0;
  progressString = LoadableObject::BytesToString(double(loaded), double(totalBytes));
}

void InAppUpdateAndroid::CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& target) {
  // The target is set before the bridge is asked, because the answer may come before that call
  // returns. `shared_from_this` needs this object to be held by a shared pointer, as Init does.
  loadable = target;
  StoreBridge::Current()->CheckForUpdate(shared_from_this());
}

void InAppUpdateAndroid::onSkippedAppUpdate() {
  if (const auto target = loadable.lock()) target->Dispose();
}

void InAppUpdateAndroid::onBeginLoadAppUpdate(int64_t total) {
  if (const auto target = loadable.lock()) target->OnBeginLoadUpdate(total);
}

void InAppUpdateAndroid::onLoadProgressAppUpdated(int64_t loaded) {
  if (const auto target = loadable.lock()) target->OnLoadProgressChanged(loaded);
}

}  // namespace QEL
