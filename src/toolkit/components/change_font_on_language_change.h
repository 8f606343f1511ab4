// Gives the label on its node the font of the player's language.
#pragma once

#include "engine/render/text/font.h"
#include "media/localization/language_text.h"

namespace Game::Scripts::Common {

struct LanguageFontMap {
  ::Language Language = ::Language::None;
  Asset<engine::Font> Font;
  RECORD(Language, Font);
};

class ChangeFontOnLanguageChange : public LanguageFollower {
 public:
  AUTHORED(ChangeFontOnLanguageChange, LanguageFollower, Default, LanguageFontMapping);

 private:
  void Refresh(Language lang) override;

  LanguageFontMap Default;
  std::vector<LanguageFontMap> LanguageFontMapping;
};

}  // namespace Game::Scripts::Common
