/*
 * Carries the store's answer, which may come on any thread, over to the game through
 * NextFrameCall. The listener puts up the panel when it is made, and its completion hides the
 * panel and calls back. A failure queues the store page and then takes the same path, so the
 * caller hears of both outcomes alike.
 */
#include "services/store/in_app_review.h"

#include "engine/platform/platform.h"
#include "framework/agents/next_frame_call.h"
#include "framework/scenes/loader_log.h"
#include "framework/settings/const_settings.h"
#include "framework/views/warning_panel.h"
#include "services/store/store_bridge.h"

namespace QEL {
namespace {

class InAppReviewAndroid : public AppReviewListener {
 public:
  explicit InAppReviewAndroid(Callback<> callback)
      : callback(std::move(callback)), progressPanel(WarningPanel::ShowPleaseWait(true, true)) {
    NextFrameCall::CheckAgent();  // another thread could not make it
  }

  void onComplete() override {
    // The call holds copies of the panel and the callback instead of `this`, since the listener
    // may be gone when it runs. The panel may be gone too, hence the test.
    NextFrameCall::Add({Owner::RunLong(), [panel = progressPanel, done = callback] {
                          if (panel) panel->HideMessage();
                          done();
                        }});
  }

  void onFailed() override {
    NextFrameCall::Add({Owner::RunLong(), InAppReview::OpenBrowser});
    onComplete();
  }

 private:
  const Callback<> callback;
  const Ref<WarningPanel> progressPanel;
};

}  // namespace

void InAppReview::Launch(Callback<> callback) {
  const auto review = std::make_shared<InAppReviewAndroid>(std::move(callback));
  if (!Shielded("Launch In-App review failed", [&] { StoreBridge::Current()->LaunchReview(review); }))
    review->onFailed();
}

void InAppReview::OpenBrowser() {
  const std::string link = ConstSettings::GetApplicationMarketURL();
  SceneManagement::Note("Open URL: {}", link);
  // A link of one character or none is noted in the log but not opened.
  if (link.size() > 1) Platform::OpenLink(link);
}

}  // namespace QEL
