/*
 * Builds a message box step by step: a Show call makes a panel and the chained setters reveal the
 * parts that are wanted. Buttons, taps and the back key raise events, on which Close sits as the
 * last listener. Close plays the hiding animation, and Remove then takes the panel off the ordered
 * views and destroys its node. The static agent is the current panel; older ones may still exist
 * beneath it.
 */
#include "framework/views/warning_panel.h"

#include "engine/animation/clips/clip_player.h"
#include "framework/agents/delayed_call_handler.h"
#include "framework/agents/key_listener.h"
#include "framework/core/player_language.h"
#include "framework/settings/const_settings.h"
#include "framework/utilities/do_smooth_instruction.h"
#include "framework/utilities/small_components.h"

namespace QEL {
namespace {

constexpr float kHideSeconds = 0.5f;
constexpr float kDimmestBlink = 0.25f;

std::string PleaseWaitText() {
  static const std::map<Language, std::string> kTexts = {
      {Language::Arabic, "ارجوك انتظر"},
      {Language::Chinese, "请耐心等待"},
      {Language::French, "S'il vous plaît, attendez"},
      {Language::German, "Warten Sie mal"},
      {Language::Italian, "Attendere prego"},
      {Language::Polish, "Proszę czekać"},
      {Language::Portuguese, "Por favor aguarde"},
      {Language::Russian, "Пожалуйста, подождите"},
      {Language::Spanish, "Por favor espera"},
  };
  const auto text = kTexts.find(PlayerLanguage());
  // A language that is not in the table gets the English text.
  return text == kTexts.end() ? "Please wait" : text->second;
}

// False when the template has no such part.
bool Reveal(const Ref<Component>& part, bool shown = true) {
  // The result tells whether the part exists, not whether it is now shown, so hiding an existing
  // part also gives true.
  if (part) part->GetNode()->ActivateIf(shown);
  return bool(part);
}

}  // namespace

REGISTER(WarningPanel);

Ref<WarningPanel> WarningPanel::ShowEmpty(bool layer_above_fade, bool isOrderedView) {
  // Letting go of the current panel makes the check below set up a new one. The old panel is not
  // closed by this and keeps its place among the ordered views.
  agent = nullptr;
  if (!CheckUIAgent("WarningPanel", /*first=*/!layer_above_fade)) {
    CheckAgent()->is_empty_template = true;
    return agent;
  }
  // Held locally because AddView calls into views, and a panel that is told to show makes itself
  // the agent.
  const Ref<WarningPanel> shown = agent;
  KeyListener::AddKey(Key::Escape, {shown, &WarningPanel::OnBackKey});
  if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(shown);
  shown->Animate("Show");
  return shown;
}

Ref<WarningPanel> WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  // The externalLink argument is handed on as isOrderedView. The closing fade click also gives the
  // back key something to do.
  return Show(PleaseWaitText(), layer_above_fade, externalLink)->SetEndlessProgress(true)->OnFadeClick();
}

Ref<WarningPanel> WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
  return ShowEmpty(layer_above_fade, isOrderedView)->SetImage(Catalog::Load<Picture>("Nointernet"), true);
}

Ref<WarningPanel> WarningPanel::ShowUpdateApplication() {
  // Being above the fade, this panel is not put among the ordered views, whatever the last
  // argument says.
  const Ref<WarningPanel> shown = Show(RussianOr("Пожалуйста, обновите игру!", "Please update!"), true, true);
  shown->SetTitle(RussianOr("Вышло важное обновление!", "Update is available!"));
  if (Platform::Kind() != PlatformKind::Android) return shown->OnAccept();
  // On Android accepting opens the market page and leaves the panel up; elsewhere it just closes
  // the panel.
  return shown->OnAccept({shown, [] { Platform::OpenLink(ConstSettings::GetApplicationMarketURL()); }}, false);
}

Ref<WarningPanel> WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
  if (agent) return agent;
  return Show(RussianOr("Ой, что-то сломалось. Пожалуйста, повторите попытку позже.",
                        "Oh, something broken. Please try again later."),
              layer_above_fade, isOrderedView);
}

