/*
 * Keeps named cooldowns as time stamps in the player progress and announces their end through
 * OnNotifyCooldownCompleted. StartCooldownIfExpired is the hub: it either raises the event or
 * starts a routine that waits out the rest and then comes back to it. Constructor has to supply
 * the runner first, because without one no wait is started.
 */
#include "events/winter/progress/date_check.h"

#include <limits>

#include "engine/platform/platform.h"

namespace Infrastructure::Services {

namespace {

int64_t NowTicks() { return Platform::Now().Ticks(); }

// The name is taken by value because the routine resumes after the caller's string may be gone.
Routine WaitAndCheck(std::string dateName, DateCheckService::Span cooldownTime, float seconds) {
  co_await Seconds(seconds);
  // Checks again rather than notifying outright: a stamp refreshed during the wait leads to a new
  // wait, and a removed one to nothing.
  DateCheckService::StartCooldownIfExpired(dateName, cooldownTime);
}

}  // namespace

void DateCheckService::Constructor(Ref<Component> runner) { _runner = runner; }

SerializableDictionary<std::string, int64_t>& DateCheckService::Dates() {
  PlayerProgress& progress = PersistentProgressService::Progress();
  progress.InitializeFields();
  return progress.DatesInfo->DateInfoDictionary;
}

bool DateCheckService::DateExists(const std::string& dateName) { return Dates().Contains(dateName); }

void DateCheckService::Add(const std::string& dateName, Span cooldownTime, bool initActivity) {
  if (DateExists(dateName)) {
    Log::Info("<b><color=red>ОШИБКА: </color> DateInfo с именем {} уже сушествует</b> ", dateName);
    return;
  }
  // With `initActivity` the time passed equals the cooldown exactly, which the >= in CheckCooldown
  // already accepts.
  Dates().Set(dateName, initActivity ? NowTicks() - cooldownTime : NowTicks());
  // A stamp held only in memory would be lost with the next club, and the cooldown with it.
  SaveLoadService::SaveProgress();
}

void DateCheckService::InitOrAddDate(const std::string& dateName, Span cooldownTime, bool initActivity) {
  if (!DateExists(dateName)) Add(dateName, cooldownTime, initActivity);
  StartCooldownIfExpired(dateName, cooldownTime);
}

bool DateCheckService::CheckCooldown(const std::string& dateName, Span cooldownTime) {
  const int64_t* stamp = Dates().Find(dateName);
  // An unknown name counts as not expired.
  return stamp && NowTicks() - *stamp >= cooldownTime;
}

void DateCheckService::StartCooldownIfExpired(const std::string& dateName, Span cooldownTime) {
  if (!DateExists(dateName)) return;
  if (CheckCooldown(dateName, cooldownTime)) {
    OnNotifyCooldownCompleted(dateName);
  } else {
    StartCooldownTimer(dateName, cooldownTime);
  }
}

void DateCheckService::RefreshTime(const std::string& dateName, Span cooldownTime) {
  if (!DateExists(dateName)) return;
  Dates().Set(dateName, NowTicks());
  SaveLoadService::SaveProgress();
  StartCooldownIfExpired(dateName, cooldownTime);
}

int64_t DateCheckService::GetData(const std::string& dateName) {
  if (const int64_t* stamp = Dates().Find(dateName)) return *stamp;
  Log::Info("<b><color=red>ОШИБКА: </color> DateInfo с именем {} нету</b> ", dateName);
  // A missing stamp reads as the far future, so the time passed since it comes out negative and
  // not as a finished cooldown.
  return std::numeric_limits<int64_t>::max();
}

void DateCheckService::Remove(const std::string& dateName) {
  if (!DateExists(dateName)) {
    Log::Info("<b><color=red>ОШИБКА: </color> DateInfo с именем {} уже не сушествует</b> ", dateName);
    return;
  }
  Dates().Erase(dateName);
  SaveLoadService::SaveProgress();
}

DateCheckService::Span DateCheckService::GetPassedTime(const std::string& dateName) {
  const Span passed = NowTicks() - GetData(dateName);
  // The integer division drops the fraction: 25'999'999 ticks become 20'000'000, two seconds.
  return passed / kTicksPerSecond * kTicksPerSecond;
}

void DateCheckService::StartCooldownTimer(const std::string& dateName, Span cooldownTime) {
  if (!_runner) return;
  // The time passed is rounded down, so the wait is rounded up and does not end early: 12.7
  // seconds into a cooldown of 60 it lasts 48, not 47.3.
  const Span remaining = cooldownTime - GetPassedTime(dateName);
  const float seconds = static_cast<float>(static_cast<double>(remaining) / kTicksPerSecond);
  _runner->StartRoutine(WaitAndCheck(dateName, cooldownTime, std::max(seconds, 0.0f)));
}

}  // namespace Infrastructure::Services
