#include "framework/core/player_language.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/service_message.h"

namespace QEL::SceneManagement {

// Runs the waiting loadables one after another, and shows how far they are.
class SceneLoaderBase::LoadResources {
 public:
  ~LoadResources() { HandleMessage(""); }

  Routine Run() {
    Note("Load resources for scene count: {}", Loadables().size());
    while (true) {
      const auto next = std::ranges::find(Loadables(), false, &ILoadable::isDone);
      if (next == Loadables().end()) break;
      _done_percent = float(next - Loadables().begin()) / Count();
      co_await HandleLoadable(*next);
    }
    Loadables().clear();
    Note("Load resources for scene done!");
  }

 private:
  static float Count() { return float(std::max<size_t>(Loadables().size(), 1)); }

  Routine HandleLoadable(std::shared_ptr<ILoadable> loadable) {
    Note("Load resources for scene: {}", loadable->identifier());
    RoutineStepper work(loadable->GetEnumerator());
    while (Step(work, *loadable)) {
      UpdateLoadPercent(loadable->progress());
      co_await NextFrame();
      HandleMessage(loadable->GetProgressBytesString());
    }
    co_await EndOfFrame();
  }

  // One that fails is given up, or it would be taken again for ever.
  static bool Step(RoutineStepper& work, ILoadable& loadable) {
    bool goes_on = false;
    if (!Shielded("Loadable", [&] { goes_on = work.Step(); })) loadable.Dispose();
    return goes_on;
  }

  // The bar moves by at most its length in a second.
  void UpdateLoadPercent(float progress) {
    _load_percent = Approach(_load_percent, _done_percent + progress / Count(), Clock::Delta());
    ChangeLoadProgress(_load_percent);
  }

  void HandleMessage(const std::string& progressBytes) {
    if (progressBytes.empty()) {
      if (std::exchange(_message, {})) ServiceMessage::Hide();
      return;
    }
    if (!_message)
      _message = ServiceMessage::Show("")->SetPosition(TextAlign::bottom)->SetAlligment(TextAlign::top_right);
    _message->SetMessage(progressBytes + RussianOr(" Пожалуйста, подождите, скачивается обновление.",
                                                   " Please wait, the update is downloading."));
  }

  float _load_percent = 0, _done_percent = 0;
  Ref<ServiceMessage> _message;
};

std::vector<std::shared_ptr<ILoadable>>& SceneLoaderBase::Loadables() {
  static auto& loadables = *new std::vector<std::shared_ptr<ILoadable>>;
  return loadables;
}

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  if (loadable && !loadable->isDone()) Loadables().push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
  if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(std::string identifier) {
  if (identifier.empty()) return;
  for (const auto& loadable : std::vector(Loadables())) {
    if (loadable->identifier() != identifier || std::erase(Loadables(), loadable) == 0) continue;
    Shielded("Loadable", [&] { loadable->Dispose(); });
  }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  if (std::ranges::all_of(Loadables(), &ILoadable::isDone)) Loadables().clear();
  return !Loadables().empty();
}

Routine SceneLoaderBase::LoadResourcesAction() {
  if (IsResourcesAreWaiting()) {
    LoadResources loader;
    co_await loader.Run();
  } else {
    Note("Not found waiting respurces for target scene");
  }
  co_await NextFrame();
}

}  // namespace QEL::SceneManagement
