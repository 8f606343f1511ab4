/*
 * Holds the longer bodies of the shared tools. The stored times work as a pair:
 * SetCurrentTimeToPref writes universal ticks with a flag bit, and HasTimePassed reads them back
 * through StoredUniversalTime, which also takes unflagged local times. FadeAction is a routine
 * that runs over several frames; the others finish at once.
 */
#include "framework/utilities/utils.h"

#include <charconv>

#include "engine/animation/clips/clip_player.h"
#include "engine/formats/digest.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/agents/next_frame_call.h"

namespace QEL {
namespace {

constexpr std::string_view kUidKey = "UID";
// A stored time with its top bit set was taken from the local clock, and holds the universal ticks.
constexpr int64_t kLocalTimeBit = std::numeric_limits<int64_t>::min();
// Keeps bits 0 to 61, so the flag in the top bit never reaches the tick count.
constexpr int64_t kTickBits = (int64_t{1} << 62) - 1;

std::optional<DateTime> StoredUniversalTime(std::string_view key) {
  const std::string text = Settings::GetText(key);
  int64_t stored = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
  // The whole text must be a number: an empty one fails to parse, and "12x" stops before its end.
  // Both count as no stored time.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const DateTime time = DateTime::FromTicks(stored & kTickBits);
  if (time.Ticks() != (stored & kTickBits)) return std::nullopt;
  return stored & kLocalTimeBit ? time : Platform::ToUniversal(time);
}

}  // namespace

std::string Utils::UnencodeHtml(std::string text) {
  // The search goes on from the same place, because erasing moves the rest of the text there:
  // "a&#39;b" becomes "ab". A reference with no semicolon after it ends the loop and stays.
  for (size_t start = text.find("&#"); start != text.npos; start = text.find("&#", start)) {
    const size_t end = text.find(';', start);
    if (end == text.npos) break;
    text.erase(start, end + 1 - start);
  }
  return text;
}

std::string Utils::Md5Sum(std::string_view strToEncrypt) { return Md5(strToEncrypt); }

std::string Utils::GetUID() {
  if (!Settings::Has(kUidKey)) {
    const uint64_t high = Random::Bits(), low = Random::Bits();
    std::string uid = fmt::format("{:016x}{:016x}", high, low);
    // Each place allows for the dashes already put in, so the 32 digits fall into groups of 8, 4,
    // 4, 4 and 12.
    for (const size_t place : {8, 13, 18, 23}) uid.insert(place, "-");
    Settings::SetText(kUidKey, uid);
    NextFrameCall::SavePrefs();
  }
  return Settings::GetText(kUidKey);
}

void Utils::SetCurrentTimeToPref(std::string_view prefKey) {
  // The flag is the sign bit, so the text is a negative number.
  Settings::SetText(prefKey, std::to_string(Platform::UniversalNow().Ticks() | kLocalTimeBit));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view prefKey, double delay_seconds, bool defVal) {
  const std::optional<DateTime> stored = StoredUniversalTime(prefKey);
  return stored ? Platform::UniversalNow() > stored->After(delay_seconds) : defVal;
}

float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
  const Ref<Camera> camera = Camera::Main();
  // The bounds may come in either order. With no main camera the answer is 0.
  return camera ? Unlerp(std::min(min_aspect, max_aspect), std::max(min_aspect, max_aspect), camera->Aspect()) : 0;
}

Routine Utils::FadeAction(Ref<AlphaGroup> group, float target, float duration, Callback<> callback,
                          bool toggle_object) {
  target = Saturate(target);
  if (toggle_object && target > 0.99f) group->GetNode()->Activate();
  const float speed = CalcMultiplier(group->alpha, target, duration);
  // The speed is 0 when the duration is 0 or the alpha is already there. The loop is then skipped,
  // the target is set at once and the callback still runs.
  while (speed > 0 && group->alpha != target) {
    group->alpha = Approach(group->alpha, target, Clock::RealDelta() * speed);
    co_await NextFrame();
  }
  group->alpha = target;
  if (toggle_object && target < 0.01f) group->GetNode()->Deactivate();
  callback();
}

float Utils::GetClipLength(Ref<ClipPlayer> animator, std::string_view clipName) {
  if (!animator->Has(clipName))
    Log::Error("Animator [{}] have no clip with name: {}", animator->GetNode()->Name(), clipName);
  return animator->LengthOf(clipName);
}

std::string Utils::GetApplicationBundle() { return Application::Identifier(); }

std::optional<int> Utils::EnumValue(const EnumNames& names, std::string_view text) {
  const std::string wanted = Lowered(Trimmed(text));
  for (const EnumNames::Entry& entry : names.Entries()) {
    if (Lowered(entry.name) == wanted) return entry.value;
  }
  // Names are tried first. Other text is read as a number, which need not belong to an entry of
  // the enum.
  return ParseInt(wanted);
}

}  // namespace QEL
