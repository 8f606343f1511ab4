/*
 * Counts the taps on the hidden spot, swaps the running scene for an empty one with the access
 * gate in it, and opens the testers' menu when the code is right. The name of the scene that was
 * left travels along: ShowAccessWindow hands it to the gate, and the gate loads it on cancel or
 * passes it to ShowWindow, which gives it to the menu for its own way back. The gate takes the
 * back key while it is enabled.
 */
#include "framework/hidden_menu/hidden_information.h"

#include "engine/content/catalog.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "framework/agents/key_listener.h"
#include "framework/hidden_menu/hidden_window.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"
#include "services/service_settings.h"

namespace QEL {
namespace {

constexpr int kTapsToOpen = 6;
constexpr float kSeriesSeconds = 8;
constexpr Color kBackground = Color::Hex(0x6446c8);  // the game's violet
constexpr const char* kMenuScene = "HiddenMenu";

}  // namespace

REGISTER(HiddenInformation);
REGISTER(AccessGateWindow);
REGISTER(HiddenInformation::AccessWindow);

const std::string& HiddenInformation::passValue() { return ServiceSettings::Get().hidden_menu_code; }

void HiddenInformation::CountTap() {
  if (!active || SceneLoaderBase::IsLoadingLevel()) return;
  // The eight seconds run from the first tap of a series and are not prolonged by later ones. With
  // a first tap at second 0, a sixth at 7.9 opens the gate; a tap at 8 or later starts a new
  // series and counts as its first. The old series must be cleared before the count is tested for
  // 0, or the new one would get no end time.
  if (Clock::Now() >= _series_ends_at) ClearCountClicks();
  if (clicksInRow == 0) _series_ends_at = Clock::Now() + kSeriesSeconds;
  if (++clicksInRow < kTapsToOpen) return;
  ClearCountClicks();
  ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
  // Read before the menu's scene becomes the active one, since afterwards the name of the scene to
  // return to could not be had from here.
  const std::string back = World::ActiveScene();
  World::AddEmptyScene(kMenuScene);
  World::SetActiveScene(kMenuScene);
  World::Unload(back);
  Node::Create("Camera")->Add<Camera>()->background = kBackground;
  // The callback is owned by the run and not by anything in the scene that was just unloaded.
  AccessGateWindow::Show<AccessWindow>(passValue(), {Owner::RunLong(), ShowWindow}, back,
                                       /*destroyWindowOnSuccses=*/true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  isOpened = true;
  const CanvasConstructor window(kMenuScene, CanvasConstructor::CreateSimpleCanvas()->GetNode());
  window.baseObject->Add<HiddenWindow>()->backToSceneName = backToSceneName;
}

Ref<Node> AccessGateWindow::MakeWindow() {
  // Fractions of the canvas: from 0.2 to 0.8 is 60% of its width, from 0.25 to 0.65 is 40% of its
  // height.
  constexpr Anchor kPlace{{0.2f, 0.25f}, {0.8f, 0.65f}};
  const Ref<Node> canvas = CanvasConstructor::CreateSimpleCanvas()->GetNode();
  const Ref<Node> window = CanvasConstructor::AddObject("AccessGate", canvas, kPlace)->GetNode();
  const Ref<Image> panel = window->Add<Image>();  // the game's own panel
  panel->picture = Catalog::Load<Picture>("ui/art/panel_violet");
  panel->border_scale = 0.7f;
  return window;
}

// Show calls this after it has added the component, so OnCreated must not count on these values.
void AccessGateWindow::Prepare(std::string password, Callback<const std::string&> success, std::string sceneOnCancel,
                               bool destroyOnSuccess) {
  targetValue = std::move(password);
  OnSuccess = std::move(success);
  returnToSceneOnCancel = std::move(sceneOnCancel);
  destroyWindowOnSuccses = destroyOnSuccess;
}

void AccessGateWindow::OnCreated() {
  constexpr float kSpacing = 10, kPadding = 34;  // clear of the panel's rim
  const Ref<Node> column = CanvasConstructor::AddVertical(GetNode());
  column->Get<Layout>()->spacing = Vec2(kSpacing);
  column->Get<Layout>()->padding = Vec2(kPadding);
  passwordInput = CanvasConstructor::AddInputField(column);
  passwordInput->digits_only = passwordInput->masked = true;
  passwordInput->Focus();
  CanvasConstructor::AddButton(column, "Enter", {this, &AccessGateWindow::CheckValidPassword});
  CanvasConstructor::AddButton(column, "Cancel", {this, &AccessGateWindow::CancelGate});
}

// The handler is owned by this window, so OnDisabled can remove it by owner and the returned
// callback need not be kept.
void AccessGateWindow::OnEnabled() { KeyListener::TakeBackKey({this, &AccessGateWindow::CancelGate}); }

void AccessGateWindow::OnDisabled() { KeyListener::RemoveHandler(this); }

void AccessGateWindow::CheckValidPassword() {
  // An empty target never matches, so a gate without a code stays shut even when the input is
  // empty too.
  if (!OnSuccess || targetValue.empty() || passwordInput->Text() != targetValue) return;
  if (destroyWindowOnSuccses) DestroyWindow();
  OnSuccess(returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
  DestroyWindow();
  // From the hidden spot, the scene was unloaded when the gate opened, so this loads it afresh.
  if (!returnToSceneOnCancel.empty()) World::Load(returnToSceneOnCancel);
}

}  // namespace QEL
