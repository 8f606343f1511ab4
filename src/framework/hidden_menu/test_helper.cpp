/*
 * Keeps an overlay's read-outs current each frame, while logged errors arrive through an event and
 * pile up as text until a tester opens or copies them. Enabling subscribes the helper to errors,
 * scene changes and ads, and disabling removes those subscriptions along with its back-key
 * handler. CollectError grows the text and a count of extra wrapped lines together, and
 * OpenErrorsLog turns both into the height of the scrolled content. Opening the log also claims
 * the back key and limits the fingers, and CloseErrorsLog gives both back.
 */
#include "framework/hidden_menu/test_helper.h"

#include "engine/platform/diagnostics.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "framework/agents/key_listener.h"
#include "framework/core/ads_interop.h"
#include "media/audio/audio_controller_base.h"

namespace QEL {
namespace {

constexpr int kPlayableFps = 15, kSmoothFps = 50;
// Tested before an error is added, so the last one accepted may carry the text past this.
constexpr size_t kLongestErrorsList = 64 << 10;
constexpr int kWhereLines = 3;  // of a message's further lines, which tell where it happened
constexpr float kLogLineHeight = 26;
constexpr float kFingerPixels = 40;
constexpr float kSliderGap = 0.1f, kSliderWidth = 3, kErrorsWidth = 2;  // in button widths
constexpr float kErrorsGap = 12;

// The journal's listeners cannot leave, so there is one for all helpers.
Event<const std::string&>& ErrorLogged() {
  // The initialiser runs on the first call only, so the journal gets one listener however many
  // helpers come and go.
  static Event<const std::string&> logged = [] {
    Journal::Listen([](std::string_view kind, std::string_view name, const Data& details) {
      if (kind == "log" && details["level"] == Data("error")) logged.Raise(std::string(name));
    });
    return Event<const std::string&>();
  }();
  return logged;
}

}  // namespace

REGISTER(HiddenInformation::TestHelper);
REGISTER(DraggedOverlay);

void HiddenInformation::TestHelper::OnEnabled() {
  // Set before subscribing to errors, because AddLogLine divides by it to measure them.
  maxLogLineCount = LineLengthFor(Vec2(Screen::Size()));
  FitToScreen();
  _scene_loaded_at = Clock::Now();
  ErrorLogged().Add(this, &TestHelper::CollectError);
  World::scene_loaded.Add(this, [this] {
    _scene_loaded_at = Clock::Now();
    if (_log->GetNode()->IsActive()) HearBackKeyFirst();  // before the new scene's own way back
  });
  // The flag adds 1 when an ad appears and 0 when it goes, so each showing counts once.
  AdsInterop::OnFullscreenAdVisibilityChanged.Add(this, [this](bool visible) { interShownCount += visible; });
}

void HiddenInformation::TestHelper::OnDisabled() {
  ErrorLogged().Remove(this);
  World::scene_loaded.Remove(this);
  AdsInterop::OnFullscreenAdVisibilityChanged.Remove(this);
  KeyListener::RemoveHandler(this);
}

void HiddenInformation::TestHelper::OnFrame() {
  // Real time, so the read-outs keep refreshing while the time scale is 0.
  if (Clock::RealNow() >= nextUpdateTime) RefreshInfo();
  _caption->SetText(open ? "Hide" : Coloured(lastFPS));
  // The slider counts halves, the inverse of SetTimeScale: a scale of 1.5 stands at 3. Reading the
  // clock each frame also shows a scale set elsewhere, as by a pause.
  _scale->SetValueSilently(2 * Clock::Scale());
  _scale_text->SetText(fmt::format("<b>Scale x{}</b>", Clock::Scale()));
  _errors->ActivateIf(errorsCount > 0);
  _errors_caption->SetText(fmt::format("ERRORS: {}", errorsCount));
}

Vec2 HiddenInformation::TestHelper::MainButtonSizeFor(Vec2 screen) {
  const float longer = std::max(screen.x, screen.y), shorter = std::min(screen.x, screen.y);
  // Each side has its own minimum: 1920 by 1080 gives 124.8 by 64.8, but 800 by 480 gives 52 by
  // 40, since 28.8 would be too low.
  return glm::max(Vec2(0.065f * longer, 0.06f * shorter), Vec2(kFingerPixels));
}

// The slider lies to the right of the main button and the errors' buttons below it; all letters are half its height.
void HiddenInformation::TestHelper::FitToScreen() {
  const Ref<Canvas> canvas = Get<Canvas>();
  const Vec2 button = MainButtonSizeFor(Vec2(Screen::Size())) / (canvas ? canvas->PixelsPerUnit() : 1.f);
  const float letters = button.y / 2;
  mainBtnRect->SetSize(button);
  _caption->GetNode()->Parent()->Get<UiRect>()->SetSize(button);
  const Vec2 slider(kSliderWidth * button.x, button.y);
  _details->Get<UiRect>()->SetAt({(1 + kSliderGap) * button.x, 0});
  _details->Get<UiRect>()->SetSize(slider);
  _scale->Get<UiRect>()->SetSize(slider);
  _scale_text->Get<UiRect>()->SetAt({0, button.y});
  _scale_text->Get<UiRect>()->SetSize({slider.x, letters + 8});
  // Rows count from 1 and go downwards: with a button 40 high, they lie at -52 and -104.
  for (int row = 1; const Ref<Node>& errors_button : {_errors->FindChild("Count"), _errors->FindChild("Copy")}) {
    const Ref<UiRect> rect = errors_button->Get<UiRect>();
    rect->SetSize({kErrorsWidth * button.x, button.y});
    rect->SetAt({0, -float(row++) * (button.y + kErrorsGap)});
    errors_button->FindChild("Text")->Get<Label>()->size = letters;
  }
  _caption->size = _scale_text->size = letters;
  mainBtnRect->Relayout();
}

void HiddenInformation::TestHelper::RefreshInfo() {
  nextUpdateTime = Clock::RealNow() + 1;
  // Taken from the latest frame alone, not an average: 0.02 seconds gives 50. A delta of zero
  // shows 0 instead of dividing by it.
  lastFPS = Clock::RealDelta() > 0 ? Rounded(1 / Clock::RealDelta()) : 0;
  const int running = int(Clock::RealNow());
  // Minutes do not roll over into hours: 3725 seconds reads 62:05.
  totalSystemInfo =
      fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02} FPS: {}", World::ActiveScene(),
                  int(Clock::Now() - _scene_loaded_at), interShownCount, running / 60, running % 60, Coloured(lastFPS));
  _info->SetText(totalSystemInfo);
}

