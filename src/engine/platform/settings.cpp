#include "engine/platform/settings.h"

#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/settings_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Access = SettingsFile::Access;

constexpr std::string_view kFileName = "settings.db", kLockName = "settings.lock";

// Held for as long as the store is open, on a file of its own beside the store, which asks no more of the folder than
// the store does. The system lets go of it however the process ends.
class StoreLock {
 public:
  explicit StoreLock(const fs::path& folder)
      : _file(open((folder / kLockName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
    if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (_file >= 0) close(std::exchange(_file, -1));
    if (error == EWOULDBLOCK) {
      throw AlreadyRunningError(
          fmt::format("The game is already running with the data in {}. Close the other copy first.", folder.string()));
    }
    _trouble = std::strerror(error);
  }
  StoreLock(const StoreLock&) = delete;
  ~StoreLock() {
    if (_file >= 0) close(_file);
  }

  bool IsHeld() const { return _file >= 0; }
  const std::string& Trouble() const { return _trouble; }  // why it is not held

 private:
  int _file;
  std::string _trouble;
};

class Store {
 public:
  explicit Store(const fs::path& folder) : _lock(folder), _path(folder / kFileName) {}

  // Where the store cannot be locked, another copy of the game might be writing to it: it is only read, and the game
  // plays on with what it stores in memory.
  Settings::Values Read() {
    if (!_lock.IsHeld()) {
      Log::Error("The settings cannot be stored in {}: they cannot be locked against another copy of the game ({})",
                 _path.string(), _lock.Trouble());
      return ReadWithoutWriting();
    }
    try {
      return Recovering([this] { return File().ReadAll(); });
    } catch (const SettingsFile::Error& error) {
      Complain(error);
      return ReadWithoutWriting();
    }
  }

  bool Write(const SettingsFile::Keys& changed, const Settings::Values& values) {
    if (!_lock.IsHeld()) return false;
    try {
      Recovering([&] { File().Write(_is_new ? KeysOf(values) : changed, values); });
      _is_new = _has_complained = false;
      return true;
    } catch (const SettingsFile::Error& error) {
      Complain(error);
      return false;
    }
  }

 private:
  static SettingsFile::Keys KeysOf(const Settings::Values& values) {
    SettingsFile::Keys keys;
    for (const auto& [key, value] : values) keys.insert(key);
    return keys;
  }

  SettingsFile& File() {
    if (!_file) _file.emplace(_path, Access::ReadWrite);
    return *_file;
  }

  // When the work runs into damage, it is done again on a new file.
  template <class Work>
  std::invoke_result_t<Work> Recovering(Work work) {
    try {
      return work();
    } catch (const SettingsFile::Error& error) {
      if (!error.is_damage) throw;
      _file.reset();
      const fs::path aside = SettingsFile::KeepAside(_path);
      Log::Warning("The stored settings are damaged ({}); they are kept as {}", error.what(), aside.string());
      _is_new = true;
      return work();
    }
  }

  Settings::Values ReadWithoutWriting() {
    _file.reset();
    try {
      return SettingsFile::ReadWithoutWriting(_path);
    } catch (const SettingsFile::Error&) {
      return {};
    }
  }

  // Once for each spell of trouble, since the game flushes all the time.
  void Complain(const SettingsFile::Error& error) {
    if (std::exchange(_has_complained, true)) return;
    Log::Error("The settings cannot be stored in {}: {}", _path.string(), error.what());
  }

  StoreLock _lock;
  fs::path _path;
  std::optional<SettingsFile> _file;
  bool _is_new = false;  // the file replaced a damaged one, and lacks even what has not changed
  bool _has_complained = false;
};

struct State {
  Settings::Values values;
  SettingsFile::Keys changed;
  std::optional<Store> store;
};

State& Current() {
  static auto& state = *new State;
  return state;
}

template <class T>
const T* Find(std::string_view key) {
  const auto found = Current().values.find(key);
  return found == Current().values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void Settings::Open(const fs::path& folder) {
  Close();
  std::error_code shows_when_reading;
  fs::create_directories(folder, shows_when_reading);
  Current().values = Current().store.emplace(folder).Read();
}

void Settings::Close() {
  Flush();
  Current().store.reset();
  Current().values.clear();
  Current().changed.clear();
}

bool Settings::Has(std::string_view key) { return Current().values.contains(key); }

int Settings::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Settings::GetText(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

const std::string* Settings::FindText(std::string_view key) { return Find<std::string>(key); }

const Settings::Values& Settings::All() { return Current().values; }

void Settings::Set(std::string_view key, Value value) {
  const auto [entry, is_new] = Current().values.try_emplace(std::string(key));
  if (!is_new && entry->second == value) return;
  Current().changed.emplace(key);
  entry->second = std::move(value);
}

void Settings::Erase(std::string_view key) {
  const auto found = Current().values.find(key);
  if (found == Current().values.end()) return;
  Current().changed.emplace(key);
  Current().values.erase(found);
}

void Settings::Rename(std::string_view from, std::string_view to) {
  const auto found = Current().values.find(from);
  if (found == Current().values.end() || from == to) return;
  Value value = std::move(found->second);
  Current().values.erase(found);
  Current().changed.emplace(from);
  Set(to, std::move(value));
}

void Settings::EraseAll() {
  for (const auto& [key, value] : Current().values) Current().changed.insert(key);
  Current().values.clear();
}

void Settings::Flush() {
  State& state = Current();
  if (state.store && !state.changed.empty() && state.store->Write(state.changed, state.values)) state.changed.clear();
}

}  // namespace engine
