/*
 * Checks date arithmetic, the clock that runs on with the game, and what the platform says of
 * language, local time and links.
 */
#include "engine/platform/platform.h"

#include "support/support.h"

namespace engine {
namespace {

DateTime At(std::string_view text) { return DateTime::Parse(text).value(); }

TEST(DateTime, CountsTicksFromYearOneAndStaysInRange) {
  EXPECT_EQ(At("0001-01-01").Ticks(), 0);
  EXPECT_EQ(At("2000-01-01").Ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(At("1970-01-01T00:00:01").UnixMilliseconds(), 1000);
  // An hour after 23:30 is 00:30 on the 29th, as 2028 is a leap year; that day starts at midnight.
  EXPECT_EQ(At("2028-02-28T23:30:00").After(kSecondsPerHour).StartOfDay().ToText(), "2028-02-29T00:00:00");
  EXPECT_EQ(DateTime::FromTicks(std::numeric_limits<int64_t>::max()).After(1e300).ToText(), "9999-12-31T23:59:59");
  for (const char* bad : {"", "soon", "2026-02-30", "2026-06-01T25:00:00", "2026-6-1", "2026-06-01T12:00:00Z"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(Platform, ASetDateRunsOnWithTheGame) {
  RunSeconds(1);
  Platform::SetNow(At("2026-12-31T23:59:59"));
  // One second reaches midnight and 1.5 are left, of which the text drops the half.
  RunSeconds(2.5);
  EXPECT_EQ(Platform::Now().ToText(), "2027-01-01T00:00:01");
}

TEST(Platform, TheRealDeviceKnowsLanguageAndSummerTime) {
  setenv("LANG", "ru_RU.UTF-8", 1);
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  Platform::UseDevice(Device::Real());
  EXPECT_EQ(Platform::Language(), "Russian");
  EXPECT_EQ(Platform::ToLocal(At("2026-07-01T10:00:00")), At("2026-07-01T12:00:00"));
  // The rule in TZ moves the clocks at 02:00 that night, so 01:30 is still one hour ahead of
  // universal time, not two.
  EXPECT_EQ(Platform::ToUniversal(At("2026-03-29T01:30:00")), At("2026-03-29T00:30:00"));
}

TEST(Platform, OpensOnlyWebMailAndStoreLinks) {
  EXPECT_TRUE(Platform::OpenLink("https://example.com/?a=1&b=2"));
  for (const char* url : {"", "/bin/sh", "file:///etc/passwd", "--help", "https://example.com/\nrm"}) {
    EXPECT_FALSE(Platform::OpenLink(url)) << url;
  }
}

}  // namespace
}  // namespace engine
