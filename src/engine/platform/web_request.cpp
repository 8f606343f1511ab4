/*
 * Downloads over HTTP with libcurl, into memory or into a draft file that takes its final name
 * only on success. A request and its detached thread share one Transfer, so either may go first.
 * The thread opens the draft and performs the transfer, while curl calls back with headers, body
 * and progress. The result leaves Running once, under the mutex, and whoever ends it first
 * decides. An abort only sets the result; the thread notices at a later callback or when it tries
 * to succeed.
 */
#include "engine/platform/web_request.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "engine/platform/shared_library.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

constexpr long kMostRedirects = 8;
constexpr const char* kCertificatesVariable = "SSL_CERT_FILE";

// Read when a request is constructed, so a change affects only later requests.
bool finishes_at_once = false;

struct Curl {
  SharedLibrary library{"libcurl.so.4"};
  LIBRARY_FUNCTION(curl_easy_init);
  LIBRARY_FUNCTION(curl_easy_setopt);
  LIBRARY_FUNCTION(curl_easy_perform);
  LIBRARY_FUNCTION(curl_easy_getinfo);
  LIBRARY_FUNCTION(curl_easy_strerror);
  LIBRARY_FUNCTION(curl_easy_cleanup);
};

// The first caller loads the library while other threads wait. A failed load throws, and the next
// call tries again.
const Curl& LoadedCurl() {
  static const Curl curl;
  return curl;
}

constexpr std::string_view kDraftMark = ".download-";

// Two requests for one file must not write into one draft.
fs::path DraftOf(const fs::path& file) {
  // For "a.bin" this gives "a.bin.download-1", then a name ending in 2. The draft lies beside its
  // file, so the final rename need not cross to another disk. An empty path stays empty and means
  // that the body is kept in memory.
  static int count = 0;
  return file.empty() ? file : fs::path(fmt::format("{}{}{}", file.string(), kDraftMark, ++count));
}

bool IsSuccess(int status) { return status / 100 == 2; }

}  // namespace

// Shared by the request and the thread that works for it, which may outlive an aborted request by a moment.
class WebRequest::Transfer {
 public:
  Transfer(std::string address, WebOptions options)
      : url(std::move(address)), _options(std::move(options)), _draft(DraftOf(_options.file)) {
    // Read once, on the constructing thread, so TrustOnly affects only requests made after it.
    if (const char* certificates = std::getenv(kCertificatesVariable)) _certificates = certificates;
  }

  void Run() {
    try {
      if (OpenDraft()) Perform();
    } catch (const std::exception& failure) {
      // An exception that left the detached thread would end the process.
      Fail(WebResult::ConnectionError, failure.what());
    }
    // After a success the draft has already been renamed and there is nothing to remove; after any
    // other end this clears the partial file.
    std::error_code ignored;
    fs::remove(_draft, ignored);
  }

  // The first end holds.
  void Fail(WebResult failure, std::string why) {
    const std::scoped_lock lock(mutex);
    if (result != WebResult::Running) return;
    error = std::move(why);
    result = failure;
  }

  const std::string url;
  std::atomic<WebResult> result = WebResult::Running;
  std::atomic<int> status = 0;
  std::atomic<int64_t> received = 0, expected = 0;
  std::string body;  // the thread's own until it has succeeded
  std::mutex mutex;  // guards the two below, and changes of the result
  std::string error;
  std::map<std::string, std::string> headers;  // by lower-case name

 private:
  bool OpenDraft() {
    if (_draft.empty()) return true;
    std::error_code shows_when_opening;
    fs::create_directories(_draft.parent_path(), shows_when_opening);
    _stream.open(_draft, std::ios::binary);
    return CheckDraft();
  }

  bool CheckDraft() {
    // A stream that was never opened is still good, so this check passes for a body kept in
    // memory.
    if (!_stream) Fail(WebResult::FileError, fmt::format("cannot write {}", _options.file.string()));
    return _stream.good();
  }

