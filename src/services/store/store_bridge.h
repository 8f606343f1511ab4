// The store's own review and update flows. Their listeners may be called on any thread.
// There is no store here: a review fails, and there is never an update. A port brings a bridge of its own.
#pragma once

#include <cstdint>
#include <memory>

namespace QEL {

class AppReviewListener {
 public:
  virtual ~AppReviewListener() = default;
  virtual void onComplete() = 0;
  virtual void onFailed() = 0;
};

class AppUpdateListener {
 public:
  virtual ~AppUpdateListener() = default;
  virtual void onSkippedAppUpdate() = 0;
  virtual void onBeginLoadAppUpdate(int64_t totalBytes) = 0;
  virtual void onLoadProgressAppUpdated(int64_t loadedBytes) = 0;
};

class StoreBridge {
 public:
  static std::unique_ptr<StoreBridge>& Current() {
    static auto bridge = std::make_unique<StoreBridge>();
    return bridge;
  }

  virtual ~StoreBridge() = default;
  virtual void LaunchReview(std::shared_ptr<AppReviewListener> listener) { listener->onFailed(); }
  virtual void CheckForUpdate(std::shared_ptr<AppUpdateListener> listener) { listener->onSkippedAppUpdate(); }
};

}  // namespace QEL
