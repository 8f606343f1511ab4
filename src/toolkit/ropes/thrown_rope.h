// A rope that grows while it is thrown: its start flies to a destination, leaving a chain of hinged nodes behind that
// closes on the thrower when it arrives.
#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"

class RopeScript;

// What the child drags. It throws its first rope when it is created.
class throwhook : public Component {
 public:
  AUTHORED(throwhook, Component, useLimitMaxRange, srcHook, isFollowEnabled, speed, destiny);
  BINDABLE(SetMouseUp);

  void SetMouseUp() { Get<Body>()->type = BodyType::Dynamic; }

  Ref<RopeScript> curRopeScript;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void Throw(Vec2 towards);

  bool useLimitMaxRange = false;
  Ref<RopeScript> srcHook;
  bool isFollowEnabled = false;
  float speed = 1;
  Ref<Node> destiny;  // none means the node "HookDestiny"
  float _defaultDistance = 0;
};

// The rope's start.
class RopeScript : public Component {
 public:
  AUTHORED(RopeScript, Component, setImmediate, destiny, speed, distance, nodePrefab, throwHook);

  Event<Ref<RopeScript>, Ref<Node>> OnNodeCreated;
  Vec2 destiny;
  Ref<throwhook> throwHook;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Vec2 WayToThrower() const { return throwHook->GetNode()->Position() - lastNode->Position(); }
  void CreateNode();
  void HangOnLastNode(Ref<Body> body);

  bool setImmediate = false;
  float speed = 1;     // units a frame
  float distance = 2;  // between nodes
  Ref<Node> nodePrefab;
  Ref<Node> lastNode;
  bool done = false;
};

// Draws the rope on its node with the Line there.
class RopeLine : public Component {
 public:
  AUTHORED(RopeLine, Component);
  BINDABLE(LerpColor_A);

  void LerpColor_A(float alpha) { RestartRoutine(_fading, Fade(alpha)); }

 private:
  void OnEnabled() override;
  void OnDisabled() override { Get<RopeScript>()->OnNodeCreated.Remove(this); }
  void OnFrame() override;
  Routine Fade(float alpha);

  std::vector<Ref<Node>> list_nodes;
  RoutineHandle _fading;
};
