/*
 * Runs web requests against a test server and checks what each one ends with: its result, status,
 * error text and the file on disk. Requests go on while the test runs, so a test either polls
 * through WaitUntil and Finish or asks for requests to be finished at once. The Web fixture gives
 * each test its own server, a body of 200,000 bytes and a download path.
 */
#include "engine/platform/web_request.h"

#include <thread>

#include "engine/formats/files.h"
#include "engine/platform/platform.h"
#include "support/support.h"
#include "support/web_server.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Fault = WebServer::Fault;

// Has no time limit, so a wait for something that a failed request would never reach must also end
// on IsDone.
void WaitUntil(const std::function<bool()>& condition) {
  while (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

WebResult Finish(const WebRequest& request) {
  WaitUntil([&] { return request.IsDone(); });
  return request.Result();
}

class Web : public testing::Test {
 protected:
  WebServer server;
  // Half of it is zero bytes, so anything that handled the body as text ending at the first zero
  // would fail the comparisons.
  const std::string body = std::string(100'000, 'a') + std::string(100'000, '\0');
  const fs::path file = TestFolder() / "downloads/film";
};

TEST_F(Web, FetchesIntoMemoryOrAFileAndFollowsRedirects) {
  server.Serve("/film", body);
  server.Redirect("/old", server.Url("/film"));

  const WebRequest to_memory(server.Url("/old")), to_file(server.Url("/film"), {.file = file});
  ASSERT_EQ(Finish(to_memory), WebResult::Success) << to_memory.Error();
  EXPECT_EQ(to_memory.Body(), body);
  EXPECT_EQ(to_memory.Status(), 200);
  EXPECT_EQ(to_memory.Header("content-LENGTH"), "200000");
  // The redirect's own headers are gone: only those of the final answer can be asked for.
  EXPECT_EQ(to_memory.Header("Location"), std::nullopt);
  EXPECT_EQ(to_memory.Progress(), 1);
  ASSERT_EQ(Finish(to_file), WebResult::Success) << to_file.Error();
  EXPECT_EQ(ReadFile(file), body);
}

TEST_F(Web, AFailedDownloadSaysWhyAndLeavesTheOldFile) {
  server.Serve("/whole", body);
  server.Serve("/cut", body, Fault::Cut);
  server.Serve("/stall", body, Fault::Stall);
  server.Refuse("/broken", 500);
  WriteFile(file, "old");

  const struct {
    std::string path;
    WebOptions options;
    WebResult result;
    int status;
  } cases[] = {
      {"/missing", {.file = file}, WebResult::HttpError, 404},
      {"/broken", {.file = file}, WebResult::HttpError, 500},
      {"/cut", {.file = file}, WebResult::ConnectionError, 200},
      {"/stall", {.file = file, .stall_seconds = 4}, WebResult::TimedOut, 200},
      {"/stall", {.file = file, .stall_seconds = 1000, .total_seconds = 4}, WebResult::TimedOut, 200},
      {"/whole", {.file = file, .size_limit = 199'999}, WebResult::TooLarge, 200},
      {"/whole", {.file = file / "below a file"}, WebResult::FileError, 0},
  };
  // Lets Result be read straight after construction below, without waiting through Finish.
  WebRequest::FinishAtOnce(true);
  for (const auto& [path, options, result, status] : cases) {
    const WebRequest request(server.Url(path), options);
    EXPECT_EQ(request.Result(), result) << path << ": " << request.Error();
    // On a very busy machine a time limit can pass before the server has answered.
    if (result != WebResult::TimedOut) EXPECT_EQ(request.Status(), status) << path;
    EXPECT_NE(request.Error(), "");
    EXPECT_EQ(ReadFile(file), "old");
    // The old file is alone in its folder, so no part of a failed download was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1) << path;
  }
}

TEST_F(Web, ShowsProgressAndAbortsAtOnce) {
  server.Serve("/film", body, Fault::Stall);
  WebRequest request(server.Url("/film"), {.file = file});
  // Half is 100,000 of the 200,000 bytes, which a float holds exactly; IsDone ends the wait if the
  // request fails early.
  WaitUntil([&] { return request.Progress() == 0.5f || request.IsDone(); });
  EXPECT_EQ(request.Result(), WebResult::Running);
  EXPECT_EQ(request.ExpectedBytes(), 200'000);
  EXPECT_FALSE(fs::exists(file));

  request.Abort();
  EXPECT_EQ(request.Result(), WebResult::Aborted);
  // The result changes at once, but the partial file may go a moment later, hence the wait.
  WaitUntil([&] { return fs::is_empty(file.parent_path()); });
}

TEST_F(Web, RefusesWhatCannotBeTrusted) {
  WebServer stranger(WebServer::Certificate::Untrusted), impostor(WebServer::Certificate::ForAnotherHost);
  stranger.Serve("/", "secret");
  impostor.Serve("/", "secret");
  // The file is really there, so a refusal of its URL cannot come from a missing file.
  WriteFile(file, "secret");
  server.Redirect("/to-file", "file://" + file.string());
  server.Redirect("/to-plain", "http://127.0.0.1:1/");

  const std::pair<std::string, const char*> cases[] = {{stranger.Url(), "certificate"},
                                                       {impostor.Url(), "certificate"},
                                                       {"file://" + file.string(), "protocol"},
                                                       {server.Url("/to-file"), "protocol"},
                                                       {server.Url("/to-plain"), "protocol"}};
  for (const auto& [url, reason] : cases) {
    const WebRequest request(url);
    EXPECT_EQ(Finish(request), WebResult::ConnectionError) << url;
    EXPECT_THAT(request.Error(), testing::HasSubstr(reason)) << url;
  }
}

TEST_F(Web, SendsNothingWithoutANetwork) {
  server.Serve("/", "hello");
  Platform::SetNetwork(NetworkState::None);
  EXPECT_EQ(Finish(WebRequest(server.Url())), WebResult::ConnectionError);
  // The path is served, so a count of zero shows that the request was stopped before it reached
  // the server.
  EXPECT_EQ(server.RequestCount("/"), 0);
}

}  // namespace
}  // namespace engine
