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
    Note("Load resources for scene count: {}", loaddable_list().size());
    while (true) {
      const auto next = std::ranges::find(loaddable_list(), false, &ILoadable::isDone);
      if (next == loaddable_list().end()) break;
      done_percent = float(next - loaddable_list().begin()) / Count();
      co_await HandleLoadable(*next);
    }
    loaddable_list().clear();
    Note("Load resources for scene done!");
  }

 private:
  static float Count() { return float(std::max<size_t>(loaddable_list().size(), 1)); }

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
    load_percent = Approach(load_percent, done_percent + progress / Count(), Clock::Delta());
    ChangeLoadProgress(load_percent);
  }

  void HandleMessage(const std::string& progressBytes) {
    if (progressBytes.empty()) {
      if (std::exchange(service_mes, {})) ServiceMessage::Hide();
      return;
    }
    if (!service_mes)
      service_mes = ServiceMessage::Show("")->SetPosition(TextAlign::bottom)->SetAlligment(TextAlign::top_right);
    service_mes->SetMessage(progressBytes + loading_message);
  }

  // Chosen once, in the language of the moment.
  const std::string loading_message{
      RussianOr(" Пожалуйста, подождите, скачивается обновление.", " Please wait, the update is downloading.")};

  float load_percent = 0, done_percent = 0;
  Ref<ServiceMessage> service_mes;
};

std::vector<std::shared_ptr<ILoadable>>& SceneLoaderBase::loaddable_list() {
  static auto& loadables = *new std::vector<std::shared_ptr<ILoadable>>;
  return loadables;
}

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  if (loadable && !loadable->isDone()) loaddable_list().push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
  if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(std::string identifier) {
  if (identifier.empty()) return;
  for (const auto& loadable : std::vector(loaddable_list())) {
    if (loadable->identifier() != identifier || std::erase(loaddable_list(), loadable) == 0) continue;
    Shielded("Loadable", [&] { loadable->Dispose(); });
  }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  if (std::ranges::all_of(loaddable_list(), &ILoadable::isDone)) loaddable_list().clear();
  return !loaddable_list().empty();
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
