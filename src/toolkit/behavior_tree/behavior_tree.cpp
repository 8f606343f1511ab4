/*
 * Joins nodes into a tree and runs it: each composite evaluates its children in order and makes
 * one status of theirs. The status it stores is not read back here, so no composite resumes at a
 * child that was running.
 */
#include "toolkit/behavior_tree/behavior_tree.h"

namespace Game::Scripts::BehaviorTree {

Node::Node(Nodes children) {
  for (NodePtr& child : children) AttachChild(std::move(child));
}

// `emplace_back` returns the stored pointer, through which the child learns its parent. That link
// is a plain pointer, as the parent owns the child.
void Node::AttachChild(NodePtr child) { _childrens.emplace_back(std::move(child))->Parent = this; }

TaskStatus LoggerNode::Evaluate() {
  Log::Info("{}", _message);
  return _result;
}

TaskStatus Selector::Evaluate() {
  for (const NodePtr& child : _childrens) {
    const TaskStatus status = child->Evaluate();
    if (status == TaskStatus::Running || status == TaskStatus::Success) return _taskStatus = status;
  }
  // No children also means failure.
  return _taskStatus = TaskStatus::Failure;
}

TaskStatus Sequence::Evaluate() {
  TaskStatus pending = TaskStatus::Success;
  for (const NodePtr& child : _childrens) {
    switch (child->Evaluate()) {
      case TaskStatus::Success:
        break;
      case TaskStatus::Running:
        // Running is only remembered, as a later failure outweighs it: Running then Success gives
        // Running, Running then Failure gives Failure. Without children the result is Success.
        pending = TaskStatus::Running;
        break;
      case TaskStatus::Failure:
        return _taskStatus = TaskStatus::Failure;
      default:  // a leaf that has never had a result
        return _taskStatus = TaskStatus::Success;
    }
  }
  return _taskStatus = pending;
}

TaskStatus Parallel::Evaluate() {
  // The counts start afresh on every evaluation.
  int failures = 0, successes = 0;
  for (const NodePtr& child : _childrens) {
    const TaskStatus status = child->Evaluate();
    failures += status == TaskStatus::Failure;
    successes += status == TaskStatus::Success;
    // The limits are tested after each child, so the order matters. With 2 to fail and 1 to
    // succeed, Failure then Success ends in Success, and a third child is not evaluated.
    if (failures == _numRequiredToFail) return _taskStatus = TaskStatus::Failure;
    if (successes == _numRequiredToSucceed) return _taskStatus = TaskStatus::Success;
  }
  return _taskStatus = TaskStatus::Running;
}

REGISTER(Tree);

void Tree::OnFrame() {
  // SetupTree may have given no tree.
  if (_root) _root->Evaluate();
}

}  // namespace Game::Scripts::BehaviorTree
