// The message box. It lives on the service canvas through scene changes, and shows only the parts it is given:
//
//   WarningPanel::Show("Really?")->OnAccept({this, &Album::Erase})->OnCancel();
//
// Without the template "WarningPanel" there is a stand-by, on which nothing shows. Times are real seconds.
//
// A panel that shows keeps the back key from what lies behind it. The key cancels, or else does what a tap outside
// does if that closes the panel; a panel that offers neither stays, as does one already closing.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/agents/agent_object.h"
#include "framework/ui/click_handlers.h"
#include "framework/views/ordered_views_manager.h"

namespace engine {
class ClipPlayer;
}

namespace QEL {

class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public ClickListener {
 public:
  AUTHORED(WarningPanel, AgentObject<WarningPanel>, animator, panel, tigle_text, warning_text, toggle, toggle_text,
           image, process_indicator, accept_button, cancel_button);

  static bool IsShown() { return bool(agent); }
  // Each makes a new panel, which becomes the current one. Only one behind the fade can be an ordered view.
  static Ref<WarningPanel> ShowEmpty(bool layer_above_fade = false, bool isOrderedView = true);
  static Ref<WarningPanel> Show(std::string message, bool layer_above_fade = false, bool isOrderedView = true) {
    return ShowEmpty(layer_above_fade, isOrderedView)->SetMessage(std::move(message));
  }
  static Ref<WarningPanel> ShowPleaseWait(bool layer_above_fade = false, bool externalLink = true);
  static Ref<WarningPanel> ShowNoConnection(bool layer_above_fade = false, bool isOrderedView = true);
  static Ref<WarningPanel> ShowUpdateApplication();
  // Leaves a panel that is already up as it is.
  static Ref<WarningPanel> ShowWarningTryLater(bool layer_above_fade = false, bool isOrderedView = true);
  static void Hide();

  Ref<WarningPanel> SetTitle(std::string text);
  Ref<WarningPanel> SetMessage(std::string text);
  Ref<WarningPanel> SetToggle(std::string toggle_message, const Callback<bool>& on_toggle, bool def_value);
  // A tap on the picture accepts.
  Ref<WarningPanel> SetImage(Asset<Picture> sprite, bool isBlinking = false);
  Ref<WarningPanel> OnAccept(const Callback<>& on_accept = {}, bool close_on_accept = true);
  Ref<WarningPanel> OnCancel(const Callback<>& on_cancel = {}, bool cloase_on_cancel = true);
  // For a tap anywhere else.
  Ref<WarningPanel> OnFadeClick(const Callback<>& on_fade_click = {}, bool close_on_click = true);
  Ref<WarningPanel> SetEndlessProgress(bool with_rotation);
  Ref<WarningPanel> HideMessage(float delay);
  void HideMessage() { Close(); }

  std::optional<bool> TryGetToggleValue() const;
  void SetProgress(float percent);  // from 0 to 1
  void HideProgressIndicator();
  void SetEndlessImageBlinking();
  void OnVisibilityChanged(bool visible) override;

 private:
  void OnClick(const FingerEvent&) override { click_on_fade.Raise(); }
  void OnBackKey(Key key);
  void OnFrame() override;
  void Close();
  void Remove();
  void Animate(const std::string& trigger);
  void AddAction(Event<>& event, const Callback<>& action, bool closes);
  Routine FillEndlessly();

  Ref<ClipPlayer> animator;
  Ref<Node> panel;
  Ref<Label> tigle_text, warning_text, toggle_text;
  Ref<Toggle> toggle;
  Ref<Image> image, process_indicator;
  Ref<Button> accept_button, cancel_button;

  Event<> click_on_fade;
  RoutineHandle _filling;
  std::optional<float> close_delay;
  bool is_empty_template = false, endless_process_enabled = false, disposed = false;
};

}  // namespace QEL
