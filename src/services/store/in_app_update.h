// Holds the very first scene change until the store says that there is nothing to install. After a download it goes on
// holding: the store then restarts the game.
#pragma once

#include <atomic>

#include "framework/scenes/loadable.h"
#include "services/store/store_bridge.h"

namespace QEL {

struct InAppUpdate {
  static void Init();
};

// The store's thread writes only the three atomic fields.
class InAppUpdateLoadable : public ILoadable,
                            public AppUpdateListener,
                            public std::enable_shared_from_this<InAppUpdateLoadable> {
 public:
  const std::string& identifier() const override { return _identifier; }
  bool isDone() const override { return !isUpdateInProgress; }
  float progress() const override;
  std::string GetProgressBytesString() const override;
  Routine GetEnumerator() override;
  void Dispose() override { isUpdateInProgress = false; }

  void onSkippedAppUpdate() override { Dispose(); }
  void onBeginLoadAppUpdate(int64_t total) override;
  void onLoadProgressAppUpdated(int64_t loaded) override { loadedBytes = loaded; }

 private:
  static constexpr int64_t kNothingYet = -1;

  const std::string _identifier = "Update application version";
  std::atomic<bool> isUpdateInProgress = true;
  std::atomic<int64_t> totalBytes = 0, loadedBytes = kNothingYet;
};

}  // namespace QEL
