/*
 * Opens links on a click, with the address chosen by platform: policy links come from the project
 * settings, other links from the component's own fields.
 */
#include "services/store/links.h"

#include "engine/platform/platform.h"
#include "framework/settings/qel_settings.h"

namespace QEL {

REGISTER(OpenPolicyURL);
REGISTER(OpenURL);
REGISTER(ExternalLinkComponent);
REGISTER(UpdateAppButton);

void OpenPolicyURL::OnFirstFrame() {
  if (Address().empty()) GetNode()->Deactivate();
}

void OpenPolicyURL::Click(const FingerEvent&) { Platform::OpenLink(Address()); }

const std::string& OpenPolicyURL::Address() const {
  const QELSettingsData& settings = QELSettings::settings();
  // Only iOS has addresses of its own here; the desktop takes the Android ones.
  if (Platform::Kind() == PlatformKind::Ios) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
  return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenURL::Click(const FingerEvent&) {
  // An empty override on iOS falls back to the common address.
  Platform::OpenLink(Platform::Kind() == PlatformKind::Ios && !overrideForIOS.empty() ? overrideForIOS : URL);
}

}  // namespace QEL
