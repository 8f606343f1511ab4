#include "engine/platform/settings_file.h"

#include <chrono>
#include <limits>

#include "engine/platform/folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kPagesBeforeCheckpoint = 1000;

// Rows with their own ids, so that finding a key never reads past a neighbour's megabytes of text.
constexpr const char* kSetUp = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA journal_size_limit = 8388608;
  CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value))";
constexpr const char* kWaitForTheDisk = "PRAGMA synchronous = NORMAL";
// A new file holds nothing yet that a failure could lose, and is laid out without waiting for the disk, which takes
// longer than all the rest of opening it. Should the system go down before the layout reaches the disk, the next
// start finds the file damaged and begins afresh, as this one did.
constexpr const char* kNeverWait = "PRAGMA synchronous = OFF";

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Settings::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:  // how the database keeps a float that is not a number
      return std::numeric_limits<float>::quiet_NaN();
    default:
      return TextAt(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int place, int value) { return sqlite3_bind_int(statement, place, value); }
int Bind(sqlite3_stmt* statement, int place, float value) { return sqlite3_bind_double(statement, place, value); }
int Bind(sqlite3_stmt* statement, int place, const std::string& value) {
  return sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Without this promise the database would want to make files beside itself even to be read.
std::string UnchangingUri(const fs::path& path) {
  std::string uri = "file:";
  for (const unsigned char c : path.string()) uri += fmt::format("%{:02x}", c);
  return uri + "?immutable=1";
}

// A failure loses nothing: the log stays, and the next write tries again.
void Checkpoint(const fs::path& path) {
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_exec(database, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
  }
  sqlite3_close(database);
}

}  // namespace

SettingsFile::SettingsFile(fs::path path, Access access) : _path(std::move(path)) {
  std::error_code no_file;
  const uintmax_t bytes = fs::file_size(_path, no_file);
  const bool is_new = access == Access::ReadWrite && (no_file || bytes == 0);
  sqlite3* database = nullptr;
  const int result =
      access == Access::Unchanging
          ? sqlite3_open_v2(UnchangingUri(_path).c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
      : access == Access::ReadOnly
          ? sqlite3_open_v2(_path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr)
          : sqlite3_open_v2(_path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  _database.reset(database);
  Check(result);
  if (access != Access::ReadWrite) return;

  Execute(is_new ? kNeverWait : kWaitForTheDisk);
  Execute(kSetUp);
  if (is_new) Execute(kWaitForTheDisk);
  const auto on_commit = [](void* self, sqlite3*, const char*, int pages) {
    static_cast<SettingsFile*>(self)->OnLogGrown(pages);
    return SQLITE_OK;
  };
  sqlite3_wal_hook(database, on_commit, this);
}

Settings::Values SettingsFile::ReadAll() {
  Settings::Values values;
  const Statement rows = Prepare("SELECT key, value FROM settings");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
  return values;
}

void SettingsFile::Write(const Keys& keys, const Settings::Values& values) {
  try {
    Execute("BEGIN");
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      WriteKey(key, found == values.end() ? nullptr : &found->second);
    }
    Execute("COMMIT");
  } catch (const Error&) {
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// The log is read through the index beside it. Where that is missing and cannot be made, a copy of the two in a
// folder of our own can still take in the log; only when even that fails is the log left out.
Settings::Values SettingsFile::ReadWithoutWriting(const fs::path& path) {
  try {
    return SettingsFile(path, Access::ReadOnly).ReadAll();
  } catch (const Error&) {
  }
  const fs::path log = path.string() + "-wal";
  std::error_code error;
  if (fs::exists(log, error)) {
    try {
      const TemporaryFolder folder;
      const fs::path copy = folder.Path() / path.filename();
      fs::copy_file(path, copy);
      fs::copy_file(log, copy.string() + "-wal");
      return SettingsFile(copy, Access::ReadWrite).ReadAll();
    } catch (const std::exception&) {
    }
  }
  return SettingsFile(path, Access::Unchanging).ReadAll();
}

fs::path SettingsFile::KeepAside(const fs::path& path) {
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  fs::rename(path, aside, error);
  if (error) throw Error(error.message(), false);
  for (const char* companion : {"-wal", "-shm"})
    fs::rename(path.string() + companion, aside.string() + companion, error);
  return aside;
}

int SettingsFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // Our own statements fail as such only when the file holds some other table.
  const bool is_damage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw Error(sqlite3_errmsg(_database.get()), is_damage);
}

void SettingsFile::Execute(const char* sql) { Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr)); }

SettingsFile::Statement SettingsFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

void SettingsFile::WriteKey(const std::string& key, const Settings::Value* value) {
  const Statement statement =
      Prepare(value ? "REPLACE INTO settings (key, value) VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
  Check(Bind(statement.get(), 1, key));
  if (value) std::visit([&](const auto& held) { Check(Bind(statement.get(), 2, held)); }, *value);
  Check(sqlite3_step(statement.get()));
}

void SettingsFile::OnLogGrown(int pages) {
  if (pages < kPagesBeforeCheckpoint) return;
  if (_checkpoint.valid() && _checkpoint.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  _checkpoint = std::async(std::launch::async, Checkpoint, _path);
}

}  // namespace engine
