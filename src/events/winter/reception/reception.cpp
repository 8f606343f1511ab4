/*
 * Starts the winter services from the saved progress, and opens and closes the winter panel beside
 * the tree. A tap on the tree raises an event that the manager answers: it stops the club's
 * camera, glides to the tree, hides the club's widgets and shows the panel. The panel's close
 * event leads the same way back, and the tree takes taps again only when the camera has returned.
 * The view saved on the way in is what the way out restores, so the two must stay paired.
 */
#include "events/winter/reception/reception.h"

#include <limits>

#include "engine/platform/settings.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_rect.h"
#include "events/winter/progress/date_check.h"
#include "events/winter/reception/tree_decor.h"
#include "framework/agents/key_listener.h"
#include "framework/scenes/scene_loader.h"
#include "hub/dolls/panel/characters_ui.h"
#include "hub/location/cameras/camera_follow.h"
#include "media/audio/audio_controller.h"
#include "toolkit/widgets/panels.h"

namespace WinterReception {

REGISTER(WinterEventBootstraper);
REGISTER(WinterEventOpenButton);
REGISTER(WinterEventPanel);
REGISTER(WinterEventManager);
REGISTER(OpenGame);

using namespace Infrastructure;
using namespace Infrastructure::Services;

namespace {

constexpr float kCameraSeconds = 0.5f;
constexpr float kCameraBackSeconds = 1;
constexpr float kMenuSeconds = 0.8f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeAlpha = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.6f;

// Drops what the catalogues do not know, and places that the tree does not have; says whether anything was dropped.
bool DropUnknown(PlayerProgress& progress, int places) {
  bool dropped = false;
  auto& inventory = progress.InventoryData->Inventory;
  // The loop runs over a copy of the ids, as Erase changes the container that they come from.
  for (const std::string& id : std::vector(inventory.order))
    if (!InventoryService::IsItemAvailable(id)) inventory.Erase(id), dropped = true;
  auto& decors = progress.WinterData->TreeDecors;
  // With 8 places, a decoration at place 8 is dropped, and one at place 7 stays if its item is
  // still known.
  for (const int place : std::vector(decors.order))
    if (place >= places || !InventoryService::IsItemAvailable(*decors.Find(place))) decors.Erase(place), dropped = true;
  return dropped;
}

void PlayOnce(const SoundName& name) {
  if (!name.empty()) AudioController::PlaySound(name, StreamGroup::FX, 1, false);
}

}  // namespace

void WinterEventBootstraper::OnCreated() {
  _assetProvider = std::make_unique<ResourcesSyncAssetProvider>();
  std::optional<PlayerProgress> loaded = SaveLoadService::LoadProgress();
  // The order matters: the progress is set before the services are constructed, and DropUnknown
  // comes last because it needs both the progress and the item catalogue. With no save the game
  // starts from an empty PlayerProgress.
  PersistentProgressService::SetProgress(loaded ? std::move(*loaded) : PlayerProgress{});
  PersistentProgressService::Progress().InitializeFields();
  DateCheckService::Constructor(this);
  GameEventService::Constructor(*_assetProvider);
  InventoryService::Constructor(*_assetProvider);
  const auto tree = GetNode()->FindBelow<Game::WinterEventReception::TreeDecor>(Inactive::Include);
  // Without a tree in the scene the limit is the largest int, so decorations are not dropped just
  // because there is no tree to count places on.
  const int places = tree ? int(tree->DecorPositions().size()) : std::numeric_limits<int>::max();
  if (DropUnknown(PersistentProgressService::Progress(), places)) {
    Log::Warning("The winter progress holds things that the catalogues or the tree lack; they are left out");
    SaveLoadService::KeepUnreadable();
  }
}

void WinterEventBootstraper::OnEnabled() {
  // Each inventory update saves the progress at once; nothing gathers several updates into one
  // save.
  Listen(InventoryService::OnUpdateInventory, [](const std::string&, int, int) { SaveLoadService::SaveProgress(); });
}

void WinterEventOpenButton::Action(Ref<Location::ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  OnOpenButtonClick();
}

void WinterEventPanel::OnCreated() { close->clicked.Add(this, &WinterEventPanel::Close); }

void WinterEventPanel::OpenPanel() {
  close->interactive = true;
  PlayOnce(showSound);
  eventMenu->Show(kMenuSeconds, 1);
  // A closing fade ends by switching the image off. It is killed first, so that this does not
  // happen to a panel just opened again.
  _fading.Kill();
  fade->SetEnabled(true);
  _fading = Tween::Fade(fade, kFadeAlpha, kFadeSeconds);
  // Only one handle is kept for releasing, so a second opening must not take the key again.
  if (!_backKey) _backKey = QEL::KeyListener::TakeBackKey({this, &WinterEventPanel::OnBackKey});
  OnShown();
}

// As the close button, and only while it is offered: during the lesson the key is kept from the club too.
void WinterEventPanel::OnBackKey() {
  if (close->GetNode()->IsSelfActive() && close->interactive) close->Click();
}

void WinterEventPanel::OnDisabled() { QEL::KeyListener::Release(std::exchange(_backKey, {})); }

void WinterEventPanel::ClosePanel(float time) {
  // Turned off at once, so that neither a click nor the back key asks for another close while the
  // menu slides away.
  close->interactive = false;
  // The handle is emptied as it is released, which lets the next OpenPanel take the key again.
  QEL::KeyListener::Release(std::exchange(_backKey, {}));
  PlayOnce(hideSound);
  eventMenu->Hide(time, 0);
  _fading.Kill();
  // The image lies over the whole screen, so it is switched off once it has faded out. The fade
  // lasts 0.5 s whatever time the menu is given.
  _fading = Tween::Fade(fade, 0, kFadeSeconds).Then(this, [this] { fade->SetEnabled(false); });
}

void WinterEventManager::OnCreated() {
  _cameraFollow = mainCamera->Get<Location::CameraFollow>();
  _cameraMoving = mainCamera->Get<Location::CameraMoving>();
  SetShowHideSettings(hideSettings);
  // A time of 0 puts the menu away without the 0.8 s slide of a normal close.
  eventPanel->ClosePanel(0);
}

void WinterEventManager::OnEnabled() {
  Listen(openButton->OnOpenButtonClick, &WinterEventManager::OpenPanel);
  Listen(eventPanel->OnCloseButtonClick, &WinterEventManager::ClosePanel);
}

void WinterEventManager::OnFirstFrame() {
  canvasGroup.clear();
  SetCanvasGroup();
  StartNotePulse();
  if (!Settings::Has(KeyFirstPlayWinterEvent)) InitFirstTreeDecor();
}

void WinterEventManager::SetCanvasGroup() {
  if (sceneInitializer) {
    // A scene may lack some of these widgets, and a widget may have no group; what is missing is
    // left out of the list.
    for (const Ref<AlphaGroup>& group :
         {sceneInitializer->PlayButton() ? sceneInitializer->PlayButton()->GetCanvasGroup() : Ref<AlphaGroup>(),
          sceneInitializer->CharactersUI() ? sceneInitializer->CharactersUI()->GetCanvasGroup() : Ref<AlphaGroup>(),
          sceneInitializer->DiamondsAccrual() ? sceneInitializer->DiamondsAccrual()->GetCanvasGroup()
                                              : Ref<AlphaGroup>()})
      if (group) canvasGroup.push_back(group);
  }
  if (exitCanvas) canvasGroup.push_back(exitCanvas);
}

void WinterEventManager::SetShowHideSettings(const ShowHideSettings& settings) {
  const Ref<SortGroup> group = openButton->Group();
  if (!group) return;
  group->sorting_layer = settings.layerName;
  group->order = settings.sortingOrder;
}

void WinterEventManager::KeepTreeClear(bool clear) {
  if (clear) {
    // This is called on every frame, and the exchange lets only the first call change the sorting.
    // An open panel keeps its own showSettings.
    if (!std::exchange(_keptClear, true) && !_open) SetShowHideSettings({.layerName = SortingLayer::OverDefault});
    // Once the selector has been sent away there is no need to measure it again, and it stays away
    // until the tree is let go, even if the camera moves.
    if (_selectorAway || !SelectorCoversTree()) return;
    _selectorAway = sceneInitializer->CharactersUI()->ChangeDoll->Get<PanelMover>();
    if (_selectorAway) _selectorAway->HidePanel();
    return;
  }
  // A release with nothing held does nothing, so it cannot disturb the sorting or slide in a
  // selector that was not sent away here.
  if (!std::exchange(_keptClear, false)) return;
  if (!_open) SetShowHideSettings(hideSettings);
  if (const Ref<PanelMover> selector = std::exchange(_selectorAway, nullptr)) selector->ShowPanel();
}

bool WinterEventManager::SelectorCoversTree() const {
  if (!sceneInitializer || !sceneInitializer->CharactersUI() || !mainCamera) return false;
  const Ref<Location::ChangeDoll> selector = sceneInitializer->CharactersUI()->ChangeDoll;
  const Ref<UiRect> area = selector ? selector->Get<UiRect>() : nullptr;
  if (!area || !selector->GetNode()->IsActive()) return false;
  const auto seen = [](const Rect& local, auto toScreen) {
    // All four corners are taken, as two opposite ones are not enough for a turned box. A unit
    // square turned by 45 degrees has its min at (0, 0) and its max at (0, 1.41), which alone give
    // no width; the other two corners widen it from -0.71 to 0.71.
    Rect screen{toScreen(local.min), toScreen(local.min)};
    for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)})
      screen = screen.Including(toScreen(corner));
    return screen;
  };
  const Rect covered = seen(area->Area(), [&](Vec2 corner) { return area->LocalToScreen(corner); });
  // The fir, and what stands at its feet or hangs on it.
  const Ref<Node> tree = openButton->GetNode();
  std::vector<Ref<Sprite>> parts = tree->FindAllBelow<Sprite>();
  if (const Ref<Sprite> fir = tree->Get<Sprite>()) parts.push_back(fir);
  return std::ranges::any_of(parts, [&](const Ref<Sprite>& part) {
    const Ref<Node> node = part->GetNode();
    // Only the tree's own sprite and those on its direct children count; sprites nested deeper are
    // passed over.
    if (node != tree && node->Parent() != tree) return false;
    return covered.Overlaps(
        seen(part->LocalBounds(), [&](Vec2 corner) { return Vec2(mainCamera->WorldToScreen(node->ToWorld(corner))); }));
  });
}

