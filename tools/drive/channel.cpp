/*
 * Gathers input in a buffer and hands it out line by line, polling only when no whole line is
 * waiting.
 */
#include "drive/channel.h"

#include <poll.h>
#include <unistd.h>

namespace drive {
namespace {

constexpr int kWaitMilliseconds = 100;
constexpr size_t kChunkSize = 16 << 10;

}  // namespace

// The real output is duplicated first; after dup2 the old descriptor leads to standard error.
Channel::Channel() : _output(fdopen(dup(STDOUT_FILENO), "w")) { dup2(STDERR_FILENO, STDOUT_FILENO); }

std::optional<std::string> Channel::ReadLine() {
  if (_unread.find('\n') == _unread.npos) Receive();
  const size_t end = _unread.find('\n');
  if (end == _unread.npos) return std::nullopt;
  std::string line = _unread.substr(0, end);
  _unread.erase(0, end + 1);
  return line;
}

void Channel::Receive() {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  if (poll(&input, 1, kWaitMilliseconds) <= 0) return;
  char chunk[kChunkSize];
  if (const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk); count > 0) {
    _unread.append(chunk, count);
    return;
  }
  _is_closed = true;
  // Ends an unfinished last line, so that ReadLine can still deliver it and HasEnded can become
  // true.
  if (!_unread.empty()) _unread += '\n';
}

void Channel::WriteLine(const std::string& line) {
  std::fputs(line.c_str(), _output);
  std::fputc('\n', _output);
  std::fflush(_output);
}

}  // namespace drive
