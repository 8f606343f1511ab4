/*
 * Keeps the loaded scenes, each a tree under a hidden root, beside a persistent root that outlives
 * them. Loading and unloading are queued as pieces of work, which AdvanceLoads takes one at a time
 * as frames go by; LoadNow does its work at once. Replacing empties and deletes the old roots,
 * activates a new one, builds its nodes and then wakes them together. Look-ups walk the roots
 * afresh on each call, scenes first and persistent nodes last.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include "engine/content/node_builder.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/scene/life_cycle.h"

namespace engine {
namespace {

constexpr std::string_view kSceneKind = "scene";

struct State {
  std::vector<Node*> scenes;  // in the order of loading
  // One of `scenes`, or null; ActiveRoot then falls back to the persistent root.
  Node* active = nullptr;
  Node* persistent = nullptr;
  std::deque<std::shared_ptr<SceneLoad>> loads;
  double last_load_milliseconds = 0;
  int scenes_left = 0;
};

// Never destroyed, like the nodes that are left at exit.
State& TheState() {
  static auto& state = *new State;
  return state;
}

Node* FindScene(std::string_view name) {
  // Of two scenes with the same name, the one loaded first is found.
  const auto scene = std::ranges::find(TheState().scenes, name, &Node::Name);
  return scene == TheState().scenes.end() ? nullptr : *scene;
}

void Collect(const Node& parent, Inactive inactive, std::vector<Ref<Node>>& nodes) {
  for (Node* child : parent.RawChildren()) {
    // This passes over the whole subtree, since nothing below an inactive node is active.
    if (inactive == Inactive::Skip && !child->IsActive()) continue;
    nodes.emplace_back(child);
    Collect(*child, inactive, nodes);
  }
}

void TellAll(const char* hook_name, void (*tell)(Component&, bool), bool value) {
  for (const Ref<Component>& component : World::FindAll<Component>()) {
    // The list is made before the first hook runs, and a hook may do away with a component further
    // on, hence the test of each Ref.
    if (component) Guarded(component, hook_name, [&] { tell(*component, value); });
  }
}

}  // namespace

bool World::HasScene(std::string_view name) { return Catalog::Find(kSceneKind, name); }

std::shared_ptr<SceneLoad> World::Load(std::string_view name, LoadMode mode) {
  // The name is copied because the text behind the view may be gone by the time the work runs.
  return HasScene(name) ? Queue([name = std::string(name), mode] { LoadNow(name, mode); }) : nullptr;
}

std::shared_ptr<SceneLoad> World::Unload(std::string_view name) {
  const Ref<Node> root = FindScene(name);
  if (!root) return nullptr;
  return Queue([root] {
    // Work queued earlier may have removed the scene in the meantime.
    if (!root) return;
    const std::string previous = ActiveScene();
    Remove({root.Get()});
    // If the active scene is the one that went, the most recently loaded of the rest takes over.
    if (!TheState().active && !TheState().scenes.empty()) Activate(*TheState().scenes.back(), previous);
    Catalog::ReleaseUnused();
  });
}

std::shared_ptr<SceneLoad> World::Queue(std::function<void()> work) {
  const auto load = std::make_shared<SceneLoad>();
  load->_work = std::move(work);
  TheState().loads.push_back(load);
  return load;
}

void World::AdvanceLoads() {
  if (TheState().loads.empty()) return;
  const std::shared_ptr<SceneLoad> load = TheState().loads.front();
  // The first call takes the progress from 0 to 0.9 and returns; the next finds 0.9 and goes on. A
  // held load stops here each time, and those queued behind it wait too.
  if (std::exchange(load->_progress, SceneLoad::kReady) < SceneLoad::kReady || load->held) return;
  // The local pointer keeps the load alive once the queue has let go of it.
  TheState().loads.pop_front();
  Guarded({}, "loading a scene", load->_work);
  load->_progress = 1;
  load->completed.Raise();
}

void World::LoadNow(std::string_view name, LoadMode mode) {
  LoadNow(name, Catalog::Resolve(kSceneKind, name).Describe(), mode);
}

void World::LoadNow(std::string_view given_name, const Data& nodes, LoadMode mode) {
  const auto began = std::chrono::steady_clock::now();
  // Both are copies, as Remove may delete the root that owns the previous name.
  const std::string name(given_name), previous = ActiveScene();
  if (mode == LoadMode::Replace) Remove(TheState().scenes);
  Node& root = AddRoot(name);
  // Holds after a replacement, or when a scene is added while none is active; otherwise the active
  // scene stays.
  if (!TheState().active) Activate(root, previous);

  root._active = false;  // so that it wakes as one
  NodeBuilder().Build(nodes, root);
  LifeCycle::Wake(root);
  scene_loaded.Raise(name);
  // Only now, so that what the new scene shares with the old is not read again.
  if (mode == LoadMode::Replace) Catalog::ReleaseUnused();
  TheState().last_load_milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

void World::AddEmptyScene(std::string name) { AddRoot(std::move(name)); }

Node& World::AddRoot(std::string name) {
  Node& root = *TheState().scenes.emplace_back(new Node(std::move(name), nullptr));
  root._active = true;
  return root;
}

void World::Activate(Node& root, const std::string& previous) {
  TheState().active = &root;
  Journal::Record("scene", root.Name());
  active_scene_changed.Raise(previous, root.Name());
}

void World::Remove(std::vector<Node*> roots) {
  // The roots outlive their nodes, since last hooks may still ask for the scene or put something into it.
  const auto doom_children = [&] {
    // Children are counted over all the roots, and the loop ends only when a pass finds none, so
    // nodes that last hooks put in are doomed as well.
    size_t count = 0;
    for (const Node* root : roots) {
      for (Node* node : root->_children) LifeCycle::Doom(*node, 0);
      count += root->_children.size();
    }
    return count > 0;
  };
  while (doom_children()) LifeCycle::DestroyDoomed();

  std::vector<std::string> names;
  for (Node* root : roots) {
    // The persistent root is emptied but kept, and it is neither counted nor announced as a scene.
    if (root == TheState().persistent) continue;
    names.push_back(root->Name());
    ++TheState().scenes_left;
    std::erase(TheState().scenes, root);
    if (TheState().active == root) TheState().active = nullptr;
    delete root;
  }
  // Raised once all the roots are gone, so listeners no longer find these scenes; the names were
  // saved for this.
  for (const std::string& name : names) scene_unloaded.Raise(name);
}

void World::DestroyEverything() { Remove(Roots()); }

const std::string& World::ActiveScene() { return ActiveRoot().Name(); }

// Choosing the scene that is already active raises no event but still gives true.
bool World::SetActiveScene(std::string_view name) {
  Node* root = FindScene(name);
  if (root && root != TheState().active) Activate(*root, std::string(ActiveScene()));
  return root;
}

bool World::IsLoaded(std::string_view name) { return FindScene(name); }

std::vector<std::string> World::LoadedScenes() {
  std::vector<std::string> names;
  for (const Node* root : TheState().scenes) names.push_back(root->Name());
  return names;
}

double World::LastLoadMilliseconds() { return TheState().last_load_milliseconds; }
int World::ScenesLeft() { return TheState().scenes_left; }

std::vector<Node*> World::Roots() {
  // A copy, so Remove can take roots out of the real list while going through this one.
  std::vector<Node*> roots = TheState().scenes;
  roots.push_back(&PersistentRoot());
  return roots;
}

// Between scenes, new nodes have nowhere else to go.
Node& World::ActiveRoot() { return TheState().active ? *TheState().active : PersistentRoot(); }

Node& World::PersistentRoot() {
  Node*& root = TheState().persistent;
  if (!root) {
    root = new Node("", nullptr);
    root->_active = true;
  }
  return *root;
}

Node& World::TemplateRoot() {
  static Node& root = *new Node("", nullptr);
  // Node::IsTemplate reads this flag. Roots() leaves this root out, so look-ups do not come across
  // templates.
  root._self_active = false;
  return root;
}

std::vector<void*> World::Search(detail::Cast cast, Inactive inactive, bool first_only) {
  std::vector<void*> found;
  for (const Node* root : Roots()) {
    // Search gives true only for a match with first_only set; otherwise all roots are visited.
    if (root->Search(cast, Node::Reach::Below, inactive, first_only, found)) break;
  }
  return found;
}

Ref<Node> World::FindNode(std::string_view path, Inactive inactive) {
  const size_t slash = path.find('/');
  // A node whose name fits but whose children do not is passed over, and the search goes on.
  // FindChild also goes through inactive nodes, hence the test of what it found.
  for (const Ref<Node>& node : AllNodes(inactive)) {
    if (node->Name() != path.substr(0, slash)) continue;
    const Ref<Node> found = slash == path.npos ? node : node->FindChild(path.substr(slash + 1));
    if (found && (found->IsActive() || inactive == Inactive::Include)) return found;
  }
  return {};
}

// Gathers all the matches before taking the first, so it costs as much as FindAllTagged.
Ref<Node> World::FindTagged(std::string_view tag) {
  const std::vector<Ref<Node>> nodes = FindAllTagged(tag);
  return nodes.empty() ? nullptr : nodes.front();
}

std::vector<Ref<Node>> World::FindAllTagged(std::string_view tag) {
  std::vector<Ref<Node>> nodes = AllNodes(Inactive::Skip);
  std::erase_if(nodes, [tag](const Ref<Node>& node) { return !node->HasTag(tag); });
  return nodes;
}

std::vector<Ref<Node>> World::TopNodes() {
  std::vector<Ref<Node>> nodes;
  for (const Node* root : Roots()) nodes.insert(nodes.end(), root->_children.begin(), root->_children.end());
  return nodes;
}

std::vector<Ref<Node>> World::AllNodes(Inactive inactive) {
  std::vector<Ref<Node>> nodes;
  for (const Node* root : Roots()) Collect(*root, inactive, nodes);
  return nodes;
}

void World::TellPause(bool paused) { TellAll("OnAppPause", LifeCycle::TellPause, paused); }
void World::TellFocus(bool focused) { TellAll("OnAppFocus", LifeCycle::TellFocus, focused); }
void World::TellQuit() { TellAll("OnAppQuit", LifeCycle::TellQuit, true); }

FRAME_SYSTEM(Phase::SceneLoading, World::AdvanceLoads);

}  // namespace engine
