/*
 * Starts scene changes and holds the one that is running. Each kind of switch builds its own
 * handler and hands it to ApplyTransition, which keeps it in Running() or refuses it. That slot is
 * the whole state of being busy: IsLoadingLevel, the target's name and SetTargetScene all read it.
 * CompleteTransition empties it, and until then further switches are refused.
 */
#include "framework/scenes/scene_loader_base.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "framework/agents/coroutine_handler.h"
#include "framework/core/ads_interop.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/transitions.h"

namespace QEL::SceneManagement {
namespace {

// Never destroyed: at exit there is no frame left to free a transition.
Owned<TransitionHandler>& Running() {
  static auto& handler = *new Owned<TransitionHandler>;
  return handler;
}

std::string KindOf(const TransitionHandler& handler) { return ShortTypeName(typeid(handler)); }

// The start shows nothing yet, so there is nothing to fade from: the first scene comes in at once, and its first frame
// is the game's first picture.
void OpenFirstScene() {
  const std::string& requested = Application::RequestedScene();
  SceneLoaderBase::SwitchToScene(requested.empty() ? SceneLoaderBase::first_scene() : std::string_view(requested),
                                 TransitionMethod::None);
}

}  // namespace

Ref<TransitionHandler> SceneLoaderBase::SwitchToScene(std::string_view target_scene, float fade_duration, LoadMode) {
  // GetFadeType runs while the handler is built, thus before ApplyTransition can refuse it.
  return ApplyTransition(MakeOwned<TransitionHandlerMain>(std::string(target_scene), fade_duration, GetFadeType()));
}

Ref<TransitionHandler> SceneLoaderBase::SwitchToScene(std::string_view target_scene, TransitionMethod transition_type,
                                                      float fade_duration, LoadMode) {
  // Default is resolved first because the project's setting may itself be None, which turns any
  // duration into 0.
  if (transition_type == TransitionMethod::Default) transition_type = QELSettings::settings().transition_method;
  return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Ref<TransitionHandler> SceneLoaderBase::SwitchViaEmpty(std::string_view target_scene) {
  return ApplyTransition(
      MakeOwned<TransitionViaEmpty>(std::string(target_scene), transition_duration(), GetFadeType()));
}

Ref<TransitionHandler> SceneLoaderBase::SimulateTransition(Callback<> on_screen_obscured, Callback<> show_ads,
                                                           float override_duration) {
  const FadeType fade_type = show_ads && AdsInterop::isChildrenAudience() ? FadeType::FillAmount : FadeType::Standard;
  return ApplyTransition(MakeOwned<SimulationTransitionHandler>(std::string(transition_simulation), on_screen_obscured,
                                                                show_ads, override_duration, fade_type));
}

Ref<TransitionHandler> SceneLoaderBase::SimulateTransition(std::string name, Callback<> on_screen_obscured,
                                                           float override_duration) {
  return ApplyTransition(
      MakeOwned<SimulationTransitionOffersHandler>(name, on_screen_obscured, override_duration, GetFadeType()));
}

// Takes the handler over in any case. If one is running, the new one is dropped and the caller
// gets the old; if the new one is invalid, it is dropped and the caller gets an empty reference.
Ref<TransitionHandler> SceneLoaderBase::ApplyTransition(Owned<TransitionHandler> handler) {
  if (IsLoadingLevel()) {
    Complain("There is still a transition to the scene, so the next transition is impossible!");
  } else if (handler->IsValid()) {
    Note("Apply {}: {}", KindOf(*handler), handler->target_scene);
    // Looked up before the move below, which leaves `handler` without a target scene to ask for.
    const auto [first, last] = read_aheads().equal_range(handler->target_scene);
    Running() = std::move(handler);
    // The scene being left takes no more taps: another finger on another of its buttons would ask for a second way.
    Input::LetGoOfPresses();
    // Each read is shielded on its own: one that throws is reported, and the others and the
    // transition go on. They run with the transition already in place, so IsLoadingLevel is true
    // for them.
    for (auto read = first; read != last; ++read) Shielded("Reading ahead for " + read->first, read->second);
  }
  return GetTransitionHandler();
}

bool SceneLoaderBase::ReadAheadFor(std::string_view scene, void (*begin)()) {
  read_aheads().emplace(scene, begin);
  // The value only lets a namespace-level constant make the registration in its initializer.
  return true;
}

std::multimap<std::string, void (*)(), std::less<>>& SceneLoaderBase::read_aheads() {
  // Made on first use, because registrations can run during static initialization, whose order
  // across source files is not fixed.
  static auto& read_aheads = *new std::multimap<std::string, void (*)(), std::less<>>;
  return read_aheads;
}

void SceneLoaderBase::SetTargetScene(std::string scene) {
  if (!Running()) return Complain("You can set the target scene only when switching the scene transition.");
  Running()->target_scene = std::move(scene);
}

Ref<TransitionHandler> SceneLoaderBase::GetTransitionHandler() { return Running().get(); }

std::string SceneLoaderBase::GetTargetSceneName() { return Running() ? Running()->target_scene : World::ActiveScene(); }

bool SceneLoaderBase::IsSceneActive(std::string_view name) {
  // "None" also matches while the start scene is active, though the names differ. Only the first
  // comparison ignores case.
  return Lowered(name) == Lowered(World::ActiveScene()) || (name == none_scene && World::ActiveScene() == zero_scene);
}

void SceneLoaderBase::ScreenObscured() {
  Note("Call Screen Obscured event");
  OnScreenObscured.Invoke();
}

void SceneLoaderBase::CompleteTransition() {
  if (Running()) Note("Complete {}: {}", KindOf(*Running()), Running()->target_scene);
  // Comes after the log line, which still needs the handler. From here on the next switch is
  // accepted.
  Running().reset();
}

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done();
  // Started in another scene, the game stays there. In the start scene the switch waits for the
  // end of the frame, so loadables queued earlier in that frame are there for the first
  // transition.
  if (World::ActiveScene() == zero_scene)
    CoroutineHandler::Start(EndOfFrame(), {Owner::RunLong(), OpenFirstScene}, false);
}

FadeType SceneLoaderBase::GetFadeType() {
  // A switch that is about to be refused must not change what the running one has chosen.
  if (!AdsInterop::isChildrenAudience() || IsLoadingLevel()) return FadeType::Standard;
  // The answer is also kept in `priority` for the rest of the transition. A priority of -5 gives
  // FillAmount; 0, when no ad offer would be shown, gives Standard.
  priority = GetOfferToShow(World::ActiveScene(), "");
  return priority < 0 ? FadeType::FillAmount : FadeType::Standard;
}

}  // namespace QEL::SceneManagement
