// A win panel presents itself in steps, each starting when the one before has completed.
#pragma once

#include <deque>

#include "engine/prelude.h"

struct ISequenceOperation {
  virtual ~ISequenceOperation() = default;

  virtual int Order() const = 0;  // the lowest goes first
  virtual bool IsCanExecuted() const { return true; }
  virtual void Execute() = 0;

  Event<> OnCompleted;
};

class SequenceOperator : public Component {
 public:
  AUTHORED(SequenceOperator, Component, _sequenceOperationComponents);

 private:
  void OnFirstFrame() override { StartRoutine(BeginSequence()); }
  Routine BeginSequence();
  void ExecuteNext();

  std::vector<Ref<ISequenceOperation>> _sequenceOperationComponents;
  std::deque<Ref<ISequenceOperation>> _sequenceOperations;
};

// Keeps its node at scale 0 until its turn.
class AppearanceSequenceOperation : public Component, public ISequenceOperation {
 public:
  AUTHORED(AppearanceSequenceOperation, Component, _duration, _order);

  int Order() const override { return _order; }
  void Execute() override;

 private:
  void OnCreated() override { GetNode()->SetLocalScale(0); }

  float _duration = 0.5f;
  int _order = 2;
};
