#include "engine/platform/application.h"

#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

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
