// All that the game's flow asks of the platform's services.
#pragma once

#include <string_view>

namespace ServiceCalls {

// The small banner. Showing and hiding hold until the scene ends, or until its own rules are restored.
void ShowBannerBottomLeft();
void ShowBannerBottomCenter();
void HideBanner();
void RestoreBanner();
bool IsBannerVisible();

void LogEvent(std::string_view name, std::string_view message);

}  // namespace ServiceCalls
