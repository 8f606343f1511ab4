// The SQLite database behind the stored settings. Private to the engine.
//
// It is in write-ahead mode, so a write only appends to the log and never waits for the disk. Moving the log into the
// database does wait, and is left to a thread.
#pragma once

#include <future>
#include <memory>
#include <set>

#include <sqlite3.h>

#include "engine/platform/settings.h"

namespace engine {

// Every member throws SettingsFile::Error.
class SettingsFile {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& message, bool is_damage) : runtime_error(message), is_damage(is_damage) {}
    bool is_damage;  // the file is at fault, not the disk
  };
  // Unchanging reads the database alone, without its log: the last resort where the log cannot be read.
  enum class Access { ReadWrite, ReadOnly, Unchanging };
  using Keys = std::set<std::string, std::less<>>;

  SettingsFile(std::filesystem::path path, Access access);

  Settings::Values ReadAll();
  // In one transaction, stores these keys as `values` has them and erases those that it lacks.
  void Write(const Keys& keys, const Settings::Values& values);

  // From a disk that may only be read, with all that the log still holds where that can be had.
  static Settings::Values ReadWithoutWriting(const std::filesystem::path& path);

  // Renames a closed database to a name that is still free, and gives that name.
  static std::filesystem::path KeepAside(const std::filesystem::path& path);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  int Check(int result) const;
  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  void WriteKey(const std::string& key, const Settings::Value* value);
  void OnLogGrown(int pages);

  std::filesystem::path _path;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _database{nullptr, sqlite3_close};
  std::future<void> _checkpoint;
};

}  // namespace engine
