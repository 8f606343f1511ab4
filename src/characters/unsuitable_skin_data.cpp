/*
 * Registers the asset type that lists which pieces exclude each other.
 */
#include "characters/unsuitable_skin_data.h"

REGISTER(UnsuitableSkinData);
