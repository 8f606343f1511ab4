/*
 * Fills an authored reminder with a text and a time, then builds it, either a few seconds after
 * the component appears or when Build() is called. For repeating reminders a stored key prevents a
 * second scheduling.
 */
#include "services/notifications/notification_builder.h"

#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "framework/agents/delayed_call_handler.h"

namespace QEL {
namespace {

using LocalizedNotify = NotificationBuilder::LocalizedNotify;

constexpr float kBuildDelay = 3;

// Tries the system's language, then English, then the first text. The list must not be empty,
// which Schedule() checks beforehand.
const LocalizedNotify& InSystemLanguage(const std::vector<LocalizedNotify>& texts) {
  for (const Language lang :
       {ParseEnum<Language>(Platform::Language()).value_or(Language::English), Language::English}) {
    if (const auto found = std::ranges::find(texts, lang, &LocalizedNotify::lang); found != texts.end()) return *found;
  }
  return texts.front();
}

}  // namespace

REGISTER(NotificationBuilder);

void NotificationBuilder::OnCreated() {
  if (!awakeBuild || Platform::Kind() != PlatformKind::Android) return;
  // From copies: the scene may have gone by then.
  const auto schedule = [reminder = info, texts = localizedText] { Schedule(reminder, texts); };
  DelayedCallHandler::Invoke({Owner::RunLong(), schedule}, kBuildDelay, /*realtime=*/false, /*undestroyable=*/true);
}

void NotificationBuilder::Schedule(NativeNotifications::Builder reminder, const std::vector<LocalizedNotify>& texts) {
  // By the authored id: one that is drawn would be new each time.
  const std::string key = fmt::format("BuildNotify_{}", reminder.id);
  const bool repeats = reminder.repeatRate != 0;
  if (repeats && Settings::Has(key)) return;
  if (texts.empty()) return Log::Error("NotificationBuilder: localized text for not found.");
  reminder.title = InSystemLanguage(texts).title;
  reminder.message = InSystemLanguage(texts).message;
  // The authored 600 means ten hours: one day and 36,000 seconds after today's midnight is 10:00
  // tomorrow.
  reminder.TargetTime(
      Platform::Now().StartOfDay().After(kSecondsPerDay + double(reminder.targetTime) * kSecondsPerMinute));
  // The key is stored only after a success, so a refused reminder is tried again next time.
  if (reminder.Build() && repeats) Settings::SetText(key, "1");
}

}  // namespace QEL
