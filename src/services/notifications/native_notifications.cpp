/*
 * Turns a filled-in Builder into an entry of a JSON list in the data folder. The Builder's setters
 * reduce delays and local times to universal milliseconds, and Build() hands the record to the
 * backend that instance() chose by platform. On Android each backend method goes through
 * CallNative, which reads the list, lets the method change it and writes it back, so the file and
 * not memory holds the state. On other platforms the backend refuses each notification, and
 * Build() returns false.
 */
#include "services/notifications/native_notifications.h"

#include "engine/formats/files.h"
#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "framework/core/catched_exception.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/ui/canvas_constructor.h"

namespace QEL {
namespace {

using Builder = NativeNotifications::Builder;

// Answers for platforms without notifications: false tells Build() that nothing was scheduled, and
// nullopt that there is nothing to report. Callers therefore need no platform check of their own.
class NotSupportedNotification : public INativeNotification {
 public:
  bool InitNotification(const Builder&) override { return false; }
  void CancelById(int) override {}
  void CancelAllNotifications() override {}
  void CancelObsoleteNotifications() override {}
  void RestorePausedNotifications() override {}
  std::optional<std::string> GetAllNotifications() override { return std::nullopt; }
  std::optional<std::string> GetLaunchIntent() override { return std::nullopt; }
};

// Keeps them in the data folder. As none is ever shown, none is paused, and none starts the game.
class AndroidNotification : public NotSupportedNotification {
 public:
  bool InitNotification(const Builder& builder) override {
    // The clean-up runs once per install, before the first notification is added. The flag is
    // stored first, so later runs don't repeat it. If the clean-up fails, valid_class is already
    // false and the call below returns false too.
    if (Settings::GetInt(kObsoleteKey) != 1) {
      Settings::SetInt(kObsoleteKey, 1);
      CancelObsoleteNotifications();
    }
    // An entry with the same id is dropped before the new one is added, so an id occurs once in
    // the list and scheduling it again replaces the older one.
    return CallNative("initNotification", 2, [&](Kept& kept) {
      std::erase_if(kept, [&](const Builder& old) { return old.id == builder.id; });
      kept.push_back(builder);
    });
  }

  void CancelById(int id) override {
    CallNative("cancelNotificationById", 2,
               [id](Kept& kept) { std::erase_if(kept, [id](const Builder& old) { return old.id == id; }); });
  }

  void CancelAllNotifications() override {
    CallNative("cancelAllNotification", 1, [](Kept& kept) { kept.clear(); });
  }

  void CancelObsoleteNotifications() override {
    // A repeating notification is never over, however old its first time is. One that fires once
    // is over as soon as its time has passed.
    const auto is_over = [](const Builder& old) {
      return old.repeatRate == 0 && old.targetTime < Platform::UniversalNow().UnixMilliseconds();
    };
    CallNative("cancelObsoleteNotifications", 1, [&](Kept& kept) { std::erase_if(kept, is_over); });
  }

  void RestorePausedNotifications() override {
    CallNative("restoreNotifications", 1, [](Kept&) {});
  }

  std::optional<std::string> GetLaunchIntent() override {
    CallNative("getLastIntentContent", 1, [](Kept&) {});
    return std::nullopt;
  }

  // An empty list still gives "Notifications: 0"; nullopt means that the list could not be read,
  // or that an earlier failure has silenced the backend.
  std::optional<std::string> GetAllNotifications() override {
    std::optional<std::string> list;
    CallNative("getAllSavedNotificationsString", 1, [&](Kept& kept) {
      list = fmt::format("Notifications: {}", kept.size());
      for (const Builder& one : kept)
        *list += fmt::format(" | {} {} {}", one.id, one.title, DateTime::FromUnixMilliseconds(one.targetTime).ToText());
    });
    return list;
  }

 private:
  using Kept = std::vector<Builder>;
  static constexpr std::string_view kObsoleteKey = "ObsoleteNotifications";
  static constexpr std::string_view kKeptFile = "notifications.json";  // what the phone's own class would keep

  // The first failure silences it for the rest of the run.
  bool CallNative(std::string_view method, int arguments, const std::function<void(Kept&)>& change) {
    // The whole list is read afresh for each call, and a missing file counts as an empty one.
    // Methods that change nothing leave the text equal and so cause no write.
    const auto call = [&] {
      const std::filesystem::path file = Platform::DataFolder() / kKeptFile;
      const std::string before = ReadFile(file).value_or("[]");
      Kept kept = FromJson<Kept>(before);
      change(kept);
      if (ToJson(kept) != before) WriteFile(file, ToJson(kept));
    };
    // The && skips the call once valid_class is false, so after one failure the file is no longer
    // touched and InitNotification keeps returning false.
    valid_class =
        valid_class &&
        Attempt(fmt::format("NativeNotifications: Exeption in method {} with {} args\n", method, arguments), call);
    return valid_class;
  }

