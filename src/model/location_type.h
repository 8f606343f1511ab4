// The clubs of the town and their rooms. Both numbers and names are in stored progress and resource paths: add values
// at the end, and never rename one.
#pragma once

#include "engine/core/named_enum.h"

// A club. An unset value is WATER_CLUB, not NONE.
NAMED_ENUM(LocationType, WATER_CLUB, DANCE_CLUB, SPORT_CLUB, DRAW_CLUB, NONE);

// A kind of room; NONE is a position in no room.
NAMED_ENUM(CabinetType, NONE, DANCE_BATTLE, DJ, DOUBLE_FEATURE, DUVO, ROCK_STAR, DRESSING, FIND_DOLL, DIGITAL_ART,
           PAINT_STUDIO, COLOR_MIX, COLOR_PUZZLE, SCRAP_BOOKING, BOWLING, TENNIS, HOOPS, TRAMPOLINE, GYMNASTICS,
           FOOTBALL, FITTING, WATER_SLIDE, WATER_GUN, SNAKE, POOL_CLEARING, ICE_CREAM, VOLLEYBALL, COLOR_PUZZLE2,
           WINTER_DJ, WINTER_CLIP);
