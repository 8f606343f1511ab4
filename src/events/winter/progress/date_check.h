// Cooldowns that last across runs: a name, such as the calendar's, and the local moment of its last use. The stamps
// live in the winter progress, which is saved whenever one changes.
#pragma once

#include "events/winter/progress/player_progress.h"

namespace Infrastructure::Services {

class DateCheckService {
 public:
  // Spans of time are ticks, as the stamps are.
  using Span = int64_t;
  static constexpr Span kTicksPerSecond = 10'000'000;

  // The component whose routines wait for cooldowns to pass.
  static void Constructor(Ref<Component> runner);

  static bool DateExists(const std::string& dateName);
  // As if it was used just now, or, with `initActivity`, a whole cooldown ago.
  static void Add(const std::string& dateName, Span cooldownTime, bool initActivity);
  static void InitOrAddDate(const std::string& dateName, Span cooldownTime, bool initActivity);
  static bool CheckCooldown(const std::string& dateName, Span cooldownTime);
  static void StartCooldownIfExpired(const std::string& dateName, Span cooldownTime);
  static void RefreshTime(const std::string& dateName, Span cooldownTime);
  static int64_t GetData(const std::string& dateName);
  static void Remove(const std::string& dateName);
  // In whole seconds.
  static Span GetPassedTime(const std::string& dateName);
  static void StartCooldownTimer(const std::string& dateName, Span cooldownTime);

  static inline Event<const std::string&> OnNotifyCooldownCompleted;

 private:
  static SerializableDictionary<std::string, int64_t>& Dates();

  static inline Ref<Component> _runner;
};

}  // namespace Infrastructure::Services
