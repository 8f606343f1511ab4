/*
 * Turns every banner request and analytics event into a Journal record; IsBannerVisible answers
 * false whatever was shown before, and an event's message is dropped.
 */
#include "gameflow/service_calls.h"

#include "engine/prelude.h"

namespace ServiceCalls {

void ShowBannerBottomLeft() { Journal::Record("banner", "BottomLeft"); }
void ShowBannerBottomCenter() { Journal::Record("banner", "BottomCenter"); }
void HideBanner() { Journal::Record("banner", "hidden"); }
void RestoreBanner() { Journal::Record("banner", "restored"); }
bool IsBannerVisible() { return false; }

void LogEvent(std::string_view name, std::string_view) { Journal::Record("analytics", name); }

}  // namespace ServiceCalls
