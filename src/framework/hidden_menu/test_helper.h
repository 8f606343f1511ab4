// The testers' overlay, which stays through scene changes: the frame rate, a slider for the time scale, and the
// errors that were logged since it came, each with up to three lines of where it happened. Its button can be dragged
// out of the way.
#pragma once

#include "framework/hidden_menu/hidden_information.h"

namespace engine {
class Label;
class ScrollView;
class Slider;
class UiRect;
}  // namespace engine

namespace QEL {

class HiddenInformation::TestHelper : public Component {
 public:
  AUTHORED(TestHelper, Component, _caption, _details, _info, _scale, _scale_text, _errors, _errors_caption, _log,
           _log_text, mainBtnRect, systemInfoRect, errorContentRect);
  BINDABLE(ToggleOpen, SetTimeScale, OpenErrorsLog, CloseErrorsLog, CopyErrors);

  // Red when it is too low to play, orange when it is not smooth.
  static std::string Coloured(int fps);
  // Characters to a line of the errors' log: fewer when the screen stands upright.
  static int LineLengthFor(Vec2 screen) { return screen.x > screen.y ? 110 : 55; }
  // The main button in screen pixels: it grows with the screen, and never gets too small for a finger.
  static Vec2 MainButtonSizeFor(Vec2 screen);

  void ToggleOpen();
  void SetTimeScale(float halves);
  void OpenErrorsLog();
  // As does Escape, a phone's back key, which then goes to nothing underneath.
  void CloseErrorsLog();
  void CopyErrors();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void CollectError(const std::string& message);
  void AddLogLine(std::string_view prefix, std::string_view line);
  void RefreshInfo();
  void HearBackKeyFirst();
  void FitToScreen();

  Ref<Label> _caption, _info, _scale_text, _errors_caption, _log_text;
  Ref<Node> _details, _errors;
  Ref<Slider> _scale;
  Ref<ScrollView> _log;
  Ref<UiRect> mainBtnRect, systemInfoRect, errorContentRect;

  std::string errorsList, totalSystemInfo;
  int errorsCount = 0, interShownCount = 0, lastFPS = 0;
  int maxLogLineCount = 55, additionalLine = 0;  // lines that wrap add to the log's height
  double nextUpdateTime = 0, _scene_loaded_at = 0;
  bool open = true, firstChange = true;
};

// Lets a finger drag its node about the screen.
class DraggedOverlay : public Component, public DragListener {
 public:
  AUTHORED(DraggedOverlay, Component);

 private:
  void OnDrag(const FingerEvent& event) override { GetNode()->MoveBy(event.delta); }
};

}  // namespace QEL
