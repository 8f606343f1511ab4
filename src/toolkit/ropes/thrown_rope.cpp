/*
 * A throw copies the rope's start at the thrower and sends it towards its destiny, and nodes are
 * added behind it on the way. Each node is hung on the hinge of the one before it, and on arrival
 * the last hinge takes the thrower's body. The thrower can meanwhile be dragged by the finger.
 * RopeLine learns of the nodes through OnNodeCreated and draws them in order of creation.
 */
#include "toolkit/ropes/thrown_rope.h"

#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "toolkit/shortcuts/enumerable_extensions.h"

REGISTER(throwhook);
REGISTER(RopeScript);
REGISTER(RopeLine);

void throwhook::OnCreated() {
  if (!destiny) destiny = World::FindNode("HookDestiny");
  Throw(destiny->Position());
  // The distance at creation stays the reach for later ropes too, wherever they are thrown.
  _defaultDistance = glm::length(Vec2(destiny->Position() - GetNode()->Position()));
}

void throwhook::Throw(Vec2 towards) {
  curRopeScript = MakeCopyAt(srcHook, GetNode()->Position());
  // Both fields must be set before the copy's first frame, which may already measure the way to
  // the thrower.
  curRopeScript->destiny = towards;
  curRopeScript->throwHook = this;
}

void throwhook::OnFrame() {
  if (!isFollowEnabled) return;
  const Vec2 kBesideFinger(-1.5f, 0);
  const Vec2 finger = Camera::Main()->ScreenToWorld(Input::Pointer()), goal = finger + kBesideFinger;
  if (Input::PointerPressed()) {
    if (!curRopeScript) Throw(finger);
    Get<Body>()->Halt();
    // A kinematic body is not moved by forces or joints, so the rope does not pull against the
    // dragging until SetMouseUp.
    Get<Body>()->type = BodyType::Kinematic;
  }
  if (Input::PointerHeld() && curRopeScript) {
    // Measured from the rope's start to the goal, not to the thrower. Beyond the reach the thrower
    // stays where it is instead of following along the edge.
    const bool in_reach =
        !useLimitMaxRange || glm::distance(goal, Vec2(curRopeScript->GetNode()->Position())) < _defaultDistance;
    if (in_reach) GetNode()->SetPosition(Lerp(Vec2(GetNode()->Position()), goal, Clock::Delta() * speed));
  }
  if (Input::PointerReleased()) SetMouseUp();
}

void RopeScript::OnFirstFrame() {
  lastNode = GetNode();
  if (!setImmediate) return;
  GetNode()->SetPosition(WithZ(destiny));
  // The count is taken once, before any node exists: a way of 7 with a distance of 2 gives 3
  // nodes, and the last hinge spans the remaining 1.
  for (int left = static_cast<int>(glm::length(WayToThrower()) / distance); left > 0; --left) CreateNode();
}

void RopeScript::OnFrame() {
  const Vec2 position = Approach(Vec2(GetNode()->Position()), destiny, speed);
  GetNode()->SetPosition(WithZ(position));
  if (position != destiny) {
    if (glm::length(WayToThrower()) > distance) CreateNode();
  } else if (!std::exchange(done, true)) {
    HangOnLastNode(throwHook->Get<Body>());
  }
}

void RopeScript::CreateNode() {
  const Ref<Node> node =
      MakeCopyAt(nodePrefab, WithZ(Vec2(lastNode->Position()) + Normalized(WayToThrower()) * distance), GetNode());
  // Must come before lastNode moves on, as the hinge used is that of the previous node.
  HangOnLastNode(node->Get<Body>());
  lastNode = node;
  OnNodeCreated(this, node);
}

void RopeScript::HangOnLastNode(Ref<Body> body) {
  const Ref<HingeJoint> joint = lastNode->Get<HingeJoint>();
  joint->connected = body;
  joint->OnFieldsChanged();
}

void RopeLine::OnEnabled() {
  Get<Line>()->world_space = true;
  Get<RopeScript>()->OnNodeCreated.Add(this, [this](Ref<RopeScript>, Ref<Node> node) { list_nodes.push_back(node); });
}

void RopeLine::OnFrame() { Get<Line>()->points = Additions::Extensions::ListExtensions::Positions(list_nodes); }

Routine RopeLine::Fade(float alpha) {
  constexpr float kRate = 2;
  // Each frame covers a share of what is left, so alpha nears its goal without landing on it, and
  // Near has to end the loop. At 0.02 s a frame the share is 0.04: from 1 to 0 it goes 0.96, then
  // 0.9216.
  for (const Ref<Line> line = Get<Line>(); !Near(line->material.color.a, alpha); co_await NextFrame()) {
    line->material.color.a = Lerp(line->material.color.a, alpha, kRate * Clock::Delta());
  }
}
