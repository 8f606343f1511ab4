// The game's way to change scene: `SceneLoader::SwitchToScene(Scenes::Map)`. Clubs and games go SwitchViaEmpty.
#pragma once

#include "framework/scenes/scene_loader_base.h"
#include "model/scenes.h"
#include "services/ads/ads_provider.h"

class SceneLoader : public SceneLoaderBase {
 public:
  using SceneLoaderBase::SimulateTransition;
  using SceneLoaderBase::SwitchToScene;
  using SceneLoaderBase::SwitchViaEmpty;

  static Ref<TransitionHandler> SwitchToScene(Scenes target_scene, float fade_duration = -1,
                                              LoadMode scene_load_mode = LoadMode::Replace) {
    return SwitchToScene(NameOf(target_scene), fade_duration, scene_load_mode);
  }
  static Ref<TransitionHandler> SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                              float fade_duration = -1, LoadMode scene_load_mode = LoadMode::Replace) {
    return SwitchToScene(NameOf(target_scene), transition_type, fade_duration, scene_load_mode);
  }
  static Ref<TransitionHandler> SwitchViaEmpty(Scenes target_scene) { return SwitchViaEmpty(NameOf(target_scene)); }

  // With an interstitial in between, if that is wanted and one is ready.
  static Ref<TransitionHandler> SimulateTransition(Callback<> on_screen_obscured, bool show_ads,
                                                   float override_duration = -1);
  // Until the next scene change. Without `visible` the banner only moves.
  static void OverrideBannerSettings(std::optional<bool> visible, BannerPosition pos = BannerPosition::BottomCenter);

  // None in a scene that the enum does not name.
  static Scenes GetCurrentScene();
  // Raised with the old and the new scene whenever the active one changes.
  static Event<Scenes, Scenes>& OnSceneLoaded();
};
