/*
 * Carries the taps and the look of the rating dialog. The panel opens a new round in RateMeModule
 * when it is enabled; a star tap then lights the row, wakes the rate button and stills the
 * animation through one shared event.
 */
#include "services/rate_me/rate_me_dialog.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/animation/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/agents/key_listener.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/utilities/do_smooth_instruction.h"
#include "services/rate_me/rate_me_module.h"

namespace QEL::RateMe {
namespace {

constexpr float kFadeSeconds = 1;
// One round lasts four steps of 0.2 seconds and 3 seconds of rest, 3.8 in all. It ends at scale 1,
// so the next round starts without a jump.
constexpr float kPulseScales[] = {1.2f, 1, 1.1f, 1}, kPulseStepSeconds = 0.2f, kPulseRestSeconds = 3;

}  // namespace

REGISTER(PanelScript);
REGISTER(TextScript);
REGISTER(StarScript);
REGISTER(RateButtonScript);
REGISTER(CloseButton);
REGISTER(RateMeButton);
REGISTER(RateMeStar);
REGISTER(RateMeStarsBlockAnimator);

void PanelScript::OnEnabled() {
  const Callback<float> set_alpha(this, [this](float alpha) { background->color.a = alpha; });
  StartRoutine(DoSmoothInstruction(0.f, target_alpha, kFadeSeconds, set_alpha).SetUnscaleTime(true).Run());
  OrderedViewsManager::AddView(this, order);
  RateMeModule::AwaitAnswer();
  StartRoutine(Greet());
}

// A voice that starts during a scene change would be refused.
Routine PanelScript::Greet() {
  co_await While(SceneLoaderBase::IsLoadingLevel);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnDisabled() {
  RateMeModule::PlaySound(false);
  OrderedViewsManager::RemoveView(this);
}

void TextScript::OnEnabled() { Get<Label>()->SetText(RateMeModule::GetLocalisedText(localizationKey)); }

void StarScript::OnEnabled() {
  SetLit(false);
  // Compares world positions, so the row must run from left to right: with stars at x = 1 to 5, a
  // tap on 3 lights 1, 2 and 3.
  OnStarClicked.Add(this, [this](bool, float x) { SetLit(GetNode()->Position().x <= x); });
}

void StarScript::SetLit(bool lit) { (starImage ? starImage : Get<Image>())->color.a = lit ? 1 : kFaintAlpha; }

void RateButtonScript::OnEnabled() {
  if (ignoreStars) return;
  SetAwake(false);
  StarScript::OnStarClicked.Add(this, [this] { SetAwake(true); });
}

void RateButtonScript::Click(const FingerEvent&) {
  // Set before the event is raised, because RateMeModule reads it there to choose the counter and
  // to decide on the store review.
  if (ignoreStars) RateMeModule::positive = true;
  OnRateClicked.Raise();
}

void RateButtonScript::SetAwake(bool awake) {
  Get<Button>()->SetInteractive(awake);
  if (animator) animator->SetEnabled(awake);
}

void CloseButton::OnEnabled() {
  KeyListener::TakeBackKey({this, [this] { Click({}); }});
}

void CloseButton::OnDisabled() { KeyListener::RemoveHandler(this); }

// With nobody listening, the first scene is the way out, so that the player isn't left in the
// dialog.
void CloseButton::Click(const FingerEvent&) {
  if (OnClose.HasHandlers()) return OnClose.Raise();
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::first_scene());
}

// Stops listening first, or each further tap would start another endless sequence on the same
// node.
void RateMeButton::StartPulsing() {
  StarScript::OnStarClicked.Remove(this);
  const Sequence pulse(this);
  for (const float scale : kPulseScales) pulse.Append(Tween::Scale(GetNode(), scale, kPulseStepSeconds));
  pulse.Wait(kPulseRestSeconds).Loops(kForever);
}

void RateMeStarsBlockAnimator::OnCreated() {
  StarScript::OnStarClicked.Add(this, [this] { Get<ClipPlayer>()->CrossFade("Disabled", 0); });
}

}  // namespace QEL::RateMe
