#include "framework/scenes/scene_offer.h"

#include "engine/platform/platform.h"
#include "framework/core/qel_debug.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL::SceneManagement {
namespace {

constexpr int kSleepSeconds = 60;

}  // namespace

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
  const std::string own_scene = OfferScene();
  if (target_scene == own_scene) {
    Log::Error("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
               own_scene);
    return OfferReply::Skipped;
  }
  const bool stays = !allowOnSameScene && current_scene == target_scene;
  if (current_scene == own_scene || stays || !IsDelayShowPassed(current_scene)) return OfferReply::Skipped;

  const OfferReply reply = OnShow(current_scene);
  if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(own_scene);
  return reply;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
  return Platform::Network() != NetworkState::None && ScenesList().contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
  return Clock::Now() > last_show_time + Interval(current_scene);
}

void SceneOfferBase::OnComplete() {
  last_show_time = Clock::Now();
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

std::string SceneOfferBase::target_scene() { return SceneLoaderBase::GetTargetSceneName(); }

bool SleeplessSceneBaseOffer::IsEmpty() {
  if (!IsNeverSleepScreen()) return ScenesList().empty();
  SetNeverSleep(true);
  return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (!ScenesList().empty()) return true;
  SetNeverSleep(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (target_scene != current_scene) SetNeverSleep(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetNeverSleep(bool never) {
  Platform::SetSleepTimeout(never ? Platform::kNeverSleep : kSleepSeconds);
}

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
  if (const Ref<TransitionHandler> running = SceneLoaderBase::GetTransitionHandler())
    return running->CompleteOffer(offer);
  const std::string scene = SceneLoaderBase::GetSuspendedSceneName();
  QELDebugExtensions::Log(QELDebug::SceneLoader, "Complete Offer and continue load: {}", scene);
  SceneLoaderBase::SwitchToScene(scene);
}

SceneOfferMakers& MarkedSceneOffers() {
  static SceneOfferMakers makers;
  return makers;
}

}  // namespace QEL::SceneManagement
