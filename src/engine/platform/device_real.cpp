/*
 * Answers for the machine by asking SDL, the C library and the list of network interfaces.
 * Language, time and time zone are looked up on every call, while the network state is kept
 * between checks because listing the interfaces is slow. Device::Real hands the class out behind
 * the Device interface, whose empty Vibrate it keeps.
 */
#include <chrono>
#include <ctime>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// The game may ask on every frame, and asking the system is slow.
constexpr auto kNetworkCheckInterval = 1s;

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},        {"de", "German"},     {"el", "Greek"},         {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},      {"eu", "Basque"},     {"fi", "Finnish"},       {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},        {"hi", "Hindi"},      {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},     {"it", "Italian"},    {"ja", "Japanese"},      {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},       {"nb", "Norwegian"},  {"nl", "Dutch"},         {"nn", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"},    {"ro", "Romanian"},   {"ru", "Russian"},       {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"sv", "Swedish"},    {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},    {"zh", "Chinese"},
};

// The system lists an entry for each address of a link, and some entries have none or one that is
// not IP; those count as no network. Mobile links are told by name alone, so "wwan0" is Mobile,
// while "eth0", a cable, counts as Wifi.
NetworkState StateOf(const ifaddrs& link) {
  const bool has_address =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  if (!has_address || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) return NetworkState::None;
  const std::string_view name = link.ifa_name;
  return name.starts_with("ww") || name.starts_with("rmnet") ? NetworkState::Mobile : NetworkState::Wifi;
}

// Taking the largest relies on NetworkState being declared from worst to best: with "rmnet0" and
// "wlan0" both running the answer is Wifi. If the list cannot be had, the answer is None.
NetworkState BestNetwork() {
  NetworkState best = NetworkState::None;
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return best;
  for (const ifaddrs* link = links; link; link = link->ifa_next) best = std::max(best, StateOf(*link));
  freeifaddrs(links);
  return best;
}

// A desktop has nothing to vibrate.
class RealDevice : public Device {
 public:
  std::string Language() override {
    // SDL returns the whole list as one block, to be freed once, and ends it with an entry whose
    // language is null. Only the first, the most preferred, is looked up.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return "English";
    for (const auto& [code, name] : kLanguages) {
      if (code == preferred->language) return std::string(name);
    }
    return "Unknown";
  }

  NetworkState Network() override {
    // The steady clock does not jump when the system's time is set. The first call always checks,
    // since the next check starts out at the clock's zero.
    if (const auto now = std::chrono::steady_clock::now(); now >= _next_network_check) {
      _next_network_check = now + kNetworkCheckInterval;
      _network = BestNetwork();
    }
    return _network;
  }

  DateTime UniversalNow() override {
    return DateTime::FromUnixMilliseconds(std::chrono::system_clock::now().time_since_epoch() / 1ms);
  }

  int SecondsAheadOfUniversal(DateTime universal) override {
    // The offset is the one in force at the given moment, not now, so summer time is respected: in
    // Berlin 7200 for a day in June, 3600 for one in December.
    const std::time_t seconds = universal.UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff);
  }

  void OpenLink(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
  }

  void KeepAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

 private:
  NetworkState _network = NetworkState::None;
  std::chrono::steady_clock::time_point _next_network_check;
};

}  // namespace

std::unique_ptr<Device> Device::Real() { return std::make_unique<RealDevice>(); }

}  // namespace engine
