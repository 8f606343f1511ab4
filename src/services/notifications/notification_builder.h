// Schedules a reminder for tomorrow, in the system's language. One that repeats is scheduled once per install.
#pragma once

#include "model/language.h"
#include "services/notifications/native_notifications.h"

namespace QEL {

class NotificationBuilder : public Component {
 public:
  struct LocalizedNotify {
    Language lang = Language::English;
    std::string title, message;
    RECORD(lang, title, message);
  };

  AUTHORED(NotificationBuilder, Component, awakeBuild, info, localizedText);
  BINDABLE(Build);

  void Build() { Schedule(info, localizedText); }

 private:
  void OnCreated() override;
  static void Schedule(NativeNotifications::Builder reminder, const std::vector<LocalizedNotify>& texts);

  bool awakeBuild = true;
  NativeNotifications::Builder info;  // here its target time counts minutes after tomorrow's midnight
  std::vector<LocalizedNotify> localizedText;
};

}  // namespace QEL
