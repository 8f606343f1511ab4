// The testers' menu: the build and the device, a row of standard controls, and whatever the extensions add.
// Escape, a phone's back key, closes it as its Close button does.
// Heights count down from the top of its content.
#pragma once

#include "framework/hidden_menu/hidden_information.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

namespace QEL {

class HiddenInformation::HiddenWindow : public Component {
 public:
  AUTHORED(HiddenWindow, Component, backToSceneName);
  static constexpr float rightScrollOffset = 25, singleControllLineHeight = 70;

  void CloseWindow();
  static void OpenRateAppURL();
  static void ToggleTestHelper(bool enabled);

  std::string backToSceneName;

 private:
  void OnFirstFrame() override { StartRoutine(Build()); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  Routine Build();
  void BuildMainContainer();
  void BuildScrollBar(Ref<Node> view);
  void ShowProgress(float height, float done);
  float AddInformation(float top);
  float AddControlLines(float top);
  float AddBlocks(float top);
  void CallCloseExtensions();

  float safeAreaTopOffset = 0;  // what a notch hides of the top
  Ref<UiRect> mainContentTran, loadProgressRect;
  Ref<ScrollView> mainScrollRect;
  bool _closed = false;
};

}  // namespace QEL
