/*
 * Picks the label's font by language, taking the first entry that matches.
 */
#include "toolkit/components/change_font_on_language_change.h"

#include "engine/render/text/lettering.h"

namespace Game::Scripts::Common {

REGISTER(ChangeFontOnLanguageChange);

void ChangeFontOnLanguageChange::Refresh(Language lang) {
  // An entry without a font is passed over, so the default stands in for it.
  const auto own = std::ranges::find_if(
      LanguageFontMapping, [&](const LanguageFontMap& entry) { return entry.Language == lang && entry.Font; });
  Get<Lettering>()->font = own == LanguageFontMapping.end() ? Default.Font : own->Font;
}

}  // namespace Game::Scripts::Common