void WarningPanel::Hide() {
  if (agent) agent->Close();
}

Ref<WarningPanel> WarningPanel::SetTitle(std::string text) {
  if (Reveal(tigle_text)) tigle_text->SetText(std::move(text));
  return this;
}

Ref<WarningPanel> WarningPanel::SetMessage(std::string text) {
  if (Reveal(warning_text)) warning_text->SetText(std::move(text));
  return this;
}

Ref<WarningPanel> WarningPanel::SetToggle(std::string toggle_message, const Callback<bool>& on_toggle, bool def_value) {
  // An empty message hides the toggle and leaves its state and listeners alone.
  if (!Reveal(toggle, !toggle_message.empty()) || toggle_message.empty()) return this;
  if (toggle_text) toggle_text->SetText(std::move(toggle_message));
  // Listeners are cleared before the default is set and the new one is added after it, so neither
  // the old nor the new one hears of the default as if the player had chosen it.
  toggle->changed.Clear();
  toggle->SetOn(def_value);
  toggle->changed.Add(on_toggle);
  return this;
}

Ref<WarningPanel> WarningPanel::SetImage(Asset<Picture> sprite, bool isBlinking) {
  if (!Reveal(image)) return this;
  image->picture = std::move(sprite);
  // AddOnce keeps a second SetImage from making one tap click the button twice.
  if (accept_button) image->GetNode()->GetOrAdd<PointerClickHandler>()->click.AddOnce(accept_button, &Button::Click);
  if (isBlinking) SetEndlessImageBlinking();
  return this;
}

Ref<WarningPanel> WarningPanel::OnAccept(const Callback<>& on_accept, bool close_on_accept) {
  if (Reveal(accept_button)) AddAction(accept_button->clicked, on_accept, close_on_accept);
  return this;
}

Ref<WarningPanel> WarningPanel::OnCancel(const Callback<>& on_cancel, bool cloase_on_cancel) {
  if (Reveal(cancel_button)) AddAction(cancel_button->clicked, on_cancel, cloase_on_cancel);
  return this;
}

Ref<WarningPanel> WarningPanel::OnFadeClick(const Callback<>& on_fade_click, bool close_on_click) {
  // Removed even when this call does not close, so the latest call decides. After ShowPleaseWait,
  // an OnFadeClick with close_on_click false stops both the tap and the back key from closing the
  // panel by this event.
  click_on_fade.Remove(this, &WarningPanel::Close);
  AddAction(click_on_fade, on_fade_click, close_on_click);
  return this;
}

Ref<WarningPanel> WarningPanel::SetEndlessProgress(bool with_rotation) {
  // A second call would add another rotation, so it is ignored until HideProgressIndicator resets
  // the flag.
  if (endless_process_enabled || !Reveal(process_indicator)) return this;
  if (with_rotation) process_indicator->GetNode()->Add<EndlessRotation>();
  RestartRoutine(_filling, FillEndlessly());
  endless_process_enabled = true;
  return this;
}

Ref<WarningPanel> WarningPanel::HideMessage(float delay) {
  close_delay = delay;
  return this;
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
  // Empty only when the template has no toggle; a hidden toggle still gives its value.
  return toggle ? std::optional(toggle->IsOn()) : std::nullopt;
}

void WarningPanel::SetProgress(float percent) {
  // Ends the endless filling first, which would otherwise overwrite the given value on the next
  // frame.
  HideProgressIndicator();
  if (Reveal(process_indicator)) process_indicator->SetFill(percent);
}

void WarningPanel::HideProgressIndicator() {
  // The exchange clears the flag, so the rotation and the routine are ended only if they were
  // started.
  if (!Reveal(process_indicator, false) || !std::exchange(endless_process_enabled, false)) return;
  if (const auto rotation = process_indicator->Get<EndlessRotation>()) rotation->DestroyComponent();
  _filling.Stop();
}