  bool valid_class = true;
};

}  // namespace

HIDDEN_MENU_EXTENSION(Utility, 0, NativeNotifications::AddTestButtonToHiddenMenu);
HIDDEN_MENU_EXTENSION(BuildInfo, 0, NativeNotifications::AddActiveNotificationInfoToHiddenMenu);

int Builder::RandomId() {
  constexpr int kFirstId = 50, kEndOfIds = 1500;
  return Random::Int(kFirstId, kEndOfIds);
}

// The moment is fixed here and not in Build(): a builder that is kept for a while before it is
// built loses that much of its delay.
Builder& Builder::DelayMillis(int64_t delay) {
  return With(targetTime, Platform::UniversalNow().UnixMilliseconds() + delay);
}

Builder& Builder::TargetTime(DateTime local) {
  return With(targetTime, Platform::ToUniversal(local).UnixMilliseconds());
}

Builder& Builder::TargetTime(int day, int hours, int minutes) {
  constexpr int kDaysPerWeek = 7;
  const DateTime midnight = Platform::Now().StartOfDay();
  // Counts the weekdays from Sunday as 0. On a Wednesday today is 3; asking for Monday (1) gives
  // (1 - 3 + 7) % 7 = 5 days ahead. Adding 7 keeps the remainder from going negative for days 0 to
  // 6.
  const int today = (int(midnight.SecondsSince(DateTime()) / kSecondsPerDay) + 1) % kDaysPerWeek;  // day 1 was a Monday
  const int days_ahead = (day - today + kDaysPerWeek) % kDaysPerWeek;
  return TargetTime(
      midnight.After(days_ahead * kSecondsPerDay + hours * kSecondsPerHour + (minutes + 1) * kSecondsPerMinute));
}

// A target time of 0 stands for "not set" and is refused. A drawn id is written into the builder
// itself, so building the same object twice replaces its entry instead of adding a second.
bool Builder::Build() {
  if (targetTime == 0) {
    Log::Error("NativeNotifications: Unable to build a notification without target time.");
    return false;
  }
  if (id == kNoId) id = RandomId();
  if (!instance().InitNotification(*this)) return false;
  Log::Info(
      "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\nSmall Icon: "
      "{}\nIcon: {}\nTarget URL: {}",
      id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url);
  return true;
}

// Made on the first call and kept until the program ends, so the platform is looked at once and
// valid_class lasts for the whole run.
INativeNotification& NativeNotifications::instance() {
  static const std::unique_ptr<INativeNotification> _instance = Platform::Kind() == PlatformKind::Android
                                                                    ? std::make_unique<AndroidNotification>()
                                                                    : std::make_unique<NotSupportedNotification>();
  return *_instance;
}

void NativeNotifications::Notify(std::string title, std::string message, int64_t delay, int64_t repeatRate,
                                 std::string intentInfo, bool sound, std::string url, std::string backgroundName) {
  Builder(std::move(title), std::move(message))
      .DelayMillis(delay)
      .RepeatMillis(repeatRate)
      .OpenIntent(std::move(intentInfo))
      .Sound(sound)
      .OpenUrl(std::move(url))
      .Background(std::move(backgroundName))
      .Build();
}

void NativeNotifications::CancelById(int id) { instance().CancelById(id); }
void NativeNotifications::CancelAllNotifications() { instance().CancelAllNotifications(); }
void NativeNotifications::CancelObsoleteNotifications() { instance().CancelObsoleteNotifications(); }
void NativeNotifications::RestorePausedNotifications() { instance().RestorePausedNotifications(); }
std::optional<std::string> NativeNotifications::GetLaunchIntent() { return instance().GetLaunchIntent(); }
std::optional<std::string> NativeNotifications::GetAllNotifications() { return instance().GetAllNotifications(); }

void NativeNotifications::AddTestButtonToHiddenMenu(Ref<Node> parent) {
  CanvasConstructor::AddButton(parent, "Test Push", {parent, CreateTestNotificationAndQuit});
}

void NativeNotifications::AddActiveNotificationInfoToHiddenMenu(std::string& info) {
  info += GetAllNotifications().value_or("") + '\n';
}

// The fixed id lies beyond those that RandomId() draws, so a repeated test replaces only the
// earlier test. The game quits whether or not the notification was scheduled.
void NativeNotifications::CreateTestNotificationAndQuit() {
  constexpr int kTestId = 10020, kDelaySeconds = 10;
  Builder(kTestId, "Test Title", "Test message", /*custom=*/true).DelaySeconds(kDelaySeconds).Build();
  Application::Quit();
}

}  // namespace QEL
