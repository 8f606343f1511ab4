// One HTTP or HTTPS download, running beside the game from the moment it is made. A routine looks at it each frame:
//
//   WebRequest request(url, {.file = cache / "intro.mp4"});
//   while (!request.IsDone()) co_await NextFrame();
//
// Certificates are always verified, and a redirect never leads from HTTPS to HTTP. Dropping a request aborts it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class WebResult {
  Running,
  Success,
  HttpError,        // the server answered, but not with 2xx
  ConnectionError,  // no network, bad address, untrusted certificate, or the answer broke off
  TimedOut,
  TooLarge,
  FileError,
  Aborted,
};

struct WebOptions {
  // When given, the body goes there and not into memory. The file appears only once it is whole.
  std::filesystem::path file;
  int64_t size_limit = 64 << 20;  // bytes
  float stall_seconds = 30;       // the longest time in which nothing arrives
  float total_seconds = 0;        // 0: as long as it takes
  std::string user_agent;         // none is sent unless given
};

class WebRequest {
 public:
  explicit WebRequest(std::string url, WebOptions options = {});
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest() { Abort(); }

  // Takes effect at once, and does nothing to a request that is done.
  void Abort();

  const std::string& Url() const;
  WebResult Result() const;
  bool IsDone() const { return Result() != WebResult::Running; }
  bool Succeeded() const { return Result() == WebResult::Success; }
  std::string Error() const;  // in words; empty unless it failed
  int Status() const;         // the HTTP code; 0 without an answer
  std::optional<std::string> Header(std::string_view name) const;
  const std::string& Body() const;  // empty unless it succeeded

  int64_t ReceivedBytes() const;
  int64_t ExpectedBytes() const;   // 0 while unknown
  int64_t AnnouncedBytes() const;  // what the header "Content-Length" says; 0 without one, or when it is no size
  float Progress() const;          // 0 to 1; exactly 1 after success

  // Removes what downloads into this folder left half-written when their program was killed. Call it only while none
  // of this program's own runs there.
  static void ClearDrafts(const std::filesystem::path& folder);
  // Trusts the authorities of this PEM file in place of the system's, as the variable SSL_CERT_FILE does.
  static void TrustOnly(const std::filesystem::path& certificates);
  // For a driven game, whose clock has nothing to do with the network's: each request ends inside its constructor.
  static void FinishAtOnce(bool at_once);

 private:
  class Transfer;
  std::shared_ptr<Transfer> _transfer;
};

}  // namespace engine
