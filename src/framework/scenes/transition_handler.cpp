#include "framework/scenes/transition_handler.h"

#include "framework/agents/next_frame_call.h"
#include "framework/core/ads_interop.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "framework/views/warning_panel.h"

namespace QEL::SceneManagement {
namespace {

float OrDefault(float duration) { return duration < 0 ? SceneLoaderBase::transition_duration() : duration; }

}  // namespace

TransitionHandler::TransitionHandler(std::string target_scene, float fade_duration, FadeType fade_type)
    : fade_out_duration(OrDefault(fade_duration)),
      fade_in_duration(fade_out_duration),
      target_scene(std::move(target_scene)),
      fade_type(fade_type) {}

Ref<TransitionHandler> TransitionHandler::VisibleLoading(bool visible) {
  visible_loading_ui = visible;
  return this;
}

Ref<TransitionHandler> TransitionHandler::FadeColor(Color color) {
  fade_color = color;
  return this;
}

Ref<TransitionHandler> TransitionHandler::HandleILoadable(bool handle_all_resources) {
  handle_loadables = handle_all_resources;
  return this;
}

Ref<TransitionHandler> TransitionHandler::AnimationDuration(float duration) {
  animation_duration = duration;
  return this;
}

Ref<TransitionHandler> TransitionHandler::FadeInDuration(float in_fade) {
  fade_in_duration = OrDefault(in_fade);
  return this;
}

Ref<TransitionHandler> TransitionHandler::FadeOutDuration(float out_fade) {
  fade_out_duration = OrDefault(out_fade);
  return this;
}

Ref<TransitionHandler> TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  Note("Set Wait of allowance to complete transition");
  allow_screen_obscured_event = allow;
  return this;
}

Ref<TransitionHandler> TransitionHandler::AllowSceneActivation(bool allow) {
  Note("Allow scene activation state changed to {}", allow ? "True" : "False");
  allow_done_transition = allow;
  if (_operation) _operation->held = !allow;
  return this;
}

void TransitionHandler::Stop() {
  const Ref<TransitionHandler> running = SceneLoaderBase::GetTransitionHandler();
  if (!running) return;
  Note("Stop transition action");
  // Loads take their turns, so one that stayed held would block all later ones.
  if (running->_operation) running->_operation->held = false;
  running->fade_out_duration = 0;
  // Uncovering calls the pending step of an interrupted fade, unless its owner has gone by then.
  TransitionHandler& stopped = *running;
  stopped.Expire();
  stopped.Complete();
}

bool TransitionHandler::IsValid() {
  if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
    Complain("Switch to Null scene is impossible!");
    return false;
  }
  NextFrameCall::Add({this, &TransitionHandler::NextFrameInit});
  return true;
}

void TransitionHandler::Cover(Callback<> next_step) {
  if (fade_type == FadeType::FillAmount) {
    ServiceFade::FadeScreenFillAmount(1, fade_in_duration, std::move(next_step), visible_loading_ui);
  } else {
    ServiceFade::FadeScreen(1, fade_in_duration, std::move(next_step), fade_color);
  }
}

void TransitionHandler::Uncover() {
  if (visible_loading_ui) ServiceFade::HideLoadingUI();
  if (fade_type == FadeType::FillAmount) {
    ServiceFade::FadeScreenFillAmount(0, fade_out_duration, {}, visible_loading_ui);
  } else {
    ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
  }
}

void TransitionHandler::ScreenObscured() {
  if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

void TransitionHandler::ShowLoading() {
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
  if (reply == OfferReply::ShowWithAds) {
    ContinueAfterAd();
  } else {
    ContinueLoad();
  }
  return reply;
}

void TransitionHandler::ContinueAfterAd() {
  AdsInterop::OnFullscreenAdVisibilityChanged.Add(this, &TransitionHandler::ContinueLoadAfterAdsOfferDone);
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
  if (adsVisible) return;
  AdsInterop::OnFullscreenAdVisibilityChanged.Remove(this);
  Note("Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  if (std::exchange(load_started, true)) {
    return Note(
        "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load already "
        "started.");
  }
  Note("Start coroutine of Load scene resources");
  RoutineScheduler::Start(this, LoadAction());
}

Routine TransitionHandler::WaitOutAnimation(double started_at) {
  const float left = animation_duration - float(Clock::RealNow() - started_at);
  if (left > 0) co_await RealSeconds(left);
}

Routine TransitionHandler::LoadTargetAndComplete(float progress_base, float progress_share) {
  const double started_at = Clock::RealNow();
  if (handle_loadables) co_await SceneLoaderBase::LoadResourcesAction();
  if (!StartTargetLoad()) co_return;
  co_await WaitOutAnimation(started_at);
  while (!_operation->IsDone()) {
    SceneLoaderBase::ChangeLoadProgress(std::min(progress_base + _operation->Progress() * progress_share, 1.f));
    co_await NextFrame();
  }
  SceneLoaderBase::ChangeLoadProgress(1);
  co_await Until([this] { return allow_done_transition && SceneLoaderBase::IsSceneActive(target_scene); });
  Complete();
}

bool TransitionHandler::StartTargetLoad() {
  Note("Load target scene: {}", target_scene);
  if (!World::HasScene(target_scene)) target_scene = SceneLoaderBase::first_scene();
  _operation = World::Load(target_scene);
  if (!_operation) {
    Complain(fmt::format("First scene {} are not found.", target_scene));
    WarningPanel::ShowNoConnection(/*layer_above_fade=*/true);
    return false;
  }
  _operation->held = !allow_done_transition;
  return true;
}

void TransitionHandler::Complete() {
  Uncover();
  SceneLoaderBase::CompleteTransition();
}

}  // namespace QEL::SceneManagement
