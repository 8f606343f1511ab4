// A rope whose segments are laid out in the scene, and the hook that it may hang from.
#pragma once

#include "engine/prelude.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"

// Draws the Line on its node through every node below it with "Segment" in its name.
class Rope2dLine : public Component {
 public:
  AUTHORED(Rope2dLine, Component, oderInLayer, isIncludeTopHook, _targetColor, _targetColorA);
  BINDABLE(LerpColor, LerpColor_A, SetBreakRope);

  void LerpColor(Color color) { _targetColor = color; }
  void LerpColor_A(float alpha) { _targetColorA = alpha; }
  // Cuts it in the middle. The far half becomes a rope of its own, and the middle node belongs to neither.
  void SetBreakRope();
  void SetManualNodes(std::vector<Ref<Node>> nodes);
  void AddNode(Ref<Node> node);
  void SetNewLineOrder(int order) { curLineRenderer->order = order; }
  void SetAddLineOrder(int more) { curLineRenderer->order += more; }
  void SetDefaultLineOrder() { SetNewLineOrder(oderInLayer); }

  std::vector<Ref<Node>> list_nodes;

 private:
  void OnCreated() override;
  void OnPhysicsStep() override;
  void AddSegments(Ref<Node> node);
  void AddHooksOf(Ref<Node> segment);
  void FollowNodes();

  Ref<Line> curLineRenderer;
  int oderInLayer = 0;
  bool isIncludeTopHook = false;
  Color _targetColor;
  float _targetColorA = 1;
};

// Draws its node after a target: the last active one of `targets`, unless it is given another.
class HookFollow : public Component {
 public:
  AUTHORED(HookFollow, Component, targets, target, speed, followImmediate);
  BINDABLE(SetTarget);

  void SetTarget(Ref<Node> node) { target = node; }

  Ref<Node> target;

 private:
  void OnFirstFrame() override { StartRoutine(ChooseTarget()); }
  void OnFrame() override;
  Routine ChooseTarget();

  std::vector<Ref<Node>> targets;
  float speed = 4;
  bool followImmediate = false;  // once near, it sticks
  bool inRange = false;
};

NAMED_ENUM(SegmentSelectionMode, RoundRobin, Random);
NAMED_ENUM(LineOverflowMode, Round, Shrink, Extend);

// The settings that a rope's segments were laid out by. It does nothing.
class Rope : public Component {
 public:
  AUTHORED(Rope, Component, SegmentsPrefabs, SegmentsMode, OverflowMode, useBendLimit, bendLimit, HangFirstSegment,
           HangLastSegment, FirstSegmentConnectionAnchor, LastSegmentConnectionAnchor, overlapFactor, nodes,
           WithPhysics);

  std::vector<Ref<Sprite>> SegmentsPrefabs;
  SegmentSelectionMode SegmentsMode{};
  LineOverflowMode OverflowMode{};
  bool useBendLimit = true;
  int bendLimit = 45;
  bool HangFirstSegment = false, HangLastSegment = false;
  Vec2 FirstSegmentConnectionAnchor, LastSegmentConnectionAnchor;
  float overlapFactor = 0;
  std::vector<Vec3> nodes{{-3, 0, 0}, {3, 0, 0}};
  bool WithPhysics = true;
};
