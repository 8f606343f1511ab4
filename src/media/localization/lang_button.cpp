#include "media/localization/lang_button.h"

#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/qel_debug.h"
#include "framework/utilities/utils.h"
#include "media/localization/languages.h"

namespace QEL {
namespace {

using enum Language;

constexpr std::pair<Language, const char*> kCaptions[] = {{Belarusian, "Мова: Беларуская"},
                                                          {Catalan, "Idioma: català"},
                                                          {Chinese, "语言中文"},
                                                          {Czech, "Jazyk: čeština"},
                                                          {Danish, "Sprog: dansk"},
                                                          {Dutch, "Taal: Nederlands"},
                                                          {Finnish, "Suomalainen"},
                                                          {French, "Langue: Française"},
                                                          {German, "Sprache: Deutsche"},
                                                          {Greek, "ελληνική γλώσσα"},
                                                          {Indonesian, "Bahasa: Indonesia"},
                                                          {Italian, "lingua italiana"},
                                                          {Japanese, "日本語"},
                                                          {Korean, "언어 한국어"},
                                                          {Norwegian, "Norsk språk"},
                                                          {Polish, "Język: Polski"},
                                                          {Portuguese, "Idioma: Portugues"},
                                                          {Romanian, "limba română"},
                                                          {Russian, "Язык: Русский"},
                                                          {Spanish, "Lengua: Española"},
                                                          {Turkish, "Dil Türkçe"},
                                                          {Ukrainian, "Мова: Українська"},
                                                          {Vietnamese, "Tiếng việt"},
                                                          {Hindi, "भाषा हिंदी"}};

}  // namespace

REGISTER(LangButton);
REGISTER(LangToggle);

std::string LangButton::GetLangText(Language lang) {
  for (const auto& [language, caption] : kCaptions) {
    if (language == lang) return caption;
  }
  return "Language: " + NameOf(lang);
}

void LangButton::OnCreated() {
  if (parentSettings && Languages::available_languages().size() <= 1) parentSettings->Deactivate();
  ParseIcons();
}

void LangButton::ParseIcons() {
  lang_icons.clear();
  for (size_t i = 0; i < lang_array.size(); ++i) {
    if (!lang_array[i]) continue;
    const std::string_view name = lang_array[i]->ShortName();
    if (const Language lang = Utils::ToEnum<Language>(name); lang != None) {
      lang_icons[lang] = i;
    } else {
      QELDebugExtensions::Error(QELDebug::Localization,
                                fmt::format("Icon Key should be language name, but is: {}", name));
    }
  }
}

Asset<Picture> LangButton::GetLangSprite(Language lang) const {
  if (const auto icon = lang_icons.find(lang); icon != lang_icons.end()) return lang_array[icon->second];
  QELDebugExtensions::Error(QELDebug::Localization, fmt::format("Language icon not found for name: {}", lang));
  return nullptr;
}

Ref<Image> LangButton::GetButtonImage() const { return Get<Image>(); }

void LangButton::SetSprite(Language lang) {
  if (const Asset<Picture> flag = GetLangSprite(lang)) GetButtonImage()->picture = flag;
  if (language_text) language_text->SetText(GetLangText(lang));
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || !toggle_template) return;
  if (lang_icons.empty()) ParseIcons();
  for (const Ref<Node>& child : toggles_parrent->Children()) child->Destroy();
  for (const auto& icon : lang_icons) SpawnToggle(icon.first);
}

void LangButton::SpawnToggle(Language lang) {
  const Ref<Node> copy = MakeCopy(toggle_template, toggles_parrent);
  copy->SetName(NameOf(lang));
  copy->SetLocalScale(1.f);
  const Ref<Toggle> toggle = copy->Get<Toggle>();
  if (!toggle) return;
  if (const Ref<Image> image = copy->Get<Image>()) image->picture = GetLangSprite(lang);
  copy->GetOrAdd<LangToggle>()->lang = lang;
  toggle->group = toggles_parrent->Get<ToggleGroup>();
}

// Not when it is created: a spawned one has no language yet.
void LangToggle::OnFirstFrame() {
  if (!Languages::IsAvailable(lang)) return GetNode()->Deactivate();
  if (lang == Languages::GetLanguage()) Get<Toggle>()->SetOn(true);
  Get<Toggle>()->changed.Add(this, &LangToggle::OnValueChanged);
}

void LangToggle::OnValueChanged(bool enabled) {
  if (enabled) Languages::SetLanguage(lang);
}

}  // namespace QEL
