// A component is one aspect of a node: a sprite, a collider, a rule of the game. The engine calls its hooks,
// and logs what they throw.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace engine {

class Component : public Authored {
 public:
  AUTHORED(Component, Authored);
  BINDABLE(SetEnabled);

  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  // Not yet set in the constructor: use OnCreated.
  Ref<Node> GetNode() const { return _node; }
  Node& RawNode() const { return *_node; }  // for the engine's hot loops
  std::string DebugName() const override;

  // The look-ups of its node.
  template <class T>
  Ref<T> Get() const {
    return _node->Get<T>();
  }
  template <class T>
  Ref<T> FindBelow(Inactive inactive = Inactive::Skip) const {
    return _node->FindBelow<T>(inactive);
  }
  template <class T>
  std::vector<Ref<T>> FindAllBelow(Inactive inactive = Inactive::Skip) const {
    return _node->FindAllBelow<T>(inactive);
  }
  template <class T>
  Ref<T> FindAbove(Inactive inactive = Inactive::Skip) const {
    return _node->FindAbove<T>(inactive);
  }

  // A disabled component gets no frame hooks; its routines, tweens and handlers go on.
  bool IsEnabled() const { return _is_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an active node: between OnEnabled and OnDisabled.
  bool IsLive() const { return _is_live; }
  // At the end of the frame; the node stays.
  void DestroyComponent();

  // A routine runs to its first wait inside the call, and ends for good when the node is deactivated or destroyed.
  // On an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void RestartRoutine(RoutineHandle& handle, Routine routine);  // in place of the one in `handle`
  void StopRoutines();

  // Whoever writes authored fields from outside, as a clip does, calls this afterwards.
  virtual void OnFieldsChanged() {}

 protected:
  // At the node's first activation, even when disabled. Fields are set, but components further down the file
  // have not been created yet.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before its first physics, frame or late hook, when everything loaded with it has been created.
  virtual void OnFirstFrame() {}
  virtual void OnDisabled() {}
  // Only after OnCreated. Everything destroyed along with it can still be read.
  virtual void OnDestroyed() {}

  // On active nodes.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  // The node, or one above it, got another parent.
  virtual void OnAncestryChanged() {}
  // A child came, went, moved among its siblings or was switched on or off.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}
  // After WatchPose: the world pose changed, for the first time since it was last read. Only note it down.
  virtual void OnPoseChanged() {}
  void WatchPose() { _node->_pose_is_watched = true; }

 private:
  friend class LifeCycle;
  friend class Node;
  friend class NodeBuilder;

  // Override these like the others. They are private because they must not be called:
  // reaching one of them tells the engine that this component need not be visited again.
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnLateFrame();

  Owner RoutineOwner();

  Node* _node = nullptr;
  Owned<Object> _routine_life;  // owns the routines, which all end when it is let go
  bool _is_enabled = true, _is_live = false, _created = false, _had_first_frame = false, _ended = false;
  uint8_t _unused_passes = 0, _listed_passes = 0;  // a bit for each LifeCycle::Pass
};

}  // namespace engine
