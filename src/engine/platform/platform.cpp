/*
 * Answers questions about the surrounding system from one process-wide state, which pairs a
 * replaceable device with values that options and tests can set. Language and network come from
 * the set value if there is one and otherwise from the device. The date is the device's clock plus
 * a stored shift. Vibrations and links are written to the journal before they go to the device.
 */
#include "engine/platform/platform.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// Anything else could make the system open a local file or start a program.
constexpr std::string_view kLinkSchemes[] = {"https://", "http://", "mailto:", "market://", "itms-apps://"};

struct State {
  std::unique_ptr<Device> device = Device::Simulated();
  PlatformKind kind = PlatformKind::Android;
  AdSupply ads = AdSupply::Rewarded;
  std::optional<std::string> language;
  std::optional<NetworkState> network;
  int64_t ticks_ahead_of_device = 0;
  std::filesystem::path data_folder, cache_folder;
  int sleep_timeout = Platform::kSystemSleep;
};

State& Current() {
  // Never freed, so that code which runs while the process is ending can still use it.
  static auto& state = *new State;
  return state;
}

bool IsSafeLink(std::string_view url) {
  return std::ranges::any_of(kLinkSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

PlatformKind Platform::Kind() { return Current().kind; }
AdSupply Platform::Ads() { return Current().ads; }
std::string Platform::Language() { return Current().language ? *Current().language : Current().device->Language(); }
NetworkState Platform::Network() { return Current().network ? *Current().network : Current().device->Network(); }

DateTime Platform::UniversalNow() {
  return DateTime::FromTicks(Current().device->UniversalNow().Ticks() + Current().ticks_ahead_of_device);
}

DateTime Platform::ToLocal(DateTime universal) {
  return universal.After(Current().device->SecondsAheadOfUniversal(universal));
}

DateTime Platform::ToUniversal(DateTime local) {
  // The first guess can lie on the wrong side of a change to summer time.
  const DateTime guess = local.After(-Current().device->SecondsAheadOfUniversal(local));
  // Say the lead grows from one hour to two at 01:00 universal. Local 01:30, read as universal,
  // gives two hours and the guess 23:30; there the lead is one hour, so the answer is 00:30.
  return local.After(-Current().device->SecondsAheadOfUniversal(guess));
}

const std::filesystem::path& Platform::DataFolder() { return Current().data_folder; }
const std::filesystem::path& Platform::CacheFolder() { return Current().cache_folder; }

void Platform::Vibrate(int milliseconds) {
  Journal::Record("vibration", std::to_string(milliseconds));
  // The leading rest of 0 makes the pulse start at once.
  Current().device->Vibrate(std::array{0, milliseconds});
}

void Platform::VibratePattern(std::span<const int> milliseconds) {
  if (!milliseconds.empty()) Journal::Record("vibration", fmt::to_string(fmt::join(milliseconds, " ")));
  Current().device->Vibrate(milliseconds);
}

bool Platform::OpenLink(std::string_view url) {
  if (!IsSafeLink(url)) {
    Log::Warning("'{}' is not a web, mail or store address, and is not opened", url);
    return false;
  }
  Journal::Record("link", url);
  Current().device->OpenLink(std::string(url));
  return true;
}

void Platform::AskPermission(std::string_view permission) { Log::Info("asked for the permission {}", permission); }

int Platform::SleepTimeout() { return Current().sleep_timeout; }

void Platform::SetSleepTimeout(int seconds) {
  Current().sleep_timeout = seconds;
  // Any other timeout, such as 30, is only remembered for SleepTimeout and lets the screen go dark
  // again.
  Current().device->KeepAwake(seconds == kNeverSleep);
}

void Platform::UseDevice(std::unique_ptr<Device> device) { Current().device = std::move(device); }
void Platform::SetKind(PlatformKind kind) { Current().kind = kind; }
void Platform::SetAds(AdSupply ads) { Current().ads = ads; }
void Platform::SetLanguage(std::string language) { Current().language = std::move(language); }
void Platform::SetNetwork(NetworkState network) { Current().network = network; }

void Platform::SetNow(DateTime local) {
  // Measured from the device's own clock and not from UniversalNow, so a second call replaces the
  // earlier shift instead of adding to it.
  Current().ticks_ahead_of_device = ToUniversal(local).Ticks() - Current().device->UniversalNow().Ticks();
}

void Platform::SetFolders(std::filesystem::path data, std::filesystem::path cache) {
  Current().data_folder = std::move(data);
  Current().cache_folder = std::move(cache);
}

}  // namespace engine
