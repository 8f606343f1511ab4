// The world is everything loaded: the scenes, one of them the active one, and the persistent nodes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace engine {

enum class LoadMode { Replace, Additive };

// A scene on its way in or out. Loads take their turns, each over at least two frames.
class SceneLoad {
 public:
  static constexpr float kReady = 0.9f;

  // 0, then kReady for at least one whole frame before any object is made, then 1.
  float Progress() const { return _progress; }
  bool IsDone() const { return _progress == 1; }

  bool held = false;  // keeps it at kReady
  Event<> completed;

 private:
  friend class World;

  std::function<void()> _work;
  float _progress = 0;
};

class World {
 public:
  // In this order when a scene replaces the others; the new one's objects are created before the last.
  static inline Event<const std::string&> scene_unloaded;
  static inline Event<const std::string& /*previous*/, const std::string& /*next*/> active_scene_changed;
  static inline Event<const std::string&> scene_loaded;

  static bool HasScene(std::string_view name);
  // None for a name that no scene has, or that is not loaded.
  static std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Replace);
  static std::shared_ptr<SceneLoad> Unload(std::string_view name);
  // At once: for start-up and tests, never from inside a frame.
  static void LoadNow(std::string_view name, LoadMode mode = LoadMode::Replace);
  static void LoadNow(std::string_view name, const Data& nodes, LoadMode mode = LoadMode::Replace);
  static void AddEmptyScene(std::string name);

  static const std::string& ActiveScene();  // empty before the first
  static bool SetActiveScene(std::string_view name);
  static bool IsLoaded(std::string_view name);
  static std::vector<std::string> LoadedScenes();
  // By the wall clock; for figures only.
  static double LastLoadMilliseconds();
  // How many scenes have been unloaded in the run: what has been left behind since a count may go.
  static int ScenesLeft();

  // Look-ups go through the scenes and then the persistent nodes, in tree order. Keep what they find.
  template <class T>
  static Ref<T> Find(Inactive inactive = Inactive::Skip) {
    const std::vector<void*> found = Search(detail::CastTo<T>, inactive, true);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return detail::RefsTo<T>(Search(detail::CastTo<T>, inactive, false));
  }
  // By name, or by a path that starts anywhere: "Panel/Close".
  static Ref<Node> FindNode(std::string_view path, Inactive inactive = Inactive::Skip);
  static Ref<Node> FindTagged(std::string_view tag);
  static std::vector<Ref<Node>> FindAllTagged(std::string_view tag);
  static std::vector<Ref<Node>> TopNodes();
  static std::vector<Ref<Node>> AllNodes(Inactive inactive = Inactive::Include);

  // For the application.
  static void TellPause(bool paused);
  static void TellFocus(bool focused);
  static void TellQuit();
  static void DestroyEverything();
  static void AdvanceLoads();

 private:
  friend class Node;
  friend class NodeBuilder;

  // Each scene hangs under a hidden node that bears its name.
  static std::vector<Node*> Roots();
  static Node& ActiveRoot();
  static Node& PersistentRoot();
  static Node& TemplateRoot();
  static Node& AddRoot(std::string name);
  static void Activate(Node& root, const std::string& previous);
  static void Remove(std::vector<Node*> roots);
  static std::shared_ptr<SceneLoad> Queue(std::function<void()> work);
  static std::vector<void*> Search(detail::Cast cast, Inactive inactive, bool first_only);
};

}  // namespace engine