void WinterEventManager::StartNotePulse() {
  _pulse.Kill();
  // Back to full size before the new tween starts. Begun in mid-pulse at 1.07, it would swing
  // between 1.07 and 1.1 instead of 1 and 1.1.
  button->SetLocalScale(Vec3(1));
  _pulse = Tween::Scale(button, kPulseScale, kPulseSeconds).Ease(Ease::InOutSine).Loops(kForever, Loop::BackAndForth);
}

void WinterEventManager::StopNotePulse() {
  _pulse.Kill();
  button->SetLocalScale(Vec3(1));
}

void WinterEventManager::InitFirstTreeDecor() {
  // Stored before anything is given, so a visit cut short here does not bring the gift a second
  // time.
  Settings::SetInt(KeyFirstPlayWinterEvent, 1);
  const auto& sets =
      boosterConfigs.empty() ? GameEventService::WinterBoosterDatabase().WinterBoosterConfigs : boosterConfigs;
  for (const WinterBoosterConfig& set : sets) {
    // Random::Pick needs something to pick from. The picks are independent, so the same decoration
    // may come up more than once.
    if (set.TreeDecor.empty()) continue;
    const int count = Random::Int(1, 3);
    for (int i = 0; i < count; ++i) InventoryService::AddItem(Random::Pick(set.TreeDecor).ItemId, 1);
  }
}

