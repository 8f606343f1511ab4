/*
 * The text is a literal, so the returned view stays valid throughout.
 */
#include "app/version.h"

std::string_view GameVersion() { return "0.1.0"; }
