/*
 * Passes on the language that Languages gives at the moment of the call.
 */
#include "framework/core/player_language.h"

#include "media/localization/languages.h"

namespace QEL {

Language PlayerLanguage() { return Languages::GetLanguage(); }

}  // namespace QEL
