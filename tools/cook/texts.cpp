// Gathers the *.texts.yaml files of all folders into one JSON table for each language.
#include <map>

#include "cook/step.h"
#include "engine/core/text.h"

namespace cook {
namespace {

constexpr const char* kPhrase = "phrase";

void CookTexts(Job& job) {
  const Data document = job.Yaml();
  for (const auto& [key, translations] : document.Members()) {
    translations.AllowOnly({"English", "Russian"});
    for (const char* language : {"English", "Russian"}) translations.Require(language);
    job.Add(kPhrase, key, translations);
  }
}

// Turns the phrases of all sources into a table for each language: a phrase with English and
// Russian adds one row to each of two tables. The phrase entries themselves stay in the result.
void WriteTables(Cooked& cooked, const Cache&) {
  std::map<std::string, Data::List> tables;
  for (const Entry& entry : cooked.entries) {
    if (entry.kind != kPhrase) continue;
    for (const auto& [language, text] : entry.description.Members())
      tables[language].push_back(Data::Map{{"key", entry.name}, {"text", text.AsText()}});
  }
  // The tables are added only now, because growing `entries` while the loop above walks it would
  // invalidate its iterators. The map gives the languages in the same order each time.
  for (const auto& [language, table] : tables) {
    cooked.entries.push_back(
        {"text", "LanguageText/Text" + engine::Lowered(language), Data(Data::Map{{"data", table}}).ToJson(), {}});
  }
}

const Step kTexts(".texts.yaml", 1, CookTexts);
const Pass kTables(1, WriteTables);

}  // namespace
}  // namespace cook
