/*
 * Draws developer readouts on a canvas that each overlay builds when enabled and destroys when
 * disabled. Subclasses call Show every frame with a text and an area, and it fits the plate and
 * label to them. Areas have y growing downwards, so Pointer flips the input's y before any drag
 * compares the two.
 */
#include "toolkit/debug/debug_overlays.h"

#include "engine/content/catalog.h"
#include "engine/input/input.h"
#include "engine/platform/diagnostics.h"
#include "engine/render/screen.h"
#include "framework/hidden_menu/test_helper.h"
#include "framework/ui/canvas_constructor.h"
#include "toolkit/shortcuts/value_extensions.h"

namespace {

constexpr int kOrder = 32767;
// The game's violet tray, as the testers' menu has, with a rim that the text keeps clear of.
constexpr const char* kPlate = "ui/art/tray_violet";
constexpr float kPlateBorders = 0.3f, kRim = 8;
constexpr Color kInk = Color::Hex(0x33244a);
constexpr float kOutline = 2;
constexpr float kGoodFps = 30, kBadFps = 10;
constexpr Color kGood = Color::Hex(0x8ff0c4), kMiddling = Color::Hex(0xffd84d), kBad = Color::Hex(0xff5a6e);
constexpr float kHoldSeconds = 0.5f, kLetterWidth = 0.56f;

}  // namespace

REGISTER(DebugOverlay);
REGISTER(FpsCounter);
REGISTER(MemoryUsageProfiling);
REGISTER(MemoryProfilerView);
REGISTER(CustomConsole);

void DebugOverlay::OnEnabled() {
  _canvas = CanvasConstructor::CreateCanvas("DebugOverlay", CanvasSpace::overlay, kOrder)->GetNode();
  _canvas->Persist();
  const Ref<Node> plate = CanvasConstructor::AddObject("Plate", _canvas, Anchor::At({0, 1}), {}, {}, {0, 1})->GetNode();
  const Ref<Image> image = plate->Add<Image>();
  image->picture = Catalog::Load<Picture>(kPlate);
  image->border_scale = kPlateBorders;
  // The label fills the plate less 16 in each direction, which leaves a rim of 8 on every side.
  _label = CanvasConstructor::AddText(plate, Anchor::Fill(), {}, Vec2(-2 * kRim));
  _label->wrap = false;
  _label->outline = kOutline;
  _label->outline_color = kInk;
}

void DebugOverlay::OnDisabled() {
  if (_canvas) _canvas->Destroy();
}

void DebugOverlay::Show(std::string text, Rect area, float text_size, Color color) {
  // Keeps canvas units equal to screen pixels, even after the screen changes size.
  _canvas->Get<Canvas>()->reference = Screen::Size();
  const Ref<UiRect> plate = _label->GetNode()->Parent()->Get<UiRect>();
  // The plate grows by its rim around the text's area.
  plate->SetAt({area.min.x - kRim, kRim - area.min.y});
  // An area at (10, 50) of 100 by 50 gives a plate at (2, -42) of 116 by 66.
  plate->SetSize(area.Size() + Vec2(2 * kRim));
  _label->SetText(std::move(text));
  _label->size = text_size;
  _label->color = color;
}

Vec2 DebugOverlay::Pointer() { return {Input::Pointer().x, float(Screen::Height()) - Input::Pointer().y}; }

void FpsCounter::OnFrame() {
  // At scale 1, a delta of 0.02 adds 50. A zero delta adds nothing, which avoids a division by
  // zero.
  if (Clock::Delta() > 0) _accum += Clock::Scale() / Clock::Delta();
  ++_framesCounter;

  // The grip is the pointer's distance from the centre, so the box doesn't jump to the finger when
  // the drag begins.
  if (Input::PointerPressed(Input::Reader::Interface) && _rect.Contains(Pointer())) _grip = Pointer() - _rect.Center();
  if (!Input::PointerHeld(Input::Reader::Interface)) _grip.reset();
  if (_grip) _rect = Rect::Around(Pointer() - *_grip, _rect.Size());
  Show(fmt::format("{} FPS", int(_fps)), _rect, /*text_size=*/18, _color);
}

