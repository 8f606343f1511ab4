// The hidden spot that leads testers to their menu: six taps within eight seconds, and then the access code.
// The menu takes the place of the running scene, without the scene loader.
#pragma once

#include "engine/input/finger_events.h"
#include "framework/core/safe_event.h"
#include "framework/framework.h"

namespace engine {
class TextField;
}

namespace QEL {

class HiddenInformation : public Component, public ClickListener, public ColliderPressListener {
 public:
  AUTHORED(HiddenInformation, Component, active);
  class HiddenWindow;
  class TestHelper;
  class AccessWindow;

  // The code of the gate: a setting, so that no build carries it in its code or its log.
  static const std::string& passValue();

  static inline SafeEvent<Ref<Node>> onCreateGUI;  // each handler adds one line of controls
  static inline bool isOpened = false;             // at any time in this run

  static void ShowAccessWindow();
  static void ShowWindow(const std::string& backToSceneName);
  void ClearCountClicks() { clicksInRow = 0; }

  bool active = true;

 private:
  void OnClick(const FingerEvent&) override { CountTap(); }
  void OnColliderPressed() override { CountTap(); }
  void CountTap();

  int clicksInRow = 0;
  double _series_ends_at = 0;
};

// Asks for a code of digits. A wrong one does nothing; Escape, a phone's back key, cancels.
class AccessGateWindow : public Component {
 public:
  AUTHORED(AccessGateWindow, Component);

  // Success is told the return scene. Without one, cancelling only closes the window.
  template <class Window = AccessGateWindow>
  static Ref<Window> Show(std::string password, Callback<const std::string&> OnSuccess, std::string sceneOnCancel,
                          bool destroyWindowOnSuccses) {
    const Ref<Window> gate = MakeWindow()->template Add<Window>();
    gate->Prepare(std::move(password), std::move(OnSuccess), std::move(sceneOnCancel), destroyWindowOnSuccses);
    return gate;
  }
  void CheckValidPassword();
  void CancelGate();
  void LoadFirstScene() { CancelGate(); }
  void DestroyWindow() { GetNode()->Top()->Destroy(); }

 private:
  static Ref<Node> MakeWindow();
  void Prepare(std::string password, Callback<const std::string&> success, std::string sceneOnCancel,
               bool destroyOnSuccess);
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Callback<const std::string&> OnSuccess;
  Ref<TextField> passwordInput;
  std::string targetValue, returnToSceneOnCancel;
  bool destroyWindowOnSuccses = true;
};

// The gate in front of the testers' menu.
class HiddenInformation::AccessWindow : public AccessGateWindow {
 public:
  AUTHORED(AccessWindow, AccessGateWindow);
};

}  // namespace QEL