  void Perform() {
    const Curl& curl = LoadedCurl();
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl.curl_easy_init(), curl.curl_easy_cleanup);
    _handle = handle.get();
    Configure();
    // Set before connecting, so that a server which never answers also counts as stalled.
    _last_arrival = WallClock::now();
    const CURLcode code = curl.curl_easy_perform(_handle);
    // When one of the callbacks stopped the transfer, curl reports an error here too, but the
    // result is already set and this Fail changes nothing.
    if (code != CURLE_OK) {
      Fail(code == CURLE_OPERATION_TIMEDOUT ? WebResult::TimedOut : WebResult::ConnectionError,
           curl.curl_easy_strerror(code));
    } else if (CheckStatus()) {
      // An answer without a body never reaches ReceiveBody, which is why the status is checked
      // here as well.
      Succeed();
    }
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    // The parentheses keep a macro of the same name in curl's header from expanding.
    const CURLcode code = (LoadedCurl().curl_easy_setopt)(_handle, option, value);
    if (code != CURLE_OK) throw std::runtime_error(LoadedCurl().curl_easy_strerror(code));
  }

  // Turns a member function into a callback for curl, whose first size is always 1. Returning less
  // than the size given makes curl stop the transfer.
  template <bool (Transfer::*kReceive)(std::string_view)>
  static size_t Deliver(char* bytes, size_t, size_t size, void* self) {
    return (static_cast<Transfer*>(self)->*kReceive)({bytes, size}) ? size : 0;
  }

  static int Watch(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(self)->MayGoOn(total) ? 0 : 1;
  }

  void Configure() {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began encrypted may not be redirected to plain HTTP.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, Lowered(url).starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // Curl must not use signals for its timeouts, as they would disturb the other threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    if (!_options.user_agent.empty()) Set(CURLOPT_USERAGENT, _options.user_agent.c_str());
    // Curl reads this option as a long, which lround returns: 2.5 seconds become 2500. Zero sets
    // no limit.
    Set(CURLOPT_TIMEOUT_MS, std::lround(_options.total_seconds * 1000));
    if (!_certificates.empty()) {
      Set(CURLOPT_CAINFO, _certificates.c_str());
      // Otherwise curl's default folder of certificates would be accepted beside the chosen file.
      Set(CURLOPT_CAPATH, nullptr);
    }
    Set(CURLOPT_HEADERFUNCTION, &Deliver<&Transfer::ReceiveHeader>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Deliver<&Transfer::ReceiveBody>);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &Watch);
    Set(CURLOPT_XFERINFODATA, this);
    // Without this curl never calls Watch, and neither aborts nor stalls would be noticed.
    Set(CURLOPT_NOPROGRESS, 0L);
  }

  // Called for each header line, the status line included. A repeated name keeps its last value.
  bool ReceiveHeader(std::string_view line) {
    _last_arrival = WallClock::now();
    long code = 0;
    (LoadedCurl().curl_easy_getinfo)(_handle, CURLINFO_RESPONSE_CODE, &code);
    status = static_cast<int>(code);
    const std::scoped_lock lock(mutex);
    if (line.starts_with("HTTP/")) {
      headers.clear();  // they were a redirect's
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
      headers[Lowered(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
    }
    return true;
  }

  bool ReceiveBody(std::string_view bytes) {
    _last_arrival = WallClock::now();
    // Checked before anything is stored: with a limit of 100 and 90 bytes received, a piece of 20
    // is refused whole. Exactly 100 is allowed.
    if (!CheckStatus() || !CheckSize(received + std::ssize(bytes))) return false;
    if (_draft.empty()) {
      body += bytes;
    } else {
      _stream << bytes;
    }
    received += std::ssize(bytes);
    return CheckDraft();
  }

  // Asked as data arrives, and about once a second while none does.
  bool MayGoOn(int64_t total) {
    // The total is zero until a length is known. Testing the status first keeps the size of a
    // redirect or error page out of it.
    if (IsSuccess(status) && CheckSize(total)) expected = total;
    if (WallClock::now() - _last_arrival > std::chrono::duration<float>(_options.stall_seconds)) {
      Fail(WebResult::TimedOut, "the server has stopped sending");
    }
    return result == WebResult::Running;
  }

  bool CheckStatus() {
    if (!IsSuccess(status)) Fail(WebResult::HttpError, fmt::format("HTTP {}", status.load()));
    return IsSuccess(status);
  }

  bool CheckSize(int64_t size) {
    if (size <= _options.size_limit) return true;
    Fail(WebResult::TooLarge, fmt::format("the answer is larger than {} bytes", _options.size_limit));
    return false;
  }

  void Succeed() {
    if (!_draft.empty()) _stream.close();
    // Closing writes out what was still buffered, so a full disk may show only now, before the
    // rename.
    if (!CheckDraft()) return;
    // Under the lock, so that no file appears after an abort.
    const std::scoped_lock lock(mutex);
    if (result != WebResult::Running) return;
    std::error_code failure;
    if (!_draft.empty()) fs::rename(_draft, _options.file, failure);
    if (failure) error = failure.message();
    // Set last, because Body is read without the lock once the result says success.
    result = failure ? WebResult::FileError : WebResult::Success;
  }

  const WebOptions _options;
  const fs::path _draft;
  std::string _certificates;
  std::ofstream _stream;
  CURL* _handle = nullptr;
  WallClock::time_point _last_arrival;
};

WebRequest::WebRequest(std::string url, WebOptions options)
    : _transfer(std::make_shared<Transfer>(std::move(url), std::move(options))) {
  if (Platform::Network() == NetworkState::None) {
    _transfer->Fail(WebResult::ConnectionError, "there is no network");
  } else if (finishes_at_once) {
    _transfer->Run();
  } else {
    // The thread holds its own share of the transfer, which keeps it alive after the request is
    // gone.
    std::thread(&Transfer::Run, _transfer).detach();
  }
}

void WebRequest::Abort() { _transfer->Fail(WebResult::Aborted, "the request was aborted"); }

const std::string& WebRequest::Url() const { return _transfer->url; }
WebResult WebRequest::Result() const { return _transfer->result; }
int WebRequest::Status() const { return _transfer->status; }
int64_t WebRequest::ReceivedBytes() const { return _transfer->received; }
int64_t WebRequest::ExpectedBytes() const { return _transfer->expected; }

std::string WebRequest::Error() const {
  const std::scoped_lock lock(_transfer->mutex);
  return _transfer->error;
}

std::optional<std::string> WebRequest::Header(std::string_view name) const {
  const std::scoped_lock lock(_transfer->mutex);
  const auto found = _transfer->headers.find(Lowered(name));
  return found == _transfer->headers.end() ? std::nullopt : std::optional(found->second);
}

// The whole header must be a positive number: "1024" gives 1024, while "12abc", an overflow or a
// missing header gives 0.
int64_t WebRequest::AnnouncedBytes() const {
  const std::optional<std::string> header = Header("Content-Length");
  int64_t size = 0;
  if (!header) return 0;
  const auto [end, error] = std::from_chars(header->data(), header->data() + header->size(), size);
  return error == std::errc() && end == header->data() + header->size() && size > 0 ? size : 0;
}

const std::string& WebRequest::Body() const {
  static const std::string kNothing;
  return Succeeded() ? _transfer->body : kNothing;
}

float WebRequest::Progress() const {
  // Success counts as 1 by itself, since the expected size stays zero when the server announced
  // none.
  return Succeeded() ? 1 : Unlerp(0, static_cast<float>(ExpectedBytes()), static_cast<float>(ReceivedBytes()));
}

// Looks only in the folder itself, not below it. It would also remove the draft of a running
// request, so call it before any download into that folder starts.
void WebRequest::ClearDrafts(const fs::path& folder) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored) && ContainsText(entry.path().filename().string(), kDraftMark))
      fs::remove(entry.path(), ignored);
  }
}

void WebRequest::TrustOnly(const fs::path& certificates) { setenv(kCertificatesVariable, certificates.c_str(), 1); }
void WebRequest::FinishAtOnce(bool at_once) { finishes_at_once = at_once; }

}  // namespace engine
