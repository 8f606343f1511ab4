#include "framework/core/player_language.h"

#include "engine/platform/platform.h"

namespace QEL {

Language PlayerLanguage() { return ParseEnum<Language>(Platform::Language()).value_or(Language::English); }

}  // namespace QEL
