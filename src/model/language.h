// The languages that a player's system may speak. The numbers are in stored settings.
#pragma once

#include "engine/core/named_enum.h"

NAMED_ENUM(Language, None, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
           Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
           Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
           Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, Hindi = 50, Filipino, Kazakh,
           Taiwanese);
