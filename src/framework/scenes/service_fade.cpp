#include "framework/scenes/service_fade.h"

#include "engine/ui/image.h"
#include "framework/core/qel_debug.h"
#include "framework/utilities/utils.h"

namespace QEL {
namespace {

constexpr std::string_view kTemplate = "FadeScreen";
constexpr float kCovering = 0.9f, kUncovered = 0.01f;

}  // namespace

REGISTER(ServiceFade);

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Callback<> callback, Color background_color) {
  if (!CheckUIAgent(kTemplate, /*first=*/true)) return FadeUnseen(target_alpha, callback);
  return agent->FadeAction(Saturate(target_alpha), duration, std::move(callback), background_color);
}

RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float duration, Callback<> callback,
                                                bool visible_loading_ui) {
  if (!CheckUIAgent(kTemplate, /*first=*/true)) return FadeUnseen(target, callback);
  return agent->FadeActionFillAmount(Saturate(target), duration, std::move(callback), visible_loading_ui);
}

void ServiceFade::SetAlpha(float target_alpha) {
  if (!agent) return;
  agent->FinishRunningFade();
  agent->fade_group->alpha = target_alpha;
  agent->fade_group->catches = target_alpha >= kUncovered;
}

void ServiceFade::OnCreated() {
  AgentObject::OnCreated();
  if (!IsInstance()) return;
  fade_group = Get<AlphaGroup>();
  background = Get<Image>();
  imageFillAmount = GetNode()->Child(0)->Get<Image>();
  default_color = background->color;
  GetNode()->Deactivate();
}

// In a loop, since the callback may start yet another.
void ServiceFade::FinishRunningFade() {
  while (_job) {
    QELDebugExtensions::Warning(QELDebug::SceneLoader,
                                "ServieFade ► The current dimming operation is interrupted to start a new one.");
    std::exchange(_job, {}).Stop();
    AttemptCallback("Service Fade Callback", std::exchange(_callback, {}));
  }
}

RoutineHandle ServiceFade::FadeAction(float target, float duration, Callback<> callback, Color color) {
  FinishRunningFade();
  background->SetEnabled(true);
  background->color = color == kClear ? default_color : color;
  imageFillAmount->SetFill(1);
  imageFillAmount->GetNode()->Deactivate();
  return Begin(target, std::move(callback), FadeJob(target, duration));
}

RoutineHandle ServiceFade::FadeActionFillAmount(float target, float duration, Callback<> callback,
                                                bool visible_loading_ui) {
  FinishRunningFade();
  GetNode()->Activate();
  fade_group->alpha = 1;
  background->SetEnabled(false);
  imageFillAmount->GetNode()->Activate();
  if (target > kCovering) imageFillAmount->SetFill(1 - target);
  return Begin(target, std::move(callback), FadeJobFillAmount(target, duration, visible_loading_ui));
}

RoutineHandle ServiceFade::Begin(float target, Callback<> callback, Routine job) {
  if (target > kCovering) {
    Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
    GetNode()->Activate();
  }
  // A child who already sees the new scene may touch it.
  fade_group->catches = target >= kUncovered;
  _callback = std::move(callback);
  RoutineScheduler::Restart(_job, this, std::move(job));
  return _job;
}

Routine ServiceFade::FadeJob(float target, float duration) {
  co_await Utils::FadeAction(fade_group, target, duration);
  End(target);
}

Routine ServiceFade::FadeJobFillAmount(float target, float duration, bool visible_loading_ui) {
  const float speed = duration > 0 ? std::abs(target - imageFillAmount->Fill()) / (duration / 2) : 0;
  while (speed > 0 && imageFillAmount->Fill() != target) {
    imageFillAmount->SetFill(Approach(imageFillAmount->Fill(), target, Clock::RealDelta() * speed));
    co_await NextFrame();
  }
  imageFillAmount->SetFill(target);
  if (duration > 0 && target > 0) {
    if (visible_loading_ui && target > 0.5f) ShowLoadingUI();
    co_await RealSeconds(duration / 2);
  }
  End(target);
}

void ServiceFade::End(float target) {
  _job = {};
  const Callback<> callback = std::exchange(_callback, {});
  if (target < kUncovered) {
    fade_group->alpha = 0;
    GetNode()->Deactivate();
    Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
  }
  callback();
}

void ServiceFade::AddReceiver(Ref<IFadeCallbackReceiver> receiver) {
  RemoveReceiver(nullptr);
  if (receiver && std::ranges::count(fade_receivers, receiver) == 0) fade_receivers.push_back(receiver);
}

void ServiceFade::Tell(void (IFadeCallbackReceiver::*news)()) {
  for (const Ref<IFadeCallbackReceiver>& receiver : std::vector(fade_receivers)) {
    if (receiver) Attempt("ServiceFade", [&] { (*receiver.*news)(); });
  }
}

void ServiceFade::ShowChildren(bool shown) {
  if (!agent) return;
  for (const Ref<Node>& child : agent->GetNode()->Children()) child->ActivateIf(shown);
}

RoutineHandle ServiceFade::FadeUnseen(float target, const Callback<>& callback) {
  if (target > 0.99f) Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
  if (target < 0.1f) Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
  callback();
  return {};
}

}  // namespace QEL
