// Every scene change passes through here. The screen is covered, the offers are asked, the waiting loadables run, the
// target loads, and the screen is uncovered. Game code uses SceneLoader, which names scenes by their enum.
//
// A switch gives the running transition: the new one or, when it was refused, the old one or none. A negative
// duration means that of the project settings.
#pragma once

#include <map>

#include "framework/core/safe_event.h"
#include "framework/scenes/loadable.h"
#include "framework/scenes/transition_handler.h"
#include "framework/settings/qel_settings.h"

namespace QEL::SceneManagement {

class SceneLoaderBase {
 public:
  static constexpr std::string_view zero_scene = "InitScene", none_scene = "None",
                                    transition_simulation = "Simulation-Scene";

  static inline SafeEvent<> OnScreenObscured;
  static inline Event<float> OnLoadProgressChange;  // from 0 to 1

  // --- Transitions. The target always replaces all that is loaded, whatever the load mode.
  static Ref<TransitionHandler> SwitchToScene(std::string_view target_scene, float fade_duration = -1,
                                              LoadMode scene_load_mode = LoadMode::Replace);
  static Ref<TransitionHandler> SwitchToScene(std::string_view target_scene, TransitionMethod transition_type,
                                              float fade_duration = -1, LoadMode scene_load_mode = LoadMode::Replace);
  static Ref<TransitionHandler> SwitchViaEmpty(std::string_view target_scene);
  // Without leaving the scene. `on_screen_obscured` runs as the uncovering starts.
  static Ref<TransitionHandler> SimulateTransition(Callback<> on_screen_obscured, Callback<> show_ads = {},
                                                   float override_duration = -1);
  // The same, asking the offers as if a scene called `name` were left.
  static Ref<TransitionHandler> SimulateTransition(std::string name, Callback<> on_screen_obscured,
                                                   float override_duration = -1);
  static Ref<TransitionHandler> ApplyTransition(Owned<TransitionHandler> handler);
  static void SetTargetScene(std::string scene);
  // Work that the first frame of a scene would otherwise wait for, begun on the main thread as a transition to that
  // scene is applied, so that it can go on elsewhere while the screen fades. The scene must not rely on it: a scene
  // can also come in without a transition, or after an offer's. Whoever has such work registers it beside its class:
  //   [[maybe_unused]] const bool kReadsAhead = SceneLoaderBase::ReadAheadFor("Harbour", Harbour::ReadAhead);
  static bool ReadAheadFor(std::string_view scene, void (*begin)());

  static bool IsLoadingLevel() { return bool(GetTransitionHandler()); }
  static Ref<TransitionHandler> GetTransitionHandler();
  static std::string GetCurrentSceneName() { return World::ActiveScene(); }
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  static std::string GetTargetSceneName();  // without a transition, the active scene
  // Where the player was going when an offer took her to its own scene.
  static const std::string& GetSuspendedSceneName() { return suspended_scene; }
  static const std::string& GetPreviousSceneName() { return previous_scene; }
  static bool IsSceneActive(std::string_view name);  // ignoring case
  static bool IsSceneLoaded(std::string_view) { return false; }
  static const std::string& first_scene() { return QELSettings::settings().first_scene_name; }
  static float transition_duration() { return QELSettings::settings().transition_duration; }

  // --- Offers, by rising priority.
  static const std::vector<std::shared_ptr<ISceneOffer>>& OffersList();
  static void InitializeSceneOffers();
  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(const ISceneOffer* offer);
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    InitializeSceneOffers();
    return FirstOf<T>(OffersList());
  }
  template <class T>
  static void RemoveOffers() {
    while (const auto offer = FirstOf<T>(OffersList())) RemoveOffer(offer.get());
  }
  // The priority of the ad offer that would be shown; 0 when none would.
  static int GetOfferToShow(const std::string& current_scene, const std::string& target_scene);
  static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
  // An offer's own scene never counts as the previous one.
  static bool TrySetPreviousSceneName(const std::string& scene);

  // --- Loadables, in the order of registration.
  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  static void RemoveLoadable(const ILoadable* loadable);
  static void RemoveLoadable(std::string identifier);  // disposes of them too
  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    return FirstOf<T>(loaddable_list());
  }
  static bool IsResourcesAreWaiting();
  static Routine LoadResourcesAction();

  // --- For the transitions.
  static void ScreenObscured();
  static void ChangeLoadProgress(float percent) { OnLoadProgressChange.Raise(percent); }
  static void CompleteTransition();

  // The start hook that leaves "InitScene".
  static void StaticAwake();

 private:
  class LoadResources;

  template <class T, class Items>
  static std::shared_ptr<T> FirstOf(const Items& items) {
    for (const auto& item : items) {
      if (auto found = std::dynamic_pointer_cast<T>(item)) return found;
    }
    return nullptr;
  }

  static std::vector<std::shared_ptr<ILoadable>>& loaddable_list();
  static std::multimap<std::string, void (*)(), std::less<>>& read_aheads();
  static FadeType GetFadeType();

  static inline int priority = 0;  // of the one ad offer that children may be shown in this transition
  static inline std::string suspended_scene, previous_scene{none_scene};
};

}  // namespace QEL::SceneManagement
