// A dialog in a scene: a panel that grows out of nothing over a blocker, a tap on which closes it. It starts hidden,
// and moves in real time. While it shows, the back key is its own and does what a tap on the blocker does.
#pragma once

#include "framework/agents/key_listener.h"
#include "framework/ui/click_handlers.h"
#include "framework/views/ordered_views_manager.h"

namespace QEL {

class DialoguePanel : public Component, public IOrderedView {
 public:
  AUTHORED(DialoguePanel, Component, pannel, blocker, anim_duration, contains_external_links, disable_on_overlap_view,
           order_of_view);
  BINDABLE(TogglePannel, OpenSettingsPannel, OnBlockerClick);

  bool isVisible() const { return pannelVisible; }
  virtual void ShowPannel(bool show, bool use_tween = true);
  void TogglePannel() { ShowPannel(!pannelVisible); }
  void OpenSettingsPannel() { TogglePannel(); }
  virtual void OnBlockerClick() { ShowPannel(false); }

  void ActivateView();
  void DeactivateView();
  void CreateLink();
  void DestroyLink();
  void OnVisibilityChanged(bool visible) override;

  Event<bool> OnVisibleChanged;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override { ShowPannel(false, false); }
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void TweenAnimation(bool show, Callback<> complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool active);

  Ref<Node> pannel, blocker;
  float anim_duration = 0.2f;
  bool contains_external_links = false;  // it is an ordered view while it shows
  bool disable_on_overlap_view = true;   // a view above closes it for good, and not only for the while
  int order_of_view = 0;

 private:
  void OnBlockerTapped();
  void OnBackKey() { OnBlockerClick(); }

  bool pannelVisible = false;
  Callback<Key> _back_key;
  Ref<PointerClickHandler> blocker_handler;
  double timeAllowBlocker = 0;
  RoutineHandle showRoutine;
};

class SettingsPanel : public DialoguePanel {
 public:
  AUTHORED(SettingsPanel, DialoguePanel);

  Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace QEL