void WarningPanel::SetEndlessImageBlinking() {
  if (!image) return;
  const float alpha = image->color.a;
  const auto set_alpha = [this](float value) { image->color.a = value; };
  // Not the component's own routine, which would end the first time another view hid the panel.
  RoutineScheduler::Start(this, DoSmoothInstruction(alpha, alpha == 1 ? kDimmestBlink : 1, 1, {this, set_alpha})
                                    .SetUnscaleTime(true)
                                    .SetLoop(-1, /*likeYoyo=*/true)
                                    .Run());
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  // A closing panel stays among the ordered views until Remove, so it may still be told to show;
  // it must not come back.
  if (disposed && visible) return;
  const bool was_active = GetNode()->IsSelfActive();
  GetNode()->ActivateIf(visible);
  if (!visible) return;
  // A panel uncovered when the one above it goes becomes the current one again.
  agent = this;
  // A panel that was already active does not play its opening animation again.
  if (was_active) return;
  Animate("Show");
  // The filling routine ended when the node was deactivated, so it has to be started anew.
  if (endless_process_enabled) RestartRoutine(_filling, FillEndlessly());
}

// One hidden by a view above it leaves the key to that one.
void WarningPanel::OnBackKey(Key key) {
  if (key != Key::Escape || !GetNode()->IsActive()) return;
  KeyListener::TakeKey();
  if (disposed) return;
  // Clicking the button runs the listeners of OnCancel, just as a tap on it does. A cancel button
  // that was never revealed is passed over if its node is inactive.
  if (cancel_button && cancel_button->GetNode()->IsSelfActive()) return cancel_button->Click();
  if (click_on_fade.Has(this, &WarningPanel::Close)) click_on_fade.Raise();
}

void WarningPanel::OnFrame() {
  if (!close_delay) return;
  // Tested before the time is subtracted, so a delay of 0 passes one frame and closes on the next.
  // Later calls do no harm, since Close acts once.
  if (*close_delay < 0) Close();
  *close_delay -= Clock::RealDelta();
}

void WarningPanel::Close() {
  if (std::exchange(disposed, true)) return;
  // The agent is let go at once, not after the animation, so IsShown turns false and a new warning
  // can come up. An older panel that closes leaves a newer agent alone.
  if (IsInstance()) agent = nullptr;
  // The stand-by was never given to the ordered views or the key listener, so there is nothing to
  // animate or take back.
  if (is_empty_template) return DestroyComponent();
  Animate("Hide");
  DelayedCallHandler::DelayedCall({this, &WarningPanel::Remove}, kHideSeconds, /*undestroyable=*/true);
}

void WarningPanel::Remove() {
  // Comes before the destruction, so that the list does not meet a lost view and log a warning.
  // Views beneath appear only now, after the half second of the hiding animation. For a panel that
  // was never added this finds nothing to remove.
  OrderedViewsManager::RemoveView(this);
  GetNode()->Destroy();
}

void WarningPanel::Animate(const std::string& trigger) {
  if (animator) animator->Trigger(trigger);
}

// Closing comes once, and last.
void WarningPanel::AddAction(Event<>& event, const Callback<>& action, bool closes) {
  // Close is taken out and put back behind the new action. OnAccept(a) followed by OnAccept(b)
  // thus runs a, b, Close. With closes false, a Close added earlier stays.
  if (closes) event.Remove(this, &WarningPanel::Close);
  event.Add(action);
  if (closes) event.Add(this, &WarningPanel::Close);
}

// Fills for a second and empties for a second, mirrored so that it seems to run on.
Routine WarningPanel::FillEndlessly() {
  while (true) {
    // The phase runs from -1 to 1 every two seconds. At 0.5 s it is -0.5, giving fill 0.5 and
    // scale 1; at 1.5 s it is 0.5, giving the same fill with scale -1.
    const float phase = float(std::fmod(Clock::RealNow(), 2)) - 1;
    process_indicator->SetFill(1 - std::abs(phase));
    process_indicator->GetNode()->SetLocalScale(Vec3(-SignOf(phase), 1, 1));
    co_await NextFrame();
  }
}

}  // namespace QEL
