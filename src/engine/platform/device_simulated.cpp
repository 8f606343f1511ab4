/*
 * Gives fixed answers, and a time that moves only with the game's own clock.
 */
#include "engine/core/clock.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

class SimulatedDevice : public Device {
 public:
  std::string Language() override { return "English"; }
  NetworkState Network() override { return NetworkState::Wifi; }
  // Minutes and seconds left out are 0, so a RealNow of 90 gives 12:01:30.
  DateTime UniversalNow() override { return DateTime::From({2026, 6, 1, 12}).After(Clock::RealNow()); }
};

}  // namespace

std::unique_ptr<Device> Device::Simulated() { return std::make_unique<SimulatedDevice>(); }

}  // namespace engine
