// Standard input and output as the protocol's lines. Whatever else the process prints goes to standard error from then
// on.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace drive {

class Channel {
 public:
  Channel();

  // The next line, or none if it does not come within a moment: the caller has signals and a window to look after.
  std::optional<std::string> ReadLine();
  bool HasEnded() const { return _is_closed && _unread.empty(); }
  void WriteLine(const std::string& line);

 private:
  void Receive();

  std::FILE* _output;
  std::string _unread;
  bool _is_closed = false;
};

}  // namespace drive
