// Local notifications, on Android only. Here they are kept by id in the data folder and logged; nothing is shown.
//
//   NativeNotifications::Builder("Clubtown", "Come and play!").DelaySeconds(3600).Build();
#pragma once

#include "engine/platform/date_time.h"
#include "framework/framework.h"

namespace QEL {

// Describes a local notification through chained setters and passes it to a platform backend
// behind an interface. Each setter returns the builder itself, and nothing is scheduled before
// Build() hands over the finished record. The static cancel and query functions go to that same
// backend through instance(). The interface is only named at first, because its definition takes a
// Builder, which must be declared inside its outer class before.
class INativeNotification;

class NativeNotifications {
 public:
  static constexpr std::string_view defaultBackgroundName = "qel_style_1",
                                    defaultSmallIconName = "ic_notify_small_gamepad",
                                    defaultStyleName = "qel_notification_default";

  struct Builder {
    static constexpr int kNoId = -1;
    static int RandomId();

    Builder() = default;
    // Draws the id at once, while the default constructor leaves kNoId for Build() to replace.
    // Pass an id of your own to be able to cancel or replace the notification later.
    Builder(std::string title, std::string message)
        : Builder(RandomId(), std::move(title), std::move(message), false) {}
    Builder(int id, std::string title, std::string message, bool custom)
        : id(id), title(std::move(title)), message(std::move(message)), isCustomNotification(custom) {}

    Builder& DelayMillis(int64_t delay);
    Builder& DelaySeconds(int64_t delay) { return DelayMillis(delay * 1000); }
    Builder& TargetTime(DateTime local);
    // On the next such day (0 is Sunday), today included, a minute after that time. It may lie in the past.
    Builder& TargetTime(int day, int hours, int minutes);
    Builder& RepeatMillis(int64_t ms) { return With(repeatRate, ms); }
    Builder& RepeatSeconds(int64_t seconds) { return RepeatMillis(seconds * 1000); }
    // Works in 64 bits, as 30 days are already 2,592,000,000 milliseconds, more than a 32-bit int
    // holds.
    Builder& RepeatDays(int days) { return RepeatSeconds(days * int64_t(kSecondsPerDay)); }
    Builder& OpenIntent(std::string text) { return With(intentInfo, std::move(text)); }
    // The cast is needed: With() deduces one type from both the field and the value, and a bool
    // would not match the int field.
    Builder& Sound(bool enabled) { return With(sound, int(enabled)); }
    Builder& OpenUrl(std::string address) { return With(url, std::move(address)); }
    Builder& Background(std::string name) { return With(backgroundName, std::move(name)); }
    Builder& VisibleIcon(bool visible) { return With(visibleIcon, int(visible)); }
    Builder& StyleType(std::string name) { return With(styleName, std::move(name)); }
    Builder& SmallIcon(std::string name) { return With(smallIconName, std::move(name)); }
    // False when it was not scheduled.
    bool Build();

    int id = kNoId;
    std::string title, message;
    // Build() refuses a builder whose time is still 0.
    int64_t targetTime = 0;  // milliseconds since 1970, universal time
    int64_t repeatRate = 0;  // milliseconds; 0 for once
    std::string intentInfo;
    int sound = 1, visibleIcon = 1;
    std::string url;
    std::string backgroundName{defaultBackgroundName}, smallIconName{defaultSmallIconName}, styleName{defaultStyleName};
    bool isCustomNotification = false;
    RECORD(id, title, message, targetTime, repeatRate, intentInfo, sound, visibleIcon, url, backgroundName,
           smallIconName, styleName, isCustomNotification);

   private:
    // Both arguments must have exactly the same type, or T can't be deduced. Returning the builder
    // is what lets the setters be chained.
    template <class T>
    Builder& With(T& field, T value) {
      field = std::move(value);
      return *this;
    }
  };

  static INativeNotification& instance();

  // Both delay and repeatRate are in milliseconds. It draws its own id and does not tell whether
  // the notification was scheduled.
  [[deprecated("Better use NativeNotifications.Builder() instead")]] static void Notify(
      std::string title, std::string message, int64_t delay, int64_t repeatRate, std::string intentInfo, bool sound,
      std::string url, std::string backgroundName);
  static void CancelById(int id);
  static void CancelAllNotifications();
  static void CancelObsoleteNotifications();
  static void RestorePausedNotifications();
  static std::optional<std::string> GetLaunchIntent();
  static std::optional<std::string> GetAllNotifications();

  static void AddTestButtonToHiddenMenu(Ref<Node> parent);
  static void AddActiveNotificationInfoToHiddenMenu(std::string& info);

 private:
  static void CreateTestNotificationAndQuit();
};

// What a platform has to provide. InitNotification returns false when nothing was scheduled, and
// the two queries return nullopt when there is nothing to tell.
class INativeNotification {
 public:
  // Virtual because instance() owns the backend through a pointer to this base.
  virtual ~INativeNotification() = default;
  virtual bool InitNotification(const NativeNotifications::Builder& builder) = 0;
  virtual void CancelById(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void CancelObsoleteNotifications() = 0;
  virtual void RestorePausedNotifications() = 0;
  virtual std::optional<std::string> GetAllNotifications() = 0;
  virtual std::optional<std::string> GetLaunchIntent() = 0;
};

}  // namespace QEL
