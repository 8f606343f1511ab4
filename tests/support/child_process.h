// One of the project's programs, running as a child process and spoken to in lines. Its standard error is the test's.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

class ChildProcess {
 public:
  // The program lies beside the tests' own.
  ChildProcess(const std::string& program, std::vector<std::string> arguments);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();  // kills it if it still runs

  void WriteLine(const std::string& line);
  std::optional<std::string> ReadLine();  // none once it has ended
  void Signal(int signal);
  // Ends its input and waits. Gives its exit code, or minus the signal that ended it.
  int Finish();

 private:
  pid_t _process = 0;
  std::FILE* _channel = nullptr;
};
