#include "framework/hidden_menu/test_helper.h"

#include "engine/platform/diagnostics.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/ads_interop.h"
#include "media/audio/audio_controller_base.h"

namespace QEL {
namespace {

constexpr int kPlayableFps = 15, kSmoothFps = 50;
constexpr size_t kLongestErrorsList = 64 << 10;
constexpr int kWhereLines = 3;  // of a message's further lines, which tell where it happened
constexpr float kLogLineHeight = 26;

// The journal's listeners cannot leave, so there is one for all helpers.
Event<const std::string&>& ErrorLogged() {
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
  maxLogLineCount = LineLengthFor(Vec2(Screen::Size()));
  _scene_loaded_at = Clock::Now();
  ErrorLogged().Add(this, &TestHelper::CollectError);
  World::scene_loaded.Add(this, [this] { _scene_loaded_at = Clock::Now(); });
  AdsInterop::OnFullscreenAdVisibilityChanged.Add(this, [this](bool visible) { interShownCount += visible; });
}

void HiddenInformation::TestHelper::OnDisabled() {
  ErrorLogged().Remove(this);
  World::scene_loaded.Remove(this);
  AdsInterop::OnFullscreenAdVisibilityChanged.Remove(this);
}

void HiddenInformation::TestHelper::OnFrame() {
  if (Clock::RealNow() >= nextUpdateTime) RefreshInfo();
  _caption->SetText(open ? "Hide" : Coloured(lastFPS));
  _scale->SetValueSilently(2 * Clock::Scale());
  _scale_text->SetText(fmt::format("<b>Scale x{}</b>", Clock::Scale()));
  _errors->ActivateIf(errorsCount > 0);
  _errors_caption->SetText(fmt::format("ERRORS: {}", errorsCount));
}

void HiddenInformation::TestHelper::RefreshInfo() {
  nextUpdateTime = Clock::RealNow() + 1;
  lastFPS = Clock::RealDelta() > 0 ? Rounded(1 / Clock::RealDelta()) : 0;
  const int running = int(Clock::RealNow());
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
  Clock::SetScale(std::floor(halves) / 2);
  if (std::exchange(firstChange, false)) AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
}

void HiddenInformation::TestHelper::CollectError(const std::string& message) {
  ++errorsCount;
  if (errorsList.size() >= kLongestErrorsList) return;
  const std::vector<std::string_view> lines = Split(message, '\n');
  AddLogLine("-- ", lines.front());
  int where = 0;
  for (const std::string_view line : std::span(lines).subspan(1)) {
    if (!line.empty() && where++ < kWhereLines) AddLogLine(" > ", line);
  }
  errorsList += '\n';
}

void HiddenInformation::TestHelper::AddLogLine(std::string_view prefix, std::string_view line) {
  errorsList += fmt::format("{}{}\n", prefix, line);
  additionalLine += int(line.size()) / maxLogLineCount;
}

void HiddenInformation::TestHelper::OpenErrorsLog() {
  _log_text->SetText(errorsList);
  // Long lines wrap: their count decides the height, unless the text measures more.
  const int lines = int(std::ranges::count(errorsList, '\n')) + additionalLine;
  const float width = errorContentRect->OwnSize().x;
  errorContentRect->SetSize({width, std::max(kLogLineHeight * float(lines), _log_text->HeightAt(width).value_or(0))});
  _log->GetNode()->Activate();
  _log->Get<UiRect>()->Relayout();
  _log->SetFraction({});
}

void HiddenInformation::TestHelper::CopyErrors() { CopyToClipboard(errorsList); }

}  // namespace QEL
