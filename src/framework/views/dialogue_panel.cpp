/*
 * Opens and closes a panel with its blocker, at once or by a scale tween. ShowPannel is the centre
 * of it: it renews the hold on the back key, stops a running tween, then starts the change.
 * Opening switches the objects on before they grow, while closing switches them off only when the
 * tween completes.
 */
#include "framework/views/dialogue_panel.h"

#include "framework/utilities/do_smooth_instruction.h"

namespace QEL {

REGISTER(DialoguePanel);
REGISTER(SettingsPanel);

void DialoguePanel::ShowPannel(bool show, bool use_tween) {
  pannelVisible = show;
  // The newest to open hears the key first.
  KeyListener::Release(std::exchange(_back_key, {}));
  if (show) _back_key = KeyListener::TakeBackKey({this, &DialoguePanel::OnBackKey});
  // Taps on the blocker are ignored until the tween should be over. Shown at 10.0 with a duration
  // of 0.2 and a frame of 0.016, the panel heeds them after 10.216.
  timeAllowBlocker = Clock::RealNow() + anim_duration + Clock::RealDelta();
  // A closing tween left running would still reach DeactivateView and hide a panel that has just
  // been reopened.
  showRoutine.Stop();
  if (!use_tween) return NoTweenAction(show);
  if (!show) return TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
  ActivateView();
  TweenAnimation(true, {});
}

void DialoguePanel::ActivateView() {
  CreateLink();
  ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
  DestroyLink();
  ActivatePanelObjects(false);
}

void DialoguePanel::CreateLink() {
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  // Here only the objects are switched, so the panel keeps its shown state, its back key and its
  // place among the views for when it is uncovered.
  if (!disable_on_overlap_view) return ActivatePanelObjects(visible);
  if (!visible) ShowPannel(false);
}

void DialoguePanel::OnCreated() { blocker_handler = blocker->GetOrAdd<PointerClickHandler>(); }

void DialoguePanel::OnEnabled() { blocker_handler->click.Add(this, &DialoguePanel::OnBlockerTapped); }

void DialoguePanel::OnDisabled() {
  if (blocker_handler) blocker_handler->click.Remove(this);
  KeyListener::Release(std::exchange(_back_key, {}));
  DestroyLink();
}

void DialoguePanel::TweenAnimation(bool show, Callback<> complete) {
  const auto set_scale = [this](Vec3 scale) { pannel->SetLocalScale(scale); };
  // Starts from the present scale, so a tween cut short turns round without a jump. The speed
  // comes from the way left: from 0.5 to 1 still takes the full duration.
  RestartRoutine(showRoutine, DoSmoothInstruction(pannel->LocalScale(), Vec3(show), anim_duration, {this, set_scale})
                                  .SetUnscaleTime(true)
                                  .OnComplete(complete)
                                  .Run());
}

void DialoguePanel::NoTweenAction(bool show) {
  pannel->SetLocalScale(Vec3(show));
  show ? ActivateView() : DeactivateView();
}

void DialoguePanel::ActivatePanelObjects(bool active) {
  pannel->ActivateIf(active);
  blocker->ActivateIf(active);
  OnVisibleChanged.Raise(active);
}

void DialoguePanel::OnBlockerTapped() {
  if (Clock::RealNow() > timeAllowBlocker) OnBlockerClick();
}

}  // namespace QEL
