// A moment on the calendar, without a time zone: whoever holds one knows whether it is local or universal.
// Platform gives the present one. Spans of time are seconds.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr double kSecondsPerMinute = 60;
inline constexpr double kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr double kSecondsPerDay = 24 * kSecondsPerHour;

struct CalendarFields {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  bool operator==(const CalendarFields&) const = default;
};

class DateTime {
 public:
  // A tick is 100 ns; they count from the start of year 1. It is the form in which the game stores dates.
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  DateTime() = default;
  // Whatever would lie outside the years 1 to 9999 stops at their edge, so stored garbage cannot overflow.
  static DateTime FromTicks(int64_t ticks);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime From(const CalendarFields& fields);
  // Reads "2026-06-01T12:00:00" or "2026-06-01"; none for anything else, or a day that does not exist.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t Ticks() const { return _ticks; }
  int64_t UnixMilliseconds() const;
  CalendarFields Fields() const;
  std::string ToText() const;  // "2026-06-01T12:00:00"

  DateTime StartOfDay() const;
  DateTime After(double seconds) const;
  double SecondsSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t _ticks = 0;
};

}  // namespace engine
