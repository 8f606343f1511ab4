// The language of the framework's own few messages, which are not in the text tables.
#pragma once

#include "framework/framework.h"
#include "model/language.h"

namespace QEL {

Language PlayerLanguage();

inline std::string RussianOr(std::string_view russian, std::string_view english) {
  return std::string(PlayerLanguage() == Language::Russian ? russian : english);
}

}  // namespace QEL