Routine FpsCounter::Measure() {
  while (true) {
    // Averages the rates gathered since the last measurement: 60 and 40 give 50. With no frames
    // counted it reads 0.
    _fps = _framesCounter > 0 ? _accum / float(_framesCounter) : 0;
    _accum = 0;
    _framesCounter = 0;
    _color = _fps >= kGoodFps ? kGood : _fps > kBadFps ? kMiddling : kBad;
    co_await Seconds(_frequency);
  }
}

void MemoryUsageProfiling::OnFrame() {
  using namespace SizeConversionExtensions;
  const MemoryUse memory = MemoryUse::Read();
  const Vec2 corner(Screen::Width() / 2, 50), size(100, 50);
  Show(ToSize(memory.allocated, SizeUnits::MB) + '\n' + ToSize(memory.reserved, SizeUnits::MB), {corner, corner + size},
       /*text_size=*/24);
}

std::string MemoryProfilerView::FormatBytes(int64_t bytes) {
  std::string text = std::to_string(bytes);
  int place = int(text.size());
  // Units go in from the right, three digits apart: 1234567 becomes 1234567B, then 1234KB 567B,
  // then 1MB 234KB 567B. A place of 0 gets no unit, so 123 stays 123B.
  for (const char* word : {"B", "KB ", "MB ", "GB "}) {
    if (place > 0) text.insert(place, word);
    place -= 3;
  }
  return text;
}

void MemoryProfilerView::OnCreated() {
  FollowTestHelper();
  World::scene_loaded.Add(this, &MemoryProfilerView::FollowTestHelper);
  // Turns the pivot into pixels once: with the default pivot and size on a screen 1000 high, the y
  // offset goes from 32 to -18.
  m_screenPositionOffset -= m_screenNormalizedSize * Vec2(Screen::Size()) * m_pivot * Vec2(Screen::Aspect(), 1);
}

void MemoryProfilerView::FollowTestHelper() { SetEnabled(bool(World::Find<HiddenInformation::TestHelper>())); }

void MemoryProfilerView::OnFrame() {
  // Only the reading waits for the period; the layout below runs every frame so that the box can
  // follow a drag.
  if (Clock::RealNow() >= m_lastUpdateTime + m_updatePeriod) {
    m_lastUpdateTime = Clock::RealNow();
    const MemoryUse memory = MemoryUse::Read();
    m_statsString =
        fmt::format("Total Used Memory: {}\nTotal Reserved Memory: {}\nSystem Used Memory: {}\n",
                    FormatBytes(memory.allocated), FormatBytes(memory.reserved), FormatBytes(memory.resident));
  }
  const std::vector<std::string_view> lines = Split(m_statsString, '\n');
  const size_t longest = std::ranges::max(lines, {}, &std::string_view::size).size();
  const Vec2 screen = Screen::Size();
  const float height = m_screenNormalizedSize * screen.y;
  // A height of 100 with four lines and the default spacing gives 100 / 4.3, rounded down to 23.
  const float text_size = std::floor(height / (m_nextRowNormalizedSpacing * float(lines.size() - 1) + 4));
  const Vec2 size(float(longest) * text_size * kLetterWidth, height);
  // The far edges limit the corner first and zero last, so a box larger than the screen still
  // shows its top left.
  const Vec2 corner =
      glm::max(Vec2(), glm::min(m_screenNormalizedPosition * screen + m_screenPositionOffset, screen - size));
  Show(m_statsString, {corner, corner + size}, text_size);
  Drag({corner, corner + size});
}

void MemoryProfilerView::Drag(const Rect& area) {
  // Updated every frame, held or not, so a drag moves by one frame's travel and never by a leap
  // from an old position.
  const Vec2 moved = Pointer() - std::exchange(m_mousePrevPosition, Pointer());
  if (Input::PointerPressed(Input::Reader::Interface)) {
    m_selected = area.Contains(Pointer());
  } else if (!Input::PointerHeld(Input::Reader::Interface) || !m_selected) {
    m_holdTime = 0;
    m_selected = false;
  } else if ((m_holdTime += Clock::Delta()) > kHoldSeconds) {
    // Past half a second the drag goes on even if the pointer leaves the box.
    m_screenPositionOffset += moved;
  } else {
    // Until then, slipping off the box cancels the hold.
    m_selected = area.Contains(Pointer());
  }
}