void WinterEventManager::OpenPanel() {
  if (_open) return;
  _open = true;
  StopNotePulse();
  // Stays off until CameraBack, so the tree cannot be tapped while the panel is open or the camera
  // is still returning.
  openButton->EnableCollider(false);
  MoveCameraToTree();
  if (note) note->Deactivate();
  for (const Ref<AlphaGroup>& group : canvasGroup)
    if (group) group->GetNode()->Deactivate();
  SetShowHideSettings(showSettings);
  eventPanel->OpenPanel();
}

void WinterEventManager::MoveCameraToTree() {
  // Both of the club's camera movers are stopped and disabled, or they would go on steering the
  // camera against the tween below.
  _cameraFollow->Stop();
  _cameraMoving->Stop();
  _cameraFollow->SetEnabled(false);
  _cameraMoving->SetEnabled(false);
  // The club's own glide as it opens, or a closing that has not ended, would carry the camera away from the tree.
  const Ref<Node> camera = mainCamera->GetNode();
  Tween::KillAll(camera);
  Tween::KillAll(mainCamera);
  _cameraMove.Kill();
  // A size of 0 means that no view is saved. The forced lesson brings the camera here before the
  // panel opens, and OpenPanel then calls this again. If the club's half height is 8 and the
  // tree's is 6, the first call saves 8, and the second keeps it instead of saving 6.
  if (_savedSize == 0) {  // not while it is already there
    _savedPosition = camera->Position();
    _savedSize = mainCamera->half_height;
  }
  _cameraMove =
      Sequence(this)
          .Append(Tween::Move(camera, treeFollowPoint->Position(), kCameraSeconds).Ease(Ease::InOutSine))
          .Join(Tween::Field(mainCamera, &Camera::half_height, showCameraSize, kCameraSeconds).Ease(Ease::InOutSine));
}

