// The stored settings: all of the player's progress and options, as integers, floats and texts under keys.
//
// Reading and writing touch only memory. Flush stores what changed, all of it or none, and what it stored outlives a
// killed process; the engine also flushes on pause and quit. Trouble with the disk is logged, and the game goes on
// with the values in memory. Until Open is called nothing reaches the disk.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class AlreadyRunningError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Settings {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Reads the store in that folder, in place of whatever was in memory. A damaged one is kept aside under another name
  // and a new one begun. Throws AlreadyRunningError when another process has it open.
  static void Open(const std::filesystem::path& folder);
  // Flushes, lets go of the store and forgets the values.
  static void Close();

  static bool Has(std::string_view key);
  // A missing key, or one that holds another kind of value, gives the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetText(std::string_view key, std::string_view fallback = "");
  // The text under a key where it lies, for one that may hold megabytes; none for a missing key or another kind of
  // value. It holds until that key is next set or erased.
  static const std::string* FindText(std::string_view key);
  static const Values& All();

  static void SetInt(std::string_view key, int value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  static void Set(std::string_view key, Value value);
  static void Erase(std::string_view key);
  // Moves the value under `from`, in place of whatever `to` held, without copying it. Nothing changes where `from`
  // holds none.
  static void Rename(std::string_view from, std::string_view to);
  static void EraseAll();

  static void Flush();
};

}  // namespace engine
