#include "framework/scenes/service_fade.h"

#include "framework/core/catched_exception.h"

namespace QEL {

REGISTER(ServiceFade);

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float, Callback<> callback, Color) {
  return FadeUnseen(target_alpha, callback);
}

RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float, Callback<> callback, bool) {
  return FadeUnseen(target, callback);
}

void ServiceFade::SetAlpha(float) {}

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