void WinterEventManager::ClosePanel() {
  if (!_open) return;
  _open = false;
  for (const Ref<AlphaGroup>& group : canvasGroup)
    if (group) group->GetNode()->Activate();
  SetShowHideSettings(hideSettings);
  eventPanel->ClosePanel(kMenuSeconds);
  if (note) note->Activate();
  const Ref<Node> camera = mainCamera->GetNode();
  // The way in may still be running, and two tweens must not pull at the camera. On the way back
  // the move takes 1 s and the size change beside it 0.5 s, with CameraBack called after them.
  _cameraMove.Kill();
  // The camera stays over the tree from side to side.
  _cameraMove =
      Sequence(this)
          .Append(
              Tween::Move(camera, Vec3(camera->Position().x, _savedPosition.y, _savedPosition.z), kCameraBackSeconds)
                  .Ease(Ease::InOutSine))
          .Join(Tween::Field(mainCamera, &Camera::half_height, _savedSize, kCameraSeconds).Ease(Ease::InOutSine))
          .Call(this, &WinterEventManager::CameraBack);
  // Marks the view as used, so the next opening saves the camera's place and size afresh.
  _savedSize = 0;
}

void WinterEventManager::CameraBack() {
  _cameraFollow->SetEnabled(true);
  _cameraMoving->SetEnabled(true);
  // The camera kept its x from the tree, so the mover's target is set to where the camera now
  // stands before it plays again; an older target could draw it away.
  _cameraMoving->ChangeTargetPosition(mainCamera->GetNode()->Position());
  _cameraMoving->Play();
  openButton->EnableCollider(true);
  openButton->isActive = false;
  StartNotePulse();
}

void OpenGame::OnCreated() {
  // The button is optional, since Click can also be bound from outside.
  if (button) button->clicked.Add(this, &OpenGame::Click);
}

void OpenGame::Click() { SceneLoader::SwitchToScene(scenes, -1); }

}  // namespace WinterReception
