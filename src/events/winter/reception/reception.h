// The winter reception of a club: a fir in the club that opens a panel of winter things beside it. The start-up
// loads the winter progress and starts its services before any other part of the reception starts; the manager
// opens and closes the panel and brings the camera to the tree and back.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sorting.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "events/winter/progress/inventory.h"
#include "hub/dolls/scene_initializer_location_base.h"
#include "hub/items/activity.h"
#include "media/audio/sound_name.h"
#include "model/scenes.h"
#include "toolkit/widgets/retractable.h"

class PanelMover;

namespace WinterReception {

using Additions::RetractableUI::RetractablePanel;

class WinterEventBootstraper : public Subscriber {
 public:
  AUTHORED(WinterEventBootstraper, Subscriber);

  // The runner of the cooldowns.
  RoutineHandle StartCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
  void StopCoroutine(RoutineHandle& handle) { handle.Stop(); }

 private:
  void OnCreated() override;
  void OnEnabled() override;

  std::unique_ptr<ResourcesSyncAssetProvider> _assetProvider;
};

// The tree: a club's item that opens the panel when tapped.
class WinterEventOpenButton : public Location::StationaryActivity {
 public:
  AUTHORED(WinterEventOpenButton, Location::StationaryActivity, originSortingGroup);

  void Action(Ref<Location::ActivityTaker> taker) override;
  Ref<SortGroup> Group() const { return originSortingGroup; }

  Event<> OnOpenButtonClick;

 private:
  Ref<SortGroup> originSortingGroup;
};

class WinterEventPanel : public Component {
 public:
  AUTHORED(WinterEventPanel, Component, close, fade, eventMenu, showSound, hideSound);

  void OpenPanel();
  void ClosePanel(float time);
  void Close() { OnCloseButtonClick(); }
  Ref<Button> CloseButton() const { return close; }

  Event<> OnCloseButtonClick, OnShown;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnBackKey();

  Ref<Button> close;
  Ref<Image> fade;  // over the whole screen
  Ref<RetractablePanel> eventMenu;
  SoundName showSound, hideSound;
  Tween _fading;
  Callback<Key> _backKey;  // while the panel is open
};

// Where the tree's sorting group goes while the panel is open, and while it is closed.
struct ShowHideSettings {
  SortingLayer layerName = SortingLayer::OverDefault;
  int sortingOrder = 0;
  RECORD(layerName, sortingOrder);
};

class WinterEventManager : public Subscriber {
 public:
  AUTHORED(WinterEventManager, Subscriber, canvasGroup, exitCanvas, openButton, eventPanel, sceneInitializer, note,
           button, mainCamera, showCameraSize, treeFollowPoint, showSettings, hideSettings, boosterConfigs);

  static constexpr std::string_view KeyFirstPlayWinterEvent = "FirstPlayWinterEvent";

  void OpenPanel();
  void ClosePanel();
  void MoveCameraToTree();
  void StartNotePulse();
  void StopNotePulse();
  // The first visit's gift: one or two decorations of each set.
  void InitFirstTreeDecor();
  void SetCanvasGroup();
  void SetShowHideSettings(const ShowHideSettings& settings);
  // While the first lesson shows the tree, nothing of the club stands in front of it: the fir is drawn over the dolls
  // who walk about, and the doll selector slides away wherever it would cover a part of it. Clear again on every frame,
  // as the camera may glide.
  void KeepTreeClear(bool clear);

  Ref<Node> TreeFollowPoint() const { return treeFollowPoint; }
  Ref<WinterEventOpenButton> OpenButton() const { return openButton; }
  Ref<WinterEventPanel> EventPanel() const { return eventPanel; }
  bool IsOpen() const { return _open; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void CameraBack();
  bool SelectorCoversTree() const;

  std::vector<Ref<AlphaGroup>> canvasGroup;  // hidden while the panel is open; made anew as it starts
  Ref<AlphaGroup> exitCanvas;
  Ref<WinterEventOpenButton> openButton;
  Ref<WinterEventPanel> eventPanel;
  Ref<Location::SceneInitializerLocationBase> sceneInitializer;
  Ref<Node> note, button;
  Ref<Camera> mainCamera;
  float showCameraSize = 6;
  Ref<Node> treeFollowPoint;
  ShowHideSettings showSettings, hideSettings;
  // None: every set of the catalogue.
  std::vector<Infrastructure::Services::WinterBoosterConfig> boosterConfigs;

  Ref<Location::CameraFollow> _cameraFollow;
  Ref<Location::CameraMoving> _cameraMoving;
  Tween _pulse, _cameraMove;
  Vec3 _savedPosition;
  float _savedSize = 0;
  bool _open = false;
  bool _keptClear = false;
  Ref<PanelMover> _selectorAway;  // slid away for the lesson
};

// A button that opens a winter game.
class OpenGame : public Component {
 public:
  AUTHORED(OpenGame, Component, button, scenes);
  BINDABLE(Click);

  void Click();

 private:
  void OnCreated() override;

  Ref<Button> button;
  Scenes scenes = Scenes::None;
};

}  // namespace WinterReception
