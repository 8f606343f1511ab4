/*
 * Takes four kinds of transition from covering the screen to their end. Each PrepareTransition
 * covers the screen and names the step to run behind the cover; from there the flow goes through
 * ads or offers to LoadAction. The two that change the scene end in LoadTargetAndComplete, while
 * the simulations call Complete themselves and then the caller's callback. An offer's scene splits
 * a simulation in two: the screen is uncovered for it, and CompleteOffer covers it again.
 */
#include "framework/scenes/transitions.h"

#include "framework/core/ads_interop.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "services/analytics/analytics_manager.h"

namespace QEL::SceneManagement {
namespace {

constexpr float kJustBegun = 0.01f;

}  // namespace

void TransitionHandlerMain::PrepareTransition() {
  Note("Prepare default transition {}", fade_type);
  Cover({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  CheckAllOffers(World::ActiveScene());
}

Routine TransitionHandlerMain::LoadAction() {
  ShowLoading();
  SceneLoaderBase::ChangeLoadProgress(kJustBegun);
  co_await LoadTargetAndComplete(/*progress_base=*/0.05f, /*progress_share=*/1);
}

void TransitionViaEmpty::PrepareTransition() {
  Note("Prepare transition via empty");
  Cover({this, &TransitionViaEmpty::SceneFaded});
}

void TransitionViaEmpty::SceneFaded() {
  ScreenObscured();
  ShowLoading();
  SceneLoaderBase::ChangeLoadProgress(kJustBegun);
  RoutineScheduler::Start(this, LoadEmptyScene());
}

Routine TransitionViaEmpty::LoadEmptyScene() {
  Note("Load empty scene");
  // Read before the empty scene is added, so that the unload and the offers both get the name of
  // the scene being left.
  const std::string current_scene = World::ActiveScene();
  World::AddEmptyScene(std::string(SceneLoaderBase::none_scene));
  for (const auto unload = World::Unload(current_scene); unload && !unload->IsDone();) {
    // The unload fills the first half of the bar: 0.8 of it shows as 0.4. LoadAction goes on from
    // 0.6.
    SceneLoaderBase::ChangeLoadProgress(unload->Progress() / 2);
    co_await NextFrame();
  }
  Catalog::ReleaseUnused();
  // The cover turns transparent for an offer with ads; LoadAction sets it back to 1 before the
  // target loads.
  if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
  ServiceFade::SetAlpha(1);
  co_await LoadTargetAndComplete(/*progress_base=*/0.6f, /*progress_share=*/0.5f);
}

SimulationTransitionHandler::SimulationTransitionHandler(std::string name, Callback<> screen_changed,
                                                         Callback<> show_ads, float fade_duration, FadeType fade_type)
    : TransitionHandler(std::move(name), fade_duration, fade_type),
      _screen_changed(std::move(screen_changed)),
      _show_ads(std::move(show_ads)) {
  visible_loading_ui = false;
  fade_color = kBlack;
}

void SimulationTransitionHandler::PrepareTransition() {
  Note("Prepare simulation transition without change scene");
  Cover({this, &SimulationTransitionHandler::ScreenGotObscured});
}

void SimulationTransitionHandler::ScreenGotObscured() {
  ScreenObscured();
  // Without an ad callback, or with a fullscreen ad already up, the load goes on at once.
  // Otherwise ContinueAfterAd comes before the ad is asked for, and a false answer also goes
  // straight on.
  if (!_show_ads || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
  ContinueAfterAd();
  if (!_show_ads()) ContinueLoad();
}

Routine SimulationTransitionHandler::LoadAction() {
  co_await LoadAndWait(Clock::RealNow());
  CompleteAndTell();
}

Routine SimulationTransitionHandler::LoadAndWait(double started_at) {
  if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    ShowLoading();
    co_await SceneLoaderBase::LoadResourcesAction();
  }
  // Counts from started_at, so the time spent on the loadables is part of the least duration: with
  // 2 seconds set and 1.5 spent, 0.5 remain.
  co_await WaitOutAnimation(started_at);
  co_await Until([this] { return allow_done_transition; });
}

void SimulationTransitionHandler::CompleteAndTell() {
  Complete();
  Note("Simulation call Screen Changed event");
  Shielded("On Screen Changed", [&] { _screen_changed.CallUnguarded(); });
}

// The name is copied for the base and moved only into the member, which works because bases are
// initialised before members.
SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string name, Callback<> screen_changed,
                                                                     float fade_duration, FadeType fade_type)
    : SimulationTransitionHandler(name, std::move(screen_changed), {}, fade_duration, fade_type),
      _transition_name(std::move(name)) {}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
  ScreenObscured();
  const OfferReply reply =
      SceneLoaderBase::CheckAllOffers(_transition_name, std::string(SceneLoaderBase::transition_simulation));
  if (reply == OfferReply::Skipped) return ContinueLoad();
  if (reply == OfferReply::ShowWithAds) return ContinueAfterAd();

  ShowLoading();
  Note("Load Offer scene: {}", target_scene);
  const std::shared_ptr<SceneLoad> load = World::Load(target_scene, LoadMode::Additive);
  if (!load) return ContinueLoad();
  load_started = true;
  RoutineScheduler::Start(this, LoadOfferScene(load));
}

// The load is already running, so the two waits overlap: 2 seconds of animation and 3 of loading
// take 3, not 5. The load is taken by value, since a reference could dangle once the caller has
// returned.
Routine SimulationTransitionOffersHandler::LoadOfferScene(std::shared_ptr<SceneLoad> load) {
  co_await WaitOutAnimation(Clock::RealNow());
  while (!load->IsDone()) co_await NextFrame();
  World::SetActiveScene(target_scene);
  load_started = false;
  Uncover();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
  Note("Complete offer");
  Cover({this, [this] { ContinueLoad(); }});
}

Routine SimulationTransitionOffersHandler::LoadAction() {
  const double started_at = Clock::RealNow();
  // The names differ once target_scene holds an offer's scene instead of the transition's own.
  // That scene goes first; a null unload skips the wait.
  if (target_scene != _transition_name) {
    for (const auto unload = World::Unload(target_scene); unload && !unload->IsDone();) co_await NextFrame();
    target_scene = _transition_name;
  }
  co_await LoadAndWait(started_at);
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, _transition_name);
  CompleteAndTell();
}

}  // namespace QEL::SceneManagement
