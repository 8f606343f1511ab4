// A small behaviour tree for computer opponents. Every tick evaluates it afresh from the root; leaves keep whatever
// memory they need themselves.
//
//   return All(If([this] { return SeesBall(); }), Any(std::make_unique<Kick>(), std::make_unique<Run>()));
#pragma once

#include "engine/prelude.h"

namespace Game::Scripts::BehaviorTree {

NAMED_ENUM(TaskStatus, Running = 1, Success, Failure);

class Node;
using NodePtr = std::unique_ptr<Node>;
using Nodes = std::vector<NodePtr>;

// A parent owns its children. It is an Object so that a leaf can own its timers.
class Node : public Object {
 public:
  Node() = default;
  explicit Node(Nodes children);

  virtual TaskStatus Evaluate() = 0;

  Node* Parent = nullptr;

 protected:
  Nodes _childrens;
  TaskStatus _taskStatus{};  // a composite's last result

 private:
  void AttachChild(NodePtr child);
};

class ConditionNode : public Node {
 public:
  explicit ConditionNode(std::function<bool()> condition) : _condition(std::move(condition)) {}
  TaskStatus Evaluate() override { return _condition() ? TaskStatus::Success : TaskStatus::Failure; }

 private:
  std::function<bool()> _condition;
};

class FunctionalNode : public Node {
 public:
  explicit FunctionalNode(std::function<TaskStatus()> evaluateFunction)
      : _evaluateFunction(std::move(evaluateFunction)) {}
  TaskStatus Evaluate() override { return _evaluateFunction(); }

 private:
  std::function<TaskStatus()> _evaluateFunction;
};

class LoggerNode : public Node {
 public:
  LoggerNode(std::string message, TaskStatus result) : _message(std::move(message)), _result(result) {}
  TaskStatus Evaluate() override;

 private:
  std::string _message;
  TaskStatus _result;
};

// The first child that does not fail decides.
class Selector : public Node {
 public:
  using Node::Node;
  TaskStatus Evaluate() override;
};

// Fails with its first failing child. A running child does not hold up those after it.
class Sequence : public Node {
 public:
  using Node::Node;
  TaskStatus Evaluate() override;
};

// Ends as soon as that many children have failed or succeeded. With -1 for both it runs them all, for ever.
class Parallel : public Node {
 public:
  Parallel(Nodes children, int numRequiredToFail, int numRequiredToSucceed)
      : Node(std::move(children)), _numRequiredToFail(numRequiredToFail), _numRequiredToSucceed(numRequiredToSucceed) {}
  TaskStatus Evaluate() override;

 private:
  int _numRequiredToFail, _numRequiredToSucceed;
};

// Builds its tree on its first frame and evaluates it on every one.
class Tree : public Component {
 public:
  AUTHORED(Tree, Component);

 protected:
  virtual NodePtr SetupTree() = 0;
  void OnFirstFrame() override { _root = SetupTree(); }
  void OnFrame() override;

 private:
  NodePtr _root;
};

template <class... Children>
Nodes ListOf(Children... children) {
  Nodes nodes;
  (nodes.push_back(std::move(children)), ...);
  return nodes;
}
template <class... Children>
NodePtr Any(Children... children) {
  return std::make_unique<Selector>(ListOf(std::move(children)...));
}
template <class... Children>
NodePtr All(Children... children) {
  return std::make_unique<Sequence>(ListOf(std::move(children)...));
}
inline NodePtr If(std::function<bool()> condition) { return std::make_unique<ConditionNode>(std::move(condition)); }

}  // namespace Game::Scripts::BehaviorTree
