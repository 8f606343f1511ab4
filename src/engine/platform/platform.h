// The game's view of the system around it: what kind it is, its language, network, date and folders.
// Whatever could differ between two runs passes through here, so that options and tests can decide it.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/device.h"

namespace engine {

enum class PlatformKind { Android, Ios, Desktop };
// Which advertisements there are to show.
enum class AdSupply { None, Rewarded, All };

class Platform {
 public:
  // An Android phone unless told otherwise, since the game turns services off elsewhere.
  static PlatformKind Kind();
  static bool IsMobile() { return Kind() != PlatformKind::Desktop; }
  static AdSupply Ads();
  // The system's, by its English name ("Russian"), or "Unknown".
  static std::string Language();
  static NetworkState Network();

  static DateTime Now() { return ToLocal(UniversalNow()); }
  static DateTime UniversalNow();
  static DateTime ToLocal(DateTime universal);
  static DateTime ToUniversal(DateTime local);

  // For what must last, and for what can be fetched again. They need not exist yet.
  static const std::filesystem::path& DataFolder();
  static const std::filesystem::path& CacheFolder();

  static void Vibrate(int milliseconds);
  // Rests and pulses in turn, starting with a rest. An empty pattern stops the one that is running.
  static void VibratePattern(std::span<const int> milliseconds);
  // Hands a web, mail or store address to the system. Any other kind is refused with a warning.
  static bool OpenLink(std::string_view url);

  // Asks the system for a right, by its name there, without waiting. A desktop has none to grant: it is only logged.
  static void AskPermission(std::string_view permission);

  static constexpr int kNeverSleep = -1, kSystemSleep = -2;
  // The seconds without a touch after which the screen may go dark, or one of the two above.
  static int SleepTimeout();
  static void SetSleepTimeout(int seconds);

  // For options and tests. The device is a simulated one until another is given.
  static void UseDevice(std::unique_ptr<Device> device);
  static void SetKind(PlatformKind kind);
  static void SetAds(AdSupply ads);
  static void SetLanguage(std::string language);
  static void SetNetwork(NetworkState network);
  static void SetNow(DateTime local);  // it runs on from there
  static void SetFolders(std::filesystem::path data, std::filesystem::path cache);
};

}  // namespace engine
