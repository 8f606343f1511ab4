/*
 * Tests which language is chosen at the start, what a change of language does to a running scene,
 * and how each text format is parsed. Tables of cases cover the choice and the parsing, while one
 * scene with two labels covers the change.
 */
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "media/localization/languages.h"
#include "media/localization/localization_manager.h"
#include "support/support.h"

namespace {

using enum Language;

TEST(Languages, TheFirstOneIsTheStoredElseTheSystemsElseANearOne) {
  // Each row holds the stored language, the system's and the expected one. A stored Russian beats
  // an English system, but a stored French is passed over for the system's Russian.
  const std::tuple<Language, const char*, Language> cases[] = {
      {None, "Russian", Russian}, {None, "Ukrainian", Russian},  {None, "German", English},
      {None, "Unknown", English}, {Russian, "English", Russian}, {French, "Russian", Russian}};
  for (const auto& [stored, system, expected] : cases) {
    Settings::SetInt("CurrentLanguage", int(stored));
    Platform::SetLanguage(system);
    EXPECT_EQ(Languages::DetectLanguage(true), expected) << system;
  }
}

TEST(Languages, AChangeReachesLabelsFontsAndVoicesAtOnce) {
  InitLocalization::Init();
  LoadTestScene(R"(
    - node: Play
      Label: {}
      LanguageText: {}
      ChangeFontOnLanguageChange: {LanguageFontMapping: [{Language: Russian, Font: fonts/fallback}]}
    - {node: Other, Label: {text: Authored}, LanguageTextKey: {text_key: no_such_key}})");
  const auto labels = World::FindAll<Label>();
  const auto english_voice = LocalizationManager::GetSound("ZUMCLUB_1");
  // Neither a text nor a key is given, so the node's name, Play, serves as the key.
  EXPECT_EQ(labels[0]->Text(), "Play");
  EXPECT_FALSE(labels[0]->font);

  Languages::SetLanguage(Russian);
  EXPECT_EQ(labels[0]->Text(), "Играть");
  EXPECT_TRUE(labels[0]->font);
  // A key that is in no table leaves the authored text alone.
  EXPECT_EQ(labels[1]->Text(), "Authored");
  EXPECT_NE(LocalizationManager::GetSound("zumclub_1"), english_voice);
  // The language is stored as its number, so the enum's values must not shift.
  EXPECT_EQ(Settings::GetInt("CurrentLanguage"), 30);
}

TEST(LocalizationText, ReadsEachFormatAndRefusesWhatIsMalformed) {
  using enum QEL::TextFormat;
  // Of two equal keys the first wins, a row without a key is skipped, a quoted comma stays in the
  // text, and 007 is read as a number and gives 7. A header without the wanted language refuses
  // the whole table.
  const std::tuple<QEL::TextFormat, const char*, const char*> cases[] = {
      {JsonSingleRoot, R"({"data": [{"key": "a", "text": "first"}, {"key": "a", "text": "second"}]})", "first"},
      {XmlSingleRoot, R"(<LocalizationText><data><String key="a" text="x &amp; y"/></data></LocalizationText>)",
       "x & y"},
      {Obsolete, "Keys,Russian\r\n,skipped\r\na,\"one, two\"", "one, two"},
      {Obsolete, "Keys,Russian\na,007", "7"},
      {Obsolete, "Keys,English\na,b", "refused"},
      {JsonSingleRoot, "{\"data\": [", "refused"},
      {XmlSingleRoot, "<LocalizationText><data>", "refused"}};
  for (const auto& [format, content, expected] : cases) {
    const auto table = LocalizationText::TryParse(content, format, "Russian");
    // "missing" would mean a table that was parsed but lacks the key, which keeps that case apart
    // from a refusal.
    EXPECT_EQ(table ? table->Get("a", "missing") : "refused", expected) << content;
  }
}

}  // namespace
