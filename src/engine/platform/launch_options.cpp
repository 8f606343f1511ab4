/*
 * Declares the shared options on a command line, each with a reader that checks its value and
 * stores it here or in Platform. The folder and size readers hold a pointer to this struct, so it
 * must stay in place until Parse is done.
 */
#include "engine/platform/launch_options.h"

#include "engine/core/text.h"
#include "engine/platform/command_line.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

constexpr int kLongestSide = 8192;

bool ReadSide(std::string_view text, int& side) {
  // Text that is no number becomes 0, which the range then refuses. The side is written even when
  // refused.
  side = ParseInt(text).value_or(0);
  return side > 0 && side <= kLongestSide;
}

bool ReadSize(std::string_view text, IVec2& size) {
  const size_t cross = text.find('x');
  return cross != text.npos && ReadSide(text.substr(0, cross), size.x) && ReadSide(text.substr(cross + 1), size.y);
}

}  // namespace

void LaunchOptions::DeclareOn(CommandLine& line) {
  line.Option("--data-dir", "DIR", "The folder for all that is stored", [this](const std::string& folder) {
    if (!folder.empty()) data_folder = std::filesystem::absolute(folder);
    return !folder.empty();
  });
  // The help text takes the default from the size as it is now, so a program with another default
  // must set it before declaring.
  line.Option("--size", "WIDTHxHEIGHT", fmt::format("The size of the screen (default {}x{})", size.x, size.y),
              [this](const std::string& text) { return ReadSize(text, size); });
  line.Choice<std::string>("--language", "The system's language", {{"English", "English"}, {"Russian", "Russian"}},
                           Platform::SetLanguage);
  line.Choice<PlatformKind>(
      "--platform", "What the game believes it runs on (default android)",
      {{"android", PlatformKind::Android}, {"ios", PlatformKind::Ios}, {"desktop", PlatformKind::Desktop}},
      Platform::SetKind);
  // Built from two iterators, the list copies the shared names and turns each into a std::string.
  line.Choice<NetworkState>("--network", "The state of the network", {kNetworkNames.begin(), kNetworkNames.end()},
                            Platform::SetNetwork);
  line.Choice<AdSupply>("--ads", "Which advertisements there are (default rewarded)",
                        {{"none", AdSupply::None}, {"rewarded", AdSupply::Rewarded}, {"all", AdSupply::All}},
                        Platform::SetAds);
}

}  // namespace engine
