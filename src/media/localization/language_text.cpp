/*
 * Puts localized text into the Lettering of the same node, once on enabling and again whenever
 * OnLanguageLoaded fires, until it is disabled.
 */
#include "media/localization/language_text.h"

#include "engine/render/text/lettering.h"
#include "media/localization/localization_manager.h"

namespace QEL {

REGISTER(LanguageFollower);
REGISTER(LanguageText);
REGISTER(LanguageTextKey);

void LanguageFollower::OnEnabled() {
  Refresh(LocalizationManager::GetLanguage());
  LocalizationManager::OnLanguageLoaded.Add(this, &LanguageFollower::Refresh);
}

void LanguageFollower::OnDisabled() { LocalizationManager::OnLanguageLoaded.Remove(this); }

void LanguageText::Refresh(Language) { Get<Lettering>()->SetText(LocalizationManager::GetString(NameOf(alias))); }

void LanguageTextKey::Refresh(Language) {
  const Ref<Lettering> label = Get<Lettering>();
  // Kept from the first refresh, because SetText below overwrites the label and the authored text
  // could not be read back later.
  if (defaultValue.empty()) defaultValue = label->Text();
  label->SetText(LocalizationManager::GetString(text_key, defaultValue));
}

}  // namespace QEL
