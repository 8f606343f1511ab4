#include "engine/platform/application.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/formats/files.h"
#include "engine/platform/settings.h"
#include "support/support.h"

namespace {

std::vector<std::string> calls;

class LifeWitness : public Component {
 public:
  AUTHORED(LifeWitness, Component);

 protected:
  void OnCreated() override { calls.push_back("created"); }
  void OnAppFocus(bool focused) override { calls.push_back(focused ? "focus" : "no focus"); }
  void OnAppPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void OnAppQuit() override {
    calls.push_back("quit");
    Settings::SetInt("saved on quit", 1);
  }
};
REGISTER(LifeWitness);

TEST(Application, HooksRunInOrderAndWhatTheyStoreIsFlushed) {
  Catalog::Add({"scene", "First", Data::FromYaml("[{node: Witness, LifeWitness: {}}]")});
  Application::Describe({
      .first_scene = "First",
      .before_first_scene = {{"Failing", [] { throw std::runtime_error("no"); }},
                             {"Before", [] { calls.push_back("before"); }}},
      .after_first_scene = {{"After", [] { calls.push_back("after"); }}},
  });
  Settings::Open(TestFolder());
  ExpectError("Failing");
  Application::Start();

  Settings::SetInt("saved on pause", 1);
  Application::SetPaused(true);
  Application::SetPaused(true);
  copy(TestFolder(), TestFolder() / "as if killed");
  Application::SetPaused(false);
  Application::ShutDown();
  EXPECT_THAT(calls, testing::ElementsAre("before", "created", "after", "no focus", "pause", "resume", "focus",
                                          "no focus", "pause", "quit"));

  Settings::Open(TestFolder() / "as if killed");
  EXPECT_TRUE(Settings::Has("saved on pause"));
  Settings::Open(TestFolder());
  EXPECT_TRUE(Settings::Has("saved on quit"));
}

// Its quit hook stores a few megabytes, which take a while to flush, and counts the times it ran.
class QuitWriter : public Component {
 public:
  AUTHORED(QuitWriter, Component);

  static constexpr size_t kWrittenBytes = 8 << 20;

 protected:
  void OnAppQuit() override {
    Settings::SetInt("quits", Settings::GetInt("quits") + 1);
    Settings::SetText("written on quit", std::string(kWrittenBytes, 'q'));
  }
};
REGISTER(QuitWriter);

// The game in `folder` quits from two threads at once, as when the display's library ends the process on the main
// thread just as the display's watch, on its own, takes the last picture to be stuck. What it says goes to `said`.
[[noreturn]] void QuitTwiceAtOnce(const std::filesystem::path& folder, const std::filesystem::path& said) {
  if (!std::freopen(said.c_str(), "w", stderr)) std::abort();
  Catalog::Add({"scene", "Quitting", Data::FromYaml("[{node: Writer, QuitWriter: {}}]")});
  Application::Describe({.first_scene = "Quitting"});
  Settings::Open(folder);
  Application::Start();
  Application::QuitOnExitFromThisThread();
  std::latch together(2);
  std::thread watch([&together] {
    together.arrive_and_wait();
    Application::QuitAsTheDisplayHasGone();
  });
  together.arrive_and_wait();
  std::exit(EXIT_FAILURE);
}

TEST(Application, QuittingFromTwoThreadsAtOnceShutsDownOnceAndEndsWithTheSettingsWhole) {
  constexpr int kRounds = 30;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    const std::filesystem::path folder = TestFolder() / std::to_string(round),
                                said = TestFolder() / fmt::format("said in round {}", round);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) QuitTwiceAtOnce(folder, said);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by " << strsignal(WTERMSIG(status));
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
    EXPECT_EQ(engine::ReadFile(said), "warning: The game quits: the display has gone away\n")
        << "said once, and only that";
    Settings::Open(folder);
    EXPECT_EQ(Settings::GetInt("quits"), 1);
    EXPECT_EQ(Settings::GetText("written on quit").size(), QuitWriter::kWrittenBytes);
    Settings::Close();
  }
}

// The whole game in a window of no display, whose first scene is missing from its content, as from a broken
// install: the game ends with the reason, but what it had stored as it started is kept.
TEST(Application, AGameThatFailsOnceStartedStillStoresWhatItHad) {
  const std::filesystem::path folder = TestFolder() / "data", said = TestFolder() / "said";
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    if (!std::freopen(said.c_str(), "w", stderr)) std::abort();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string program = "clubtown", option = "--data-dir", data = folder;
    std::array<char*, 3> arguments{program.data(), option.data(), data.data()};
    Application::Run({.name = "Clubtown",
                      .first_scene = "NoSuchScene",
                      .before_first_scene = {{"Stores", [] { Settings::SetInt("stored as it started", 1); }}}},
                     int(arguments.size()), arguments.data());
  }
  int status = 0;
  ASSERT_EQ(waitpid(game, &status, 0), game);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by " << strsignal(WTERMSIG(status));
  EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
  EXPECT_THAT(engine::ReadFile(said).value_or(""), testing::HasSubstr("NoSuchScene"));
  Settings::Open(folder);
  EXPECT_EQ(Settings::GetInt("stored as it started"), 1);
}

// Only the system's own allocator keeps to the bounds that the game sets; a sanitizer brings one of its own.
#if defined(__GLIBC__) && !__has_feature(address_sanitizer)

// Pages that the system had to hand out while `work` ran, on this thread.
long FreshPagesIn(const std::function<void()>& work) {
  rusage before{}, after{};
  getrusage(RUSAGE_THREAD, &before);
  work();
  getrusage(RUSAGE_THREAD, &after);
  return after.ru_minflt - before.ru_minflt;
}

// Takes `count` blocks of `bytes`, writes them all, and frees them, as the graphics driver does in each picture.
void UseAndFree(int count, size_t bytes) {
  std::vector<void*> blocks;
  for (int i = 0; i < count; ++i) {
    blocks.push_back(std::malloc(bytes));
    std::memset(blocks.back(), i + 1, bytes);
  }
  for (void* block : blocks) std::free(block);
}

TEST(Application, WhatAFrameFreesIsKeptForTheNextWhileALargeBlockGoesBack) {
  Application::Prepare({.data_folder = TestFolder()});
  const long page = sysconf(_SC_PAGESIZE);
  struct Case {
    const char* what;
    int count;
    size_t bytes;
    bool kept;
  };
  for (const auto& [what, count, bytes, kept] :
       {Case{"a frame's small blocks", 96, 64 << 10, true}, Case{"a large block", 1, 4 << 20, false}}) {
    UseAndFree(count, bytes);
    const long pages = long(count * bytes) / page, fresh = FreshPagesIn([&] { UseAndFree(count, bytes); });
    if (kept) {
      EXPECT_LT(fresh, pages / 10) << what << ": " << fresh << " of " << pages << " pages came anew";
    } else {
      EXPECT_GT(fresh, pages * 9 / 10) << what << ": only " << fresh << " of " << pages << " pages came anew";
    }
  }
}

#endif

}  // namespace
