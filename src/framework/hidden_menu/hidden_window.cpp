/*
 * Builds the testers' menu piece by piece over several frames, under a veil with a progress bar,
 * and runs it until it is closed. The information text, the rows of controls and the free blocks
 * are stacked downwards, each starting at the height where the one before ended. Much of the
 * content comes from registered extensions, and one that throws a std::exception is logged without
 * stopping the others. The extensions for closing run once, whether the menu ends by its own
 * button, by the back key or by a change of scene, but not when a quitting application destroys
 * it.
 */
#include "framework/hidden_menu/hidden_window.h"

#include "engine/content/catalog.h"
#include "engine/platform/application.h"
#include "engine/platform/diagnostics.h"
#include "engine/platform/settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/agents/key_listener.h"
#include "framework/agents/next_frame_call.h"
#include "framework/agents/service_container.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/hidden_menu/test_helper.h"
#include "framework/settings/const_settings.h"
#include "framework/ui/canvas_constructor.h"
#include "services/store/in_app_review.h"

namespace QEL {
namespace {

using Extension = HiddenMenuExtensionAttribute;
using Ui = CanvasConstructor;

constexpr float kTopMargin = 5, kFirstContentHeight = 1000, kTextLineHeight = 30;
constexpr int kControlsAcross = 7, kControlsAcrossUpright = 4;
// In the game's violet, with its trays and pills.
constexpr Color kBackground = Color::Hex(0x6446c8), kTrack{1, 1, 1, 0.7f}, kHandle = Color::Hex(0x4fd1a5);
constexpr Color kLoadingVeil = Color::Hex(0x33244a, 0.55f), kLoadingBar = Color::Hex(0x4fd1a5);
constexpr const char* kPill = "ui/art/pill";
constexpr float kBarLeft = 0.1f;

// Reuses an Image that is already on the node, and gives the rect back so that calls can be
// nested. Without a picture, the one that the Image has stays.
Ref<UiRect> Painted(Ref<UiRect> rect, Color color, const char* picture = nullptr) {
  const Ref<Image> image = rect->GetNode()->GetOrAdd<Image>();
  image->color = color;
  if (picture) image->picture = Catalog::Load<Picture>(picture);
  return rect;
}

std::string BuildAndDevice() {
  const MachineInfo machine = MachineInfo::Read();
  // The text ends with a line break, so that what an extension appends starts on a line of its
  // own. The shift by 20 turns bytes into mebibytes: 268435456 becomes 256.
  return fmt::format(
      "{0}: <b>{1}</b>\n{2} engine <b>{1}</b> Prototype: <b>{3}</b>\nCore: {4}x{5}hz {6} RAM: {7} GPU: {8}\n",
      Application::Identifier(), Application::Version(), Application::Name(), ConstSettings::version,
      machine.processors, machine.megahertz, machine.system, machine.memory_megabytes, Renderer::TextureBytes() >> 20);
}

void ClearData() {
  Settings::EraseAll();
  // The flush waits for the next frame, so settings that are written in the rest of this one go
  // out with it.
  NextFrameCall::SavePrefs();
}

}  // namespace

REGISTER(HiddenInformation::HiddenWindow);

Routine HiddenInformation::HiddenWindow::Build() {
  // Turns the unsafe strip at the top from screen pixels into the window's own units: 60 pixels of
  // a screen 1200 high, in a window 1000 units high, make 50.
  safeAreaTopOffset = Get<UiRect>()->Size().y * Screen::SafeArea().min.y / float(Screen::Height());
  float height = safeAreaTopOffset + kTopMargin;
  // Comes before the first ShowProgress, which needs the content, the scroll bar and the progress
  // bar that are made here.
  BuildMainContainer();
  ShowProgress(height, 0.4f);
  // Each wait lets a frame pass between the steps, so that the progress can be seen.
  co_await NextFrame();
  ShowProgress(height += AddInformation(height), 0.5f);
  co_await NextFrame();
  ShowProgress(height += AddControlLines(height), 0.7f);
  co_await NextFrame();
  // Unlike the two steps before, AddBlocks gives the whole new height and not just its own share,
  // so nothing is added to it.
  ShowProgress(AddBlocks(height), 1);
  loadProgressRect->GetNode()->Parent()->Destroy();
}

void HiddenInformation::HiddenWindow::BuildMainContainer() {
  Painted(Get<UiRect>(), kBackground);
  mainContentTran = Ui::AddRectView(GetNode(), kFirstContentHeight);
  // Goes with the width that ShowProgress takes off: the content is narrower by rightScrollOffset
  // and moved left by half of that, which leaves the strip at the right to the scroll bar.
  mainContentTran->SetAt({-rightScrollOffset / 2, 0});
  const Ref<Node> view = mainContentTran->GetNode()->Parent();
  mainScrollRect = view->Get<ScrollView>();
  const Rect safe = Screen::SafeArea();
  const float width = float(Screen::Width());
  // Keeps the view inside the safe area at the sides. On a screen 2000 wide that is safe from 100
  // to 1900, the anchors are 0.05 and 0.95. The top is left to safeAreaTopOffset, so the content
  // can still scroll beneath it.
  view->Get<UiRect>()->SetAnchor({{safe.min.x / width, 0}, {safe.max.x / width, 1}});
  BuildScrollBar(view);

  // Made after the view, and so drawn above it while the content grows.
  const Ref<Node> loading = Painted(Ui::AddObject("Loading", GetNode()), kLoadingVeil)->GetNode();
  loadProgressRect =
      Painted(Ui::AddObject("Progress", loading, Anchor::At({kBarLeft, 0.5f}), {}, {0, singleControllLineHeight}),
              kLoadingBar, kPill);
}

void HiddenInformation::HiddenWindow::BuildScrollBar(Ref<Node> view) {
  const Vec2 handle_size(rightScrollOffset, singleControllLineHeight);
  const Ref<Node> track =
      Painted(Ui::AddObject("Scroll", view, {{1, 0}, {1, 1}}, {}, {rightScrollOffset, 0}, {1, 0.5f}), kTrack, kPill)
          ->GetNode();
  // Shorter than the track by one handle, so that the handle stays within the track at both ends.
  const Ref<Node> room = Ui::AddObject("Room", track, Anchor::Fill(), {}, {0, -handle_size.y})->GetNode();
  const Ref<Slider> bar = track->Add<Slider>();
  bar->direction = FillDirection::up;
  bar->handle = Painted(Ui::AddObject("Handle", room, {}, {}, handle_size), kHandle, kPill);
  const Ref<ScrollView> scroll = mainScrollRect;
  bar->changed.Add(scroll, [scroll](float value) { scroll->SetFraction({0, value}); });
  // Silently, or the slider would report the change and move the view again. Each of the two
  // callbacks is owned by the object that it moves.
  scroll->scrolled.Add(bar, [bar](Vec2 fraction) { bar->SetValueSilently(fraction.y); });
}

void HiddenInformation::HiddenWindow::ShowProgress(float height, float done) {
  mainContentTran->SetSize({-rightScrollOffset, height});
  loadProgressRect->SetAnchor({{kBarLeft, 0.5f}, {done, 0.5f}});
  const Ref<Node> view = mainContentTran->GetNode()->Parent();
  const Ref<Node> bar = view->FindChild("Scroll");
  // The bar is shown when the content is taller than the view. Its handle is then set again, since
  // the same scroll position is another fraction of a taller content.
  bar->ActivateIf(height > view->Get<UiRect>()->Size().y);
  bar->Get<Slider>()->SetValueSilently(mainScrollRect->Fraction().y);
}

float HiddenInformation::HiddenWindow::AddInformation(float top) {
  std::string text = BuildAndDevice();
  for (const Extension& extension : Extension::OfKind(HiddenMenuExtension::BuildInfo))
    extension.Attach<Extension::Info>([&](auto append) { append(text); });
  // A line break at the end would count as one more, empty line below.
  if (text.ends_with('\n')) text.pop_back();

  // One line more than there are breaks: the three lines of BuildAndDevice alone take 3 * 30 = 90.
  const float height = kTextLineHeight * float(std::ranges::count(text, '\n') + 1);
  const Ref<Label> label = Ui::AddText(text, mainContentTran->GetNode(), height, top);
  label->GetNode()->SetName("Information");
  label->size = kTextLineHeight;
  label->align = TextAlign::top;
  label->markup = true;
  label->color = kWhite;
  label->outline = 2;
  label->outline_color = Color::Hex(0x33244a);
  return height;
}

float HiddenInformation::HiddenWindow::AddControlLines(float top) {
  const Ref<Node> lines = Ui::AddVertical(mainContentTran->GetNode());
  Ref<Node> row = Ui::AddHorizontal(lines);
  Ui::AddButton(row, "Rate app", {this, OpenRateAppURL});
  Ui::AddToggle(row, "Test Helper", bool(World::Find<TestHelper>()), {this, ToggleTestHelper});
  Ui::AddButton(row, "Clear data", {this, ClearData});
  Ui::AddButton(row, "Close", {this, &HiddenWindow::CloseWindow});

  const int across = Screen::Aspect() > 1 ? kControlsAcross : kControlsAcrossUpright;
  for (int count = 0; const Extension& extension : Extension::OfKind(HiddenMenuExtension::Utility)) {
    // A new row starts before the first control and after every full row. With 7 across, 8
    // controls make a row of 7 and a row of 1. A control that failed to attach still uses up its
    // place in the count.
    if (count++ % across == 0) row = Ui::AddHorizontal(lines);
    extension.Attach<Extension::Controls>([&](auto add) { add(row); });
  }
  onCreateGUI.Invoke(lines);
  for (const Extension& extension : Extension::OfKind(HiddenMenuExtension::GUILine))
    extension.Attach<Extension::Controls>([&](auto add) { add(lines); });

  // Counted when everything has been added. Each child of the column is taken to be one line high,
  // so a handler or extension that adds something taller would run into the blocks below.
  const float height = singleControllLineHeight * float(lines->ChildCount());
  const Ref<UiRect> rect = lines->Get<UiRect>();
  rect->SetAnchor({{0, 1}, {1, 1}});
  // Offsets count upwards from the top edge, hence the minus signs: a top of 95 and a height of
  // 200 give -295 and -95.
  rect->SetOffsets({{0, -top - height}, {0, -top}});
  return height;
}

float HiddenInformation::HiddenWindow::AddBlocks(float top) {
  for (const Extension& extension : Extension::OfKind(HiddenMenuExtension::GUIBlock))
    extension.Attach<Extension::Block>([&](auto add) { top = add(mainContentTran->GetNode(), top); });
  return top;
}

void HiddenInformation::HiddenWindow::OpenRateAppURL() { InAppReview::Launch(); }

void HiddenInformation::HiddenWindow::ToggleTestHelper(bool enabled) {
  const Ref<TestHelper> helper = World::Find<TestHelper>();
  // The helper goes under the service container, so it stays when the menu closes. Asking the
  // world first keeps a second one from being made.
  if (enabled && !helper) ServiceContainer::Instantiate(FindTemplate("framework/TestHelper"));
  if (!enabled && helper) helper->GetNode()->Destroy();
}

void HiddenInformation::HiddenWindow::CloseWindow() {
  // Once closing has begun, a further press of the button or the back key does nothing.
  if (_closed) return;
  CallCloseExtensions();
  World::Load(backToSceneName);
}

void HiddenInformation::HiddenWindow::OnEnabled() {
  KeyListener::TakeBackKey({this, &HiddenInformation::HiddenWindow::CloseWindow});
}

void HiddenInformation::HiddenWindow::OnDisabled() { KeyListener::RemoveHandler(this); }

// A control may end the menu by changing the scene.
void HiddenInformation::HiddenWindow::OnDestroyed() {
  if (!_closed && !Application::IsQuitting()) CallCloseExtensions();
}

void HiddenInformation::HiddenWindow::CallCloseExtensions() {
  // Set before the extensions run, so that one which closes or destroys the menu does not start
  // them a second time.
  _closed = true;
  for (const Extension& extension : Extension::OfKind(HiddenMenuExtension::OnClosed))
    extension.Attach<Extension::Closed>([](auto close) { close(); });
}

}  // namespace QEL
