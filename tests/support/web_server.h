// A real HTTPS server on the loopback interface, with a certificate made for this test. Web requests trust it from then
// on, also those of a game that a Player starts later. A path that was given no answer gives 404.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class WebServer {
 public:
  enum class Certificate { Trusted, Untrusted, ForAnotherHost };
  // How an answer goes wrong after the first half of its body.
  enum class Fault { None, Stall, Cut };

  explicit WebServer(Certificate certificate = Certificate::Trusted);
  ~WebServer();

  // Paths start with a slash. A later answer for a path replaces the earlier one.
  std::string Url(const std::string& path = "/") const;
  void Serve(const std::string& path, std::string body, Fault fault = Fault::None);
  void ServeFolder(const std::string& path, const std::filesystem::path& folder);
  void Refuse(const std::string& path, int status);
  void Redirect(const std::string& path, std::string url);

  int RequestCount(const std::string& path) const;
  // How many answers for the path have sent the first half of a faulty body.
  int HalfSentCount(const std::string& path) const;

 private:
  class Site;
  std::unique_ptr<Site> _site;
};