std::string HiddenInformation::TestHelper::Coloured(int fps) {
  if (fps >= kSmoothFps) return std::to_string(fps);
  return fmt::format("{}{}</color>", fps < kPlayableFps ? "<color=red>" : "<color=orange>", fps);
}

void HiddenInformation::TestHelper::ToggleOpen() {
  open = !open;
  _details->ActivateIf(open);
  _info->GetNode()->ActivateIf(open);
}

void HiddenInformation::TestHelper::SetTimeScale(float halves) {
  // Rounds down to whole halves: 3.7 becomes 3, a scale of 1.5. Anything from 0 to just under 1
  // stops time.
  Clock::SetScale(std::floor(halves) / 2);
  if (std::exchange(firstChange, false)) AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
}

void HiddenInformation::TestHelper::CollectError(const std::string& message) {
  // Counted even when the list is full, so the number shown can exceed the errors that the text
  // holds.
  ++errorsCount;
  if (errorsList.size() >= kLongestErrorsList) return;
  const std::vector<std::string_view> lines = Split(message, '\n');
  AddLogLine("-- ", lines.front());
  int where = 0;
  for (const std::string_view line : std::span(lines).subspan(1)) {
    // Empty lines are skipped without using up one of the places, as the counter moves only for a
    // line with text.
    if (!line.empty() && where++ < kWhereLines) AddLogLine(" > ", line);
  }
  errorsList += '\n';
}

void HiddenInformation::TestHelper::AddLogLine(std::string_view prefix, std::string_view line) {
  errorsList += fmt::format("{}{}\n", prefix, line);
  // Counts only the rows beyond the first: at 55 characters to a line, 120 characters add 2.
  additionalLine += int(line.size()) / maxLogLineCount;
}

void HiddenInformation::TestHelper::OpenErrorsLog() {
  _log_text->SetText(errorsList);
  // Long lines wrap: their count decides the height, unless the text measures more.
  const int lines = int(std::ranges::count(errorsList, '\n')) + additionalLine;
  const float width = errorContentRect->OwnSize().x;
  // The greater height wins, so ten lines take at least 260. Where the text gives no measurement,
  // the 0 leaves the estimate standing.
  errorContentRect->SetSize({width, std::max(kLogLineHeight * float(lines), _log_text->HeightAt(width).value_or(0))});
  _log->GetNode()->Activate();
  _log->Get<UiRect>()->Relayout();
  _log->SetFraction({});
  HearBackKeyFirst();
  // The rest of the screen feels no finger until it closes.
  Input::LimitFingersTo(_log->GetNode());
}

void HiddenInformation::TestHelper::CloseErrorsLog() {
  KeyListener::RemoveHandler(this);
  Input::LimitFingersTo({});
  _log->GetNode()->Deactivate();
}

// The log covers the screen, so it answers the back key before anything that listened earlier.
void HiddenInformation::TestHelper::HearBackKeyFirst() {
  // Removing first keeps a single handler, since a scene change calls this while the log is
  // already listening.
  KeyListener::RemoveHandler(this);
  KeyListener::TakeBackKey({this, &HiddenInformation::TestHelper::CloseErrorsLog});
}

void HiddenInformation::TestHelper::CopyErrors() { CopyToClipboard(errorsList); }

}  // namespace QEL
