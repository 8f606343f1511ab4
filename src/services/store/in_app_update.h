// Holds the very first scene change until the store says that there is nothing to install. After a download it goes on
// holding: the store then restarts the game.
#pragma once

#include <atomic>
#include <mutex>

#include "framework/scenes/loadable.h"
#include "services/store/store_bridge.h"

namespace QEL {

class InAppUpdateLoadable;

struct InAppUpdate {
  static void Init();

  // Whoever can ask the store. It reports to the loadable, from any thread.
  class IPlatform {
   public:
    virtual ~IPlatform() = default;
    virtual void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) = 0;
  };
};

// The store's thread reports through the three public calls; the main thread reads.
class InAppUpdateLoadable : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
 public:
  explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform) : platform(std::move(platform)) {}

  const std::string& identifier() const override { return _identifier; }
  bool isDone() const override { return !isUpdateInProgress; }
  float progress() const override;
  std::string GetProgressBytesString() const override;
  Routine GetEnumerator() override;

  void Dispose() override;
  void OnBeginLoadUpdate(int64_t total);
  void OnLoadProgressChanged(int64_t loaded);

 private:
  const std::string _identifier = "Update application version";
  std::atomic<bool> isUpdateInProgress = true;
  mutable std::mutex _lock;  // over all that follows
  int64_t totalBytes = 0;
  float _progress = 0;
  std::string progressString = "...";
  std::shared_ptr<InAppUpdate::IPlatform> platform;
};

// Asks the store bridge, and passes on what it hears for as long as the loadable lives.
class InAppUpdateAndroid : public InAppUpdate::IPlatform,
                           public AppUpdateListener,
                           public std::enable_shared_from_this<InAppUpdateAndroid> {
 public:
  void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& target) override;

  void onSkippedAppUpdate() override;
  void onBeginLoadAppUpdate(int64_t total) override;
  void onLoadProgressAppUpdated(int64_t loaded) override;

 private:
  std::weak_ptr<InAppUpdateLoadable> loadable;
};

}  // namespace QEL
