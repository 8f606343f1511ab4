/*
 * Does calendar arithmetic on a single count of ticks. FromTicks clamps that count to the years 1
 * to 9999, and the other functions here that make a moment all end in it, so the sums can rely on
 * the range. Fields and text go by way of Unix seconds and the C library: Parse builds on From,
 * ToText on Fields.
 */
#include "engine/platform/date_time.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kTicksPerMillisecond = DateTime::kTicksPerSecond / 1000;
constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * static_cast<int64_t>(kSecondsPerDay);
constexpr int64_t kDaysBefore1970 = 719'162, kDaysBefore10000 = 3'652'059;
constexpr int64_t kUnixEpochTicks = kDaysBefore1970 * kTicksPerDay;
constexpr int64_t kLastTick = kDaysBefore10000 * kTicksPerDay - 1;
constexpr int kYearZeroOfTm = 1900;

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime moment;
  moment._ticks = Clamp(ticks, 0, kLastTick);
  return moment;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  constexpr int64_t kWholeRange = kLastTick / kTicksPerMillisecond;
  return FromTicks(kUnixEpochTicks + Clamp(milliseconds, -kWholeRange, kWholeRange) * kTicksPerMillisecond);
}

DateTime DateTime::From(const CalendarFields& fields) {
  // timegm carries a field that is out of range over into the next, so 30 February 2026 becomes 2
  // March; Parse notices such days by this.
  std::tm calendar{.tm_sec = fields.second,
                   .tm_min = fields.minute,
                   .tm_hour = fields.hour,
                   .tm_mday = fields.day,
                   .tm_mon = fields.month - 1,
                   .tm_year = fields.year - kYearZeroOfTm};
  return FromTicks(kUnixEpochTicks).After(static_cast<double>(timegm(&calendar)));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string full = std::string(text) + (text.find('T') == text.npos ? "T00:00:00" : "");
  CalendarFields f;
  // A field that is not read keeps its default: "2026-06" yields the first of June, whose text
  // then differs from what was given.
  std::sscanf(full.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second);
  // Only what reads back the same was well written and exists.
  const DateTime moment = From(f);
  return moment.ToText() == full ? std::optional(moment) : std::nullopt;
}

int64_t DateTime::UnixMilliseconds() const {
  // Dividing before subtracting rounds moments before 1970 down, not towards zero: one tick before
  // it gives -1, not 0. Fields does the same with seconds.
  return _ticks / kTicksPerMillisecond - kUnixEpochTicks / kTicksPerMillisecond;
}

CalendarFields DateTime::Fields() const {
  const std::time_t seconds = _ticks / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
  std::tm c{};
  gmtime_r(&seconds, &c);
  return {c.tm_year + kYearZeroOfTm, c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min, c.tm_sec};
}

std::string DateTime::ToText() const {
  const CalendarFields f = Fields();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

DateTime DateTime::StartOfDay() const { return FromTicks(_ticks - _ticks % kTicksPerDay); }

DateTime DateTime::After(double seconds) const {
  // The bound keeps the sum within 64 bits: up to about 3.2e18 ticks are held and as many added,
  // of 9.2e18 possible.
  constexpr double kWholeRange = kDaysBefore10000 * kSecondsPerDay;
  // Whole seconds go apart, since a double cannot hold the ticks of centuries exactly.
  double whole = 0;
  const double fraction = std::modf(Clamp(seconds, -kWholeRange, kWholeRange), &whole);
  return FromTicks(_ticks + std::llround(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(_ticks - earlier._ticks) / kTicksPerSecond;
}

}  // namespace engine
