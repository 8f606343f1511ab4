/*
 * Turns the command line into Options: Parse declares each option with a place for its value or a
 * small reader, and the final call to line.Parse runs them. A reader returns false for text that
 * it cannot take. Most values wait in Options for the start of the run, but the date and the notch
 * act on Platform and Screen as soon as they are read.
 */
#include "drive/options.h"

#include <limits>

#include "engine/core/text.h"
#include "engine/formats/files.h"
#include "engine/platform/application.h"
#include "engine/platform/command_line.h"
#include "engine/platform/platform.h"
#include "engine/render/screen.h"

namespace drive {
namespace {

using namespace engine;

constexpr int kHighestFrameRate = 1000;

// The type follows from the text: 5 is stored as an integer, 0.5 and 1e3 as floats, and
// 20260601120000, too long for an integer and with no fraction, as text.
Settings::Value ValueOf(const std::string& text) {
  if (const auto integer = ParseInt(text)) return *integer;
  // Digits that are too many for an integer are a stored time stamp, which a float would ruin.
  const bool has_fraction = text.find_first_of(".eE") != text.npos;
  if (const auto number = ParseFloat(text); number && has_fraction) return *number;
  return text;
}

// The first equals sign splits, so a=b=c stores b=c under a. Text with no key or no equals sign is
// refused, and a key given again replaces the earlier value.
bool ReadSetting(const std::string& text, Settings::Values& settings) {
  const size_t equals = text.find('=');
  if (equals == 0 || equals == text.npos) return false;
  settings[text.substr(0, equals)] = ValueOf(text.substr(equals + 1));
  return true;
}

// KEY=FILE: the file's whole text, for a value longer than a command line may be.
bool ReadSettingFile(const std::string& text, Settings::Values& settings) {
  const size_t equals = text.find('=');
  if (equals == 0 || equals == text.npos) return false;
  std::optional<std::string> file = ReadFile(text.substr(equals + 1));
  if (!file) return false;
  // The text does not pass through ValueOf: a file that holds 42 gives text, not an integer.
  settings[text.substr(0, equals)] = std::move(*file);
  return true;
}

// The clock is set only if the text parses; otherwise it stays as it was.
bool ReadDate(const std::string& text) {
  const std::optional<DateTime> date = DateTime::Parse(text);
  if (date) Platform::SetNow(*date);
  return date.has_value();
}

}  // namespace

Options Options::Parse(int argc, char** argv) {
  Options options;
  CommandLine line(fmt::format("{} under remote control: a JSON command on each line of input (docs/driver.md)",
                               Application::Name()),
                   fmt::format("{} {}", Application::Name(), Application::Version()));
  options.launch.DeclareOn(line);
  line.Number("--seed", "The seed of all random numbers", options.seed, std::numeric_limits<int>::min(),
              std::numeric_limits<int>::max());
  // The lower bound matters, as playback divides by this rate to get the length of a frame.
  line.Number("--fps", "Frames in a second of play", options.frames_per_second, 1, kHighestFrameRate);
  line.Option("--date", "DATE", "When the run starts (default 2026-06-01T12:00:00)", ReadDate);
  line.Option("--scene", "NAME", "Open this after start-up, in place of the first scene", [&](const std::string& name) {
    options.launch.scene = name;
    return true;
  });
  line.Option("--set", "KEY=VALUE", "Store a setting before the start",
              [&](const std::string& text) { return ReadSetting(text, options.settings); });
  line.Option("--set-text", "KEY=FILE", "Store the text of a file as a setting before the start",
              [&](const std::string& text) { return ReadSettingFile(text, options.settings); });
  line.Option("--content", "DIR", "Mount more cooked content", [&](const std::string& folder) {
    // The folder is added before it is checked. A path that is no directory makes the option fail,
    // which ends the program, so the entry is never mounted.
    return std::filesystem::is_directory(options.more_content.emplace_back(folder));
  });
  line.Option("--notch", "PIXELS", "Hide this much of the screen's left edge, as a phone's notch does",
              [](const std::string& text) {
                const std::optional<float> pixels = ParseFloat(text);
                if (!pixels || *pixels < 0) return false;
                // Only the left margin is set; the other three become zero.
                Screen::SetUnsafeMargins({*pixels, 0}, {0, 0});
                return true;
              });
  line.Flag("--draw", "Draw every frame, not only for pictures", options.draw);
  line.Flag("--window", "Show the game in a window, to watch", options.window);
  line.Flag("--validate", "Only check all content", options.validate);
  // The readers above refer to the local options and run within this call, so it must come before
  // the return.
  line.Parse(argc, argv);
  return options;
}

}  // namespace drive
