/*
 * Redraws a line on each physics step through the present positions of a list of nodes, whose
 * order is the order of drawing. The list is gathered from the hierarchy at creation or set whole
 * by SetManualNodes, and breaking the rope shares it out between two lines. HookFollow moves its
 * own node by itself; the rope only reads its target, to add that as a further point.
 */
#include "toolkit/ropes/hanging_rope.h"

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "toolkit/shortcuts/enumerable_extensions.h"

REGISTER(Rope2dLine);
REGISTER(HookFollow);
REGISTER(Rope);

void Rope2dLine::OnCreated() {
  // Has to be set before AddSegments, since each added node rewrites the points of this line.
  curLineRenderer = Get<Line>();
  curLineRenderer->world_space = true;
  AddSegments(GetNode());
  SetDefaultLineOrder();
}

void Rope2dLine::AddSegments(Ref<Node> node) {
  if (ContainsText(node->Name(), "Segment")) {
    AddNode(node);
    if (!ContainsText(node->Name(), "Segment_(0)")) AddHooksOf(node);
  }
  // Depth first, so a segment comes before those below it, and siblings follow in child order.
  for (const Ref<Node>& child : node->Children()) AddSegments(child);
}

void Rope2dLine::AddHooksOf(Ref<Node> segment) {
  if (!isIncludeTopHook) return;
  for (const Ref<HingeJoint>& joint : segment->FindAllBelow<HingeJoint>(Inactive::Include)) {
    const Ref<HookFollow> hook = joint->connected ? joint->connected->Get<HookFollow>() : nullptr;
    if (hook && hook->target) AddNode(hook->target);
  }
}

void Rope2dLine::AddNode(Ref<Node> node) {
  list_nodes.push_back(node);
  FollowNodes();
}

void Rope2dLine::SetManualNodes(std::vector<Ref<Node>> nodes) {
  list_nodes = std::move(nodes);
  if (!list_nodes.empty()) AddHooksOf(list_nodes.back());
  FollowNodes();
}

void Rope2dLine::FollowNodes() {
  curLineRenderer->points = Additions::Extensions::ListExtensions::Positions(list_nodes);
}

void Rope2dLine::OnPhysicsStep() {
  constexpr float kShare = 2 * kPhysicsStep;
  FollowNodes();
  Color& color = curLineRenderer->material.color;
  color = Lerp(color, _targetColor, kShare);
  color.a = Lerp(color.a, _targetColorA, kShare);
}

void Rope2dLine::SetBreakRope() {
  if (list_nodes.size() < 2) return;
  const Ref<Line> line = Node::Create("NewRope")->Add<Line>();
  line->AuthoredFields().CopyFrom(curLineRenderer->AuthoredFields(), {});
  const Ref<Rope2dLine> far_half = line->GetNode()->Add<Rope2dLine>();
  far_half->_targetColor = _targetColor;

  // Of 7 nodes, index 3 is the middle: 0 to 2 stay here and 4 to 6 go over. Of 2 nodes, one stays
  // and the far half is empty.
  const auto middle = list_nodes.begin() + std::ssize(list_nodes) / 2;
  if (const Ref<HingeJoint> joint = (*middle)->Get<HingeJoint>()) joint->DestroyComponent();
  // The far half copies its nodes first, because replacing this rope's own list makes `middle`
  // invalid.
  far_half->SetManualNodes({middle + 1, list_nodes.end()});
  SetManualNodes({list_nodes.begin(), middle});
}

Routine HookFollow::ChooseTarget() {
  // One entry is tested a frame, so with three targets the choice settles on the third frame.
  for (size_t i = 0; i < targets.size(); ++i) {
    if (targets[i]->IsSelfActive()) target = targets[i];
    co_await NextFrame();
  }
}

void HookFollow::OnFrame() {
  constexpr float kStickingDistance = 0.5f;
  if (!target) return;
  const Vec2 goal = target->Position();
  // Once inRange is set the share is 1 and the node sits exactly on its goal. Nothing clears it,
  // so a target given later is reached in one frame.
  const Vec2 position = Lerp(Vec2(GetNode()->Position()), goal, inRange ? 1 : Clock::Delta() * speed);
  GetNode()->SetPosition(position);
  if (followImmediate && glm::distance(position, goal) < kStickingDistance) inRange = true;
}
