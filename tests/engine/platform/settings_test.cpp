/*
 * Checks that settings come back whole after a reopening, a killed process, a damaged file, a full
 * or read-only disk and a second copy of the game. The fixture opens a store in the test's own
 * folder, and Reopen makes the values come from the disk again. Before a test forks or overwrites
 * the file it closes the store, since an open one holds the folder's lock.
 */
#include "engine/platform/settings.h"

#include <csignal>
#include <fstream>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/formats/files.h"
#include "support/support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoredSettings : public testing::Test {
 protected:
  StoredSettings() { Settings::Open(folder); }

  // Opening again also has to store what is still unflushed: several tests change a value and call
  // this without a Flush.
  void Reopen() { Settings::Open(folder); }

  // These characters have a meaning in a URI, so a path put into one unescaped would lead to
  // another file.
  const fs::path folder = TestFolder() / "odd ?#% name";
  const fs::path file = folder / "settings.db";
};

// To a process, a file that may not grow is a full disk.
void LimitFileSize(rlim_t bytes) {
  // The signal's default action ends the process; once it is ignored, the write fails with an
  // error that the store can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit moves. The hard one stays unlimited, so that a later call can lift the
  // limit again.
  const rlimit limit{bytes, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

TEST_F(StoredSettings, ValuesComeBackExactlyAndKeepTheirKinds) {
  // The 2.f must not come back as an int, nor "12" as a number. The text with a null inside needs
  // its length of 10: eight bytes of Cyrillic, the null, and a byte that is not valid UTF-8.
  const Settings::Values values = {{"lowest", std::numeric_limits<int>::min()},
                                   {"zero", 0},
                                   {"whole float", 2.f},
                                   {"tenth", 0.1f},
                                   {"digits", "12"},
                                   {"empty", ""},
                                   {"'); DROP TABLE settings; --", std::string("Ма\0ша\xff", 10)},
                                   {"picture", std::string(3'000'000, 'x')}};
  for (const auto& [key, value] : values) Settings::Set(key, value);
  Settings::SetInt("erased", 1);
  Settings::Flush();
  Settings::Erase("erased");
  Reopen();

  EXPECT_TRUE(Settings::All() == values);
  EXPECT_TRUE(Settings::Has("zero"));
  EXPECT_EQ(Settings::GetInt("digits", -1), -1);
  EXPECT_EQ(Settings::GetText("empty", "fallback"), "");
  EXPECT_EQ(Settings::GetText("erased", "fallback"), "fallback");

  Settings::EraseAll();
  Reopen();
  EXPECT_TRUE(Settings::All().empty());
}

TEST_F(StoredSettings, AFlushWritesOnlyWhatChanged) {
  const std::string picture(1'000'000, 'x');
  Settings::SetText("picture", picture);
  Reopen();
  // The same text as stored must not count as a change: writing it again would add at least a
  // million bytes to the log, which may hold under 100,000.
  Settings::SetText("picture", picture);
  Settings::SetInt("diamonds", 5);
  Settings::Flush();
  EXPECT_LT(fs::file_size(file.string() + "-wal"), picture.size() / 10);
}

// A text of megabytes is read where it lies and moved to another key as it is; the store follows.
TEST_F(StoredSettings, ATextIsFoundWhereItLiesAndRenamedWithoutACopy) {
  Settings::SetText("picture", std::string(3'000'000, 'x'));
  Settings::SetInt("count", 7);
  Settings::SetText("aside", "what was there");
  Settings::Flush();
  const std::string* picture = Settings::FindText("picture");
  ASSERT_TRUE(picture);
  // A text this long lies on the heap, and moving a string hands that memory over, so an unchanged
  // address shows that nothing was copied.
  const char* texels = picture->data();
  EXPECT_FALSE(Settings::FindText("count")) << "not a text";
  EXPECT_FALSE(Settings::FindText("missing"));

  Settings::Rename("picture", "aside");
  Settings::Rename("missing", "count");
  ASSERT_TRUE(Settings::FindText("aside"));
  EXPECT_EQ(Settings::FindText("aside")->data(), texels) << "copied";
  EXPECT_FALSE(Settings::Has("picture"));
  EXPECT_EQ(Settings::GetInt("count"), 7) << "nothing to move leaves the other as it was";
  Settings::Flush();
  Reopen();
  EXPECT_EQ(Settings::GetText("aside"), std::string(3'000'000, 'x'));
  EXPECT_FALSE(Settings::Has("picture"));
}

// Flushes rounds of three values that belong together for ever, and reports each round once it is flushed.
[[noreturn]] void WriteRounds(const fs::path& folder, int report) {
  Settings::Open(folder);
  // Numbers go on from the last stored round, so they keep rising from one killed writer to the
  // next. The picture's letter follows the round: 27 gives 'b'.
  for (int round = Settings::GetInt("before") + 1;; ++round) {
    Settings::SetInt("before", round);
    Settings::SetText("picture", std::string(300'000, 'a' + round % 26));
    Settings::SetInt("rear", round);
    Settings::Flush();
    if (write(report, &round, sizeof round) < 0) std::_Exit(1);
  }
}

TEST_F(StoredSettings, AKilledWriterLosesNoFlushedValueAndLeavesNoHalfFlush) {
  for (const int rounds : {1, 3, 14, 15, 40}) {
    Settings::Close();
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    if (writer == 0) WriteRounds(folder, reports[1]);
    // If this end stayed open here, the reads below would never see the pipe end when the writer
    // dies.
    close(reports[1]);

    int flushed = 0;
    for (int count = 1; read(reports[0], &flushed, sizeof flushed) > 0; ++count) {
      if (count != rounds) continue;
      EXPECT_THROW(Reopen(), AlreadyRunningError);
      // The wait grows from 50 to 2000 microseconds, so that kills land at different points of a
      // round. Reading then goes on until the pipe is empty, leaving the last report in `flushed`.
      usleep(rounds * 50);
      kill(writer, SIGKILL);
    }
    waitpid(writer, nullptr, 0);
    close(reports[0]);

    Reopen();
    const int round = Settings::GetInt("before");
    EXPECT_GE(flushed, rounds);
    // The kill may come after a flush but before its report, so the store may be ahead of the
    // report but not behind it.
    EXPECT_GE(round, flushed);
    EXPECT_EQ(Settings::GetInt("rear"), round);
    EXPECT_TRUE(Settings::GetText("picture") == std::string(300'000, 'a' + round % 26));
  }
}

TEST_F(StoredSettings, ADamagedStoreIsKeptAsideAndANewOneBegun) {
  Settings::SetText("picture", std::string(100'000, 'x'));
  Settings::Close();
  const std::string whole = ReadFile(file).value();
  // The last ruin keeps its first 4096 bytes, header included, so a look at the header alone would
  // take it for sound.
  const std::string ruins[] = {std::string(5000, '?'), whole.substr(0, whole.size() / 2),
                               whole.substr(0, 4096) + std::string(whole.size() - 4096, '?')};
  int number = 0;
  for (const std::string& ruin : ruins) {
    Settings::Close();
    WriteFile(file, ruin);
    Reopen();
    EXPECT_TRUE(Settings::All().empty());
    EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", file.string(), ++number)) == ruin) << number;
    Settings::SetInt("diamonds", number);
    Reopen();
    EXPECT_EQ(Settings::GetInt("diamonds"), number);
  }
}

TEST_F(StoredSettings, DamageFoundOnlyByAWriteLosesNothing) {
  Settings::SetInt("diamonds", 7);
  Settings::Close();
  // The third page is the index of the keys, which reading all rows does not touch.
  std::fstream(file, std::ios::in | std::ios::out).seekp(2 * 4096) << std::string(4096, '?');
  Reopen();
  // Storing a new key has to touch the broken index, so the damage comes to light only now. The 7
  // is already in memory and must go into the new store beside the 3.
  Settings::SetInt("snowflakes", 3);
  Reopen();
  EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
  EXPECT_EQ(Settings::All(), (Settings::Values{{"diamonds", 7}, {"snowflakes", 3}}));
}

TEST_F(StoredSettings, OnAFullDiskTheGameGoesOnAndCatchesUpLater) {
  const std::string picture(2'000'000, 'x');
  LimitFileSize(500'000);
  ExpectError("settings cannot be stored");
  Settings::SetText("picture", picture);
  Settings::Flush();
  Settings::Flush();
  EXPECT_TRUE(Settings::GetText("picture") == picture);

  // The picture is still only in memory; now that there is room, the reopening has to store it
  // before it reads.
  LimitFileSize(RLIM_INFINITY);
  Reopen();
  EXPECT_TRUE(Settings::GetText("picture") == picture);
}

// As the game sees a disk that it may only read: the administrator, whom permissions do not bind, gives up his rights.
class ReadOnlyDisk {
 public:
  // The modes change before the rights are given up, as the lesser user could not change them. The
  // folders above must let others pass, or that user could not reach this one.
  explicit ReadOnlyDisk(const fs::path& folder) : _folder(folder) {
    for (const fs::path& above : {TestFolder(), TestFolder().parent_path()}) fs::permissions(above, fs::perms(0755));
    for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
    if (_is_administrator) EXPECT_EQ(seteuid(kNobody), 0);
  }
  // The rights come back first, since without them the modes could not be reset.
  ~ReadOnlyDisk() {
    if (_is_administrator) EXPECT_EQ(seteuid(0), 0);
    fs::permissions(_folder, fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(_folder)) fs::permissions(entry.path(), fs::perms(0644));
  }

 private:
  static constexpr uid_t kNobody = 65534;
  // This is read before the constructor's body lowers the effective user, so the destructor still
  // knows to raise it.
  const bool _is_administrator = geteuid() == 0;
  fs::path _folder;
};

TEST_F(StoredSettings, OnAReadOnlyDiskProgressIsStillRead) {
  Settings::SetInt("diamonds", 7);
  Settings::Close();
  const ReadOnlyDisk read_only(folder);

  ExpectError("settings cannot be stored");
  Reopen();
  Settings::SetInt("diamonds", Settings::GetInt("diamonds") + 1);
  Settings::Flush();
  EXPECT_EQ(Settings::GetInt("diamonds"), 8);
}

// A game killed after a flush leaves it in the log beside the database, not yet moved into it. A copy of the folder
// may also have left out the log's index.
TEST_F(StoredSettings, OnAReadOnlyDiskWhatAKilledGameFlushedLastIsStillRead) {
  for (const bool keeps_index : {true, false}) {
    SCOPED_TRACE(keeps_index);
    Settings::EraseAll();
    Settings::SetInt("diamonds", 7);
    Settings::Close();
    const pid_t writer = fork();
    if (writer == 0) {
      Settings::Open(folder);
      Settings::SetInt("diamonds", 8);
      Settings::SetText("name", "Pippa");
      Settings::Flush();
      // This ends the process without closing the store, so the 8 stays in the log, while the
      // database file alone would still give 7.
      std::_Exit(0);
    }
    waitpid(writer, nullptr, 0);
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0);
    if (!keeps_index) fs::remove(file.string() + "-shm");
    {
      const ReadOnlyDisk read_only(folder);
      ExpectError("settings cannot be stored");
      Reopen();
      EXPECT_EQ(Settings::GetInt("diamonds"), 8);
      EXPECT_EQ(Settings::GetText("name"), "Pippa");
      Settings::SetInt("diamonds", 9);
      Settings::Close();
    }
    Reopen();
  }
}

// A folder that the player may write to and not read from: a second copy of the game is kept out of it all the same.
// The first stores as usual. Each copy is a process of its own, as a player without the administrator's rights.
TEST_F(StoredSettings, AFolderThatMayBeWrittenButNotReadIsLockedAllTheSame) {
  constexpr uid_t kNobody = 65534;
  constexpr int kRefused = 3;
  Settings::Close();
  const fs::path shut = TestFolder() / "shut";
  fs::create_directory(shut);
  const bool is_administrator = geteuid() == 0;
  if (is_administrator) {
    for (const fs::path& above : {TestFolder(), TestFolder().parent_path()}) fs::permissions(above, fs::perms(0755));
    ASSERT_EQ(chown(shut.c_str(), kNobody, kNobody), 0);
  }
  fs::permissions(shut, fs::perms::owner_write | fs::perms::owner_exec);
  const auto as_a_player = [&](const std::function<int()>& work) {
    const pid_t copy = fork();
    // The group goes first, as setgid would be refused once the user is no longer the
    // administrator. _Exit keeps the child from running on into the rest of the test.
    if (copy == 0) std::_Exit(is_administrator && (setgid(kNobody) != 0 || setuid(kNobody) != 0) ? 1 : work());
    return copy;
  };

  int holds[2], go[2];
  ASSERT_EQ(pipe(holds), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t first = as_a_player([&] {
    // With this copy left open, the read below would wait for ever: it ends when the parent closes
    // go[1].
    close(go[1]);
    Settings::Open(shut);
    Settings::SetInt("stored by the first", 1);
    Settings::Flush();
    char done = 0;
    return write(holds[1], &done, 1) == 1 && read(go[0], &done, 1) >= 0 ? 0 : 1;
  });
  close(holds[1]);
  close(go[0]);
  char held = 0;
  ASSERT_EQ(read(holds[0], &held, 1), 1) << "the first copy never opened its store";

  const pid_t second = as_a_player([&] {
    try {
      Settings::Open(shut);
      return 0;
    } catch (const AlreadyRunningError&) {
      return kRefused;
    }
  });
  int status = 0;
  ASSERT_EQ(waitpid(second, &status, 0), second);
  EXPECT_EQ(WEXITSTATUS(status), kRefused) << "the second copy was let in";
  close(go[1]);
  ASSERT_EQ(waitpid(first, &status, 0), first);
  EXPECT_EQ(WEXITSTATUS(status), 0);

  fs::permissions(shut, fs::perms::owner_all);
  Settings::Open(shut);
  EXPECT_EQ(Settings::GetInt("stored by the first"), 1);
}

// Where no lock can be had, another copy might be writing: what is stored is read, and nothing is written.
TEST_F(StoredSettings, AStoreThatCannotBeLockedIsReadAndNeverWritten) {
  Settings::SetInt("diamonds", 7);
  Settings::Close();
  fs::remove(folder / "settings.lock");
  fs::create_directory(folder / "settings.lock");  // where the lock's file would be

  ExpectError("cannot be locked against another copy of the game");
  Reopen();
  EXPECT_EQ(Settings::GetInt("diamonds"), 7);
  Settings::SetInt("diamonds", 8);
  // Closing must drop the 8 instead of storing it, as no lock was had; the last check reads the
  // disk again.
  Settings::Close();

  fs::remove(folder / "settings.lock");
  Reopen();
  EXPECT_EQ(Settings::GetInt("diamonds"), 7);
}

}  // namespace
}  // namespace engine
