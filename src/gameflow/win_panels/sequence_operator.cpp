/*
 * Collects the operations that can run, sorts them and starts the first; each OnCompleted then
 * starts the next. An operation that does not raise OnCompleted holds up all those behind it.
 */
#include "gameflow/win_panels/sequence_operator.h"

#include <algorithm>

#include "engine/animation/tween/tween.h"

REGISTER(SequenceOperator);
REGISTER(AppearanceSequenceOperation);

Routine SequenceOperator::BeginSequence() {
  co_await EndOfFrame();  // by then the game has handed the panel its reward and scores
  for (const Ref<ISequenceOperation>& operation : _sequenceOperationComponents) {
    if (!operation || !operation->IsCanExecuted()) continue;
    _sequenceOperations.push_back(operation);
    operation->OnCompleted.Add(this, &SequenceOperator::ExecuteNext);
  }
  // Stable, so operations of equal order keep their authored sequence.
  std::ranges::stable_sort(_sequenceOperations, {}, [](const Ref<ISequenceOperation>& each) { return each->Order(); });
  ExecuteNext();
}

void SequenceOperator::ExecuteNext() {
  if (_sequenceOperations.empty()) return;
  const Ref<ISequenceOperation> operation = _sequenceOperations.front();
  // Removed before it runs, because an operation that completes at once calls back into
  // ExecuteNext and would otherwise be started again.
  _sequenceOperations.pop_front();
  operation->Execute();
}

void AppearanceSequenceOperation::Execute() {
  Tween::Scale(GetNode(), 1, _duration).Ease(Ease::OutBack).Then(this, [this] { OnCompleted(); });
}
