/*
 * Checks that sweeping a folder removes only the subfolder whose name carries the id of an ended
 * process, and that a new TemporaryFolder carries this process's own id.
 */
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/folders.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;

// A process id that no process has now: that of a child that has ended.
pid_t GoneProcess() {
  const pid_t child = fork();
  // _exit skips the exit handlers and buffered output that the child copied from the test program.
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child keeps its id as a zombie and could pass for a living
  // process.
  waitpid(child, nullptr, 0);
  return child;
}

TEST(TemporaryFolder, IsNamedForItsProcessAndWhatADeadProcessLeftIsSweptAway) {
  const fs::path under = TestFolder() / "tmp";
  fs::create_directories(under);
  const auto make = [&](const std::string& name) {
    fs::create_directories(under / name);
    std::ofstream(under / name / "sound.wav") << "left behind";
    return under / name;
  };
  const fs::path orphan = make(fmt::format("clubtown-{}-abcdef", GoneProcess()));
  const fs::path alive = make(fmt::format("clubtown-{}-ghijkl", getpid()));
  const fs::path unknown = make("clubtown-mnopqr");  // of an older version: whose, nobody can tell
  const fs::path stranger = make("other-123-stuvwx");
  RemoveOrphanedTemporaryFolders(under);
  EXPECT_FALSE(fs::exists(orphan));
  for (const fs::path& kept : {alive, unknown, stranger}) EXPECT_TRUE(fs::exists(kept / "sound.wav")) << kept;

  const TemporaryFolder mine;
  EXPECT_TRUE(mine.Path().filename().string().starts_with(fmt::format("clubtown-{}-", getpid())));
}

}  // namespace
