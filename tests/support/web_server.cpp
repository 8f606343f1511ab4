/*
 * Runs an HTTPS server on a thread of its own for as long as the WebServer lives. The test's calls
 * store one answer per path in a map, and the server's handler takes a copy of it under the mutex,
 * counts the request and sends the body whole, or half of it for a fault. Each server makes its
 * own key and certificate and, unless it is to be untrusted, adds the certificate to the file that
 * web requests are told to trust.
 */
#include "support/web_server.h"

#include <future>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/formats/files.h"
#include "engine/platform/web_request.h"
#include "support/support.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr long kValidSeconds = 24 * 60 * 60;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using X509Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

X509Certificate SelfSigned(EVP_PKEY* key, const std::string& address) {
  // Gives each certificate a serial number and a name of its own, so that several in one trust
  // file stay distinct.
  static int serial = 0;
  X509Certificate certificate(X509_new(), X509_free);
  X509* made = certificate.get();
  X509_set_version(made, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(made), ++serial);
  // Valid from a day ago, so that it already holds at the first handshake.
  X509_gmtime_adj(X509_getm_notBefore(made), -kValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(made), kValidSeconds);
  const std::string name = fmt::format("Test server {}", serial);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
  // Issuer and subject are the same and the key signs itself, so the certificate is its own root.
  X509_set_issuer_name(made, X509_get_subject_name(made));
  X509_set_pubkey(made, key);
  // Clients compare the address they connect to with this extension; a numeric address needs an
  // "IP:" entry.
  X509_EXTENSION* hosts = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
  X509_add_ext(made, hosts, -1);
  // X509_add_ext stored a copy, so this one is still ours to free.
  X509_EXTENSION_free(hosts);
  // The signature covers all fields set above, so it has to come last.
  X509_sign(made, key, EVP_sha256());
  return certificate;
}

// Appends, so that several servers can be trusted at once.
void Trust(X509* certificate) {
  const std::filesystem::path file = TestFolder() / "trusted.pem";
  BIO* output = BIO_new_file(file.c_str(), "a");
  PEM_write_bio_X509(output, certificate);
  // Closing flushes the file, which must be complete before its path is handed on.
  BIO_free(output);
  engine::WebRequest::TrustOnly(file);
}

}  // namespace

class WebServer::Site {
 public:
  // The defaults are the answer for a path that was given none: 404 with an empty body.
  struct Answer {
    int status = 404;
    std::string body, location;
    Fault fault = Fault::None;
  };

  explicit Site(Certificate kind)
      : _certificate(SelfSigned(_key.get(), kind == Certificate::ForAnotherHost ? "192.0.2.1" : kHost)),
        _server(_certificate.get(), _key.get()),
        _port(_server.bind_to_any_port(kHost)) {
    // A certificate for another host is trusted too, so that only its address can be the reason
    // for a refusal.
    if (kind != Certificate::Untrusted) Trust(_certificate.get());
    _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Respond(request.path, Take(request.path), response);
    });
    // The port is bound before the thread starts, so Port() is already known. The wait below keeps
    // a first request, or a quick stop, from coming before the server runs.
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }

  ~Site() {
    // Releases stalled answers first: they block the server's worker threads, and the join below
    // would wait for them without end.
    _closing.set_value();
    _server.stop();
    _thread.join();
  }

  int Port() const { return _port; }

  void Set(const std::string& path, Answer answer) {
    const std::scoped_lock lock(_mutex);
    _answers[path] = std::move(answer);
  }

  int RequestCount(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    return _request_counts[path];
  }

  int HalfSentCount(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    return _half_sent_counts[path];
  }

 private:
  Answer Take(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    ++_request_counts[path];
    // Copied while the lock is held, so a later Set cannot change an answer that is being sent.
    return _answers[path];
  }

  void Respond(const std::string& path, const Answer& answer, httplib::Response& response) {
    constexpr const char* kType = "application/octet-stream";
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (answer.fault == Fault::None) return response.set_content(answer.body, kType);
    // Announces the full length, then writes half and gives up: of 10 bytes 5 arrive. The provider
    // runs after this method has returned, so it holds its own copy of the answer.
    response.set_content_provider(answer.body.size(), kType,
                                  [this, path, answer, closed = _closed](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(answer.body.data(), answer.body.size() / 2);
                                    {
                                      const std::scoped_lock lock(_mutex);
                                      ++_half_sent_counts[path];
                                    }
                                    // Counted before the wait, so that a test can see the half
                                    // sent while the answer still hangs.
                                    if (answer.fault == Fault::Stall) closed.wait();
                                    return false;
                                  });
  }

  // The order of these fields matters: the key signs the certificate, the server takes both, and
  // the port comes from binding the server.
  Key _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  X509Certificate _certificate;
  httplib::SSLServer _server;
  int _port;
  std::thread _thread;
  std::promise<void> _closing;
  std::shared_future<void> _closed = _closing.get_future();
  std::mutex _mutex;
  std::map<std::string, Answer> _answers;
  std::map<std::string, int> _request_counts, _half_sent_counts;
};

WebServer::WebServer(Certificate certificate) : _site(std::make_unique<Site>(certificate)) {}
WebServer::~WebServer() = default;

std::string WebServer::Url(const std::string& path) const {
  return fmt::format("https://{}:{}{}", kHost, _site->Port(), path);
}

void WebServer::Serve(const std::string& path, std::string body, Fault fault) {
  _site->Set(path, {.status = 200, .body = std::move(body), .fault = fault});
}

void WebServer::ServeFolder(const std::string& path, const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Joining paths adds a slash where needed: "/files" and "a/b.txt" give "/files/a/b.txt". The
    // content is read now, so later changes on disk are not served.
    Serve(path / entry.path().lexically_relative(folder), engine::ReadFile(entry.path()).value());
  }
}

void WebServer::Refuse(const std::string& path, int status) { _site->Set(path, {.status = status, .body = "refused"}); }

void WebServer::Redirect(const std::string& path, std::string url) {
  _site->Set(path, {.status = 302, .location = std::move(url)});
}

int WebServer::RequestCount(const std::string& path) const { return _site->RequestCount(path); }
int WebServer::HalfSentCount(const std::string& path) const { return _site->HalfSentCount(path); }
