/*
 * Runs a program from the program folder and talks to it in lines over a socket that serves as its
 * standard input and output. `_process` turns 0 once the child is collected, after which Signal
 * does nothing.
 */
#include "support/child_process.h"

#include <csignal>
#include <utility>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/folders.h"

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), engine::ProgramFolder() / program);
  std::vector<char*> pointers;
  // Pointers are taken after the insertion, which may move the strings.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  // A socket, because writing into a pipe whose reader has crashed would end the test before it can say so.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket is left");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawn(&_process, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // If this end stayed open here, ReadLine would not see the end when the child exits.
  close(ends[1]);
  if (error != 0) throw std::system_error(error, std::generic_category(), arguments[0]);
  _channel = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
  if (_process != 0) {
    Signal(SIGKILL);
    Finish();
  }
  std::fclose(_channel);
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string whole = line + '\n';
  send(fileno(_channel), whole.data(), whole.size(), MSG_NOSIGNAL);
}

// Text that the child leaves without a line break at the end is dropped.
std::optional<std::string> ChildProcess::ReadLine() {
  std::string line;
  for (int c; (c = getc_unlocked(_channel)) != '\n'; line += static_cast<char>(c)) {
    if (c == EOF) return std::nullopt;
  }
  return line;
}

void ChildProcess::Signal(int signal) {
  if (_process != 0) kill(_process, signal);
}

// Shutting the writing side ends the child's input, so a program that reads to its end can stop;
// what it wrote can still be read. Gives the exit code, or the signal as a negative number: -9
// after SIGKILL. Call it once, since waitpid for 0 would wait for other children.
int ChildProcess::Finish() {
  shutdown(fileno(_channel), SHUT_WR);
  int status = 0;
  waitpid(std::exchange(_process, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
