// The texts of one language, and the three kinds of file that can hold them.
#pragma once

#include "framework/settings/qel_settings.h"

namespace QEL {

struct LocalTextData {
  std::string key, text;
  RECORD(key, text);
};

struct LocalizationText {
  static constexpr std::string_view empty = "####";

  // None when the content is malformed. A CSV table has a column for each language, named `lang_key`.
  static std::optional<LocalizationText> TryParse(std::string_view content, QEL::TextFormat format,
                                                  std::string_view lang_key);
  // The first entry with that key. With an empty default, a missing one is an error.
  std::string Get(std::string_view key, std::string_view defVal) const;

  std::vector<LocalTextData> data;
  Language loaded_lang = Language::None;
  RECORD(data);
};

struct CSVReader {
  // A map for each line below the first, which names the columns. What reads as a number becomes one.
  static Data::List Read(std::string_view data);
};

}  // namespace QEL
