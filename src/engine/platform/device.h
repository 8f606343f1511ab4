// What the game needs of the machine that it runs on. A port to another system is a new Device; game code asks
// Platform.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/platform/date_time.h"

namespace engine {

enum class NetworkState { None, Mobile, Wifi };

class Device {
 public:
  // The machine itself.
  static std::unique_ptr<Device> Real();
  // The same on every machine: English, on WiFi, in universal time, with a calendar that starts at noon on
  // 1 June 2026 and follows the game's real-time clock. It acts on nothing.
  static std::unique_ptr<Device> Simulated();

  virtual ~Device() = default;

  virtual std::string Language() = 0;
  virtual NetworkState Network() = 0;
  virtual DateTime UniversalNow() = 0;
  virtual int SecondsAheadOfUniversal(DateTime /*universal*/) { return 0; }
  virtual void Vibrate(std::span<const int> /*milliseconds_off_and_on*/) {}
  virtual void OpenLink(const std::string& /*url*/) {}
  virtual void KeepAwake(bool /*awake*/) {}
};

}  // namespace engine
