// Choosing a language: the flag of the present one, and a toggle for each.
#pragma once

#include "media/localization/language_text.h"

namespace engine {
class Image;
class Label;
class Picture;
}  // namespace engine

namespace QEL {

// Its pictures are named after their languages.
class LangButton : public LanguageFollower {
 public:
  AUTHORED(LangButton, LanguageFollower, lang_array, parentSettings, toggles_parrent, toggle_template, language_text);
  BINDABLE(SpawnToggles);

  // "Язык: Русский"
  static std::string GetLangText(Language lang);
  Asset<Picture> GetLangSprite(Language lang) const;
  Ref<Image> GetButtonImage() const;
  void SetSprite(Language lang);
  void ParseIcons();
  // One copy of the template for each flag, in place of the children of `toggles_parrent`.
  void SpawnToggles();

 private:
  void OnCreated() override;
  void Refresh(Language lang) override { SetSprite(lang); }
  void SpawnToggle(Language lang);

  std::vector<Asset<Picture>> lang_array;
  std::map<Language, size_t> lang_icons;
  Ref<Node> parentSettings;  // hidden when there is nothing to choose
  Ref<Node> toggles_parrent, toggle_template;
  Ref<Label> language_text;
};

class LangToggle : public Component {
 public:
  AUTHORED(LangToggle, Component, lang);

  void OnValueChanged(bool enabled);

  Language lang = Language::None;

 private:
  void OnFirstFrame() override;
};

}  // namespace QEL
