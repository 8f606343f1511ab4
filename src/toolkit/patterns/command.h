// Commands, and an invoker that remembers those it can take back.
#pragma once

#include <memory>
#include <vector>

namespace Game::Scripts::CommandPattern {

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
};

// Implementing this is all a command needs to be remembered: the invoker finds out by a cast at
// run time.
class IUndoableCommand : public ICommand {
 public:
  virtual void Undo() = 0;
};

class IInvoker {
 public:
  virtual ~IInvoker() = default;
  virtual void ExecuteCommand(std::shared_ptr<ICommand> command) = 0;
  virtual void Undo() = 0;
};

class Invoker : public IInvoker {
 public:
  void ExecuteCommand(std::shared_ptr<ICommand> command) override {
    // Runs first, so a command that throws is not remembered.
    command->Execute();
    if (auto undoable = std::dynamic_pointer_cast<IUndoableCommand>(command)) _undoableCommandStack.push_back(undoable);
  }

  void Undo() override {
    if (_undoableCommandStack.empty()) return;
    // The copy keeps the command alive after the pop. It leaves the stack before Undo runs, so the
    // same command is not taken back twice, even if Undo throws.
    const std::shared_ptr<IUndoableCommand> last = _undoableCommandStack.back();
    _undoableCommandStack.pop_back();
    last->Undo();
  }

 private:
  std::vector<std::shared_ptr<IUndoableCommand>> _undoableCommandStack;
};

}  // namespace Game::Scripts::CommandPattern
