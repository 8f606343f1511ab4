// What dolls and items do, as far as it selects an animation or a sound. Tables are keyed by these numbers.
#pragma once

#include "engine/core/named_enum.h"

NAMED_ENUM(ActionsTypes, IN_POOL_IDLE, SIT_ON_FLOOR, LIE_ON_FLOOR, WALK, POOL_JUMP, WALK_WITH_LIFEBUOY, IDLE,
           IDLE_WITH_LIFEBUOY, IDLE_WITH_BACKGROUND_ITEM, RUN, SIT_IDLE_WITH_BACKGROUND_ITEM, IN_POOL_MOVE, FLOOR_JUMP,
           TALKING, NO, WANT_IT, WELCOME, HAPPY, JOY, SAD, START_DRAG_ITEM, OPEN_ITEM, WATER_FALL, DOOR_OPEN,
           DOOR_CLOSE, HIT_INFL_BALL, HIT_BALL, DOLL_PUT_ON, DOLL_START_DRAG, START_DRAG_INFL_BALL, START_DRAG_CHECK,
           START_DRAG_GLASS, GLASS_PUT_ON, PRINTER_COLORED_FIGURE_PUT_ON, SPRAY, GLASS_START_DRAG,
           PRINTER_COLORED_FIGURE_START_DRAG, DONE, ITEM_ON, ITEM_OFF, PLASTICK_ITEM_START_DRAG, PLASTIC_ITEM_PUT_ON,
           PISTOL_PUT_ON, PLASTICK_GALSS_PUT_ON, FOOD_START_DRAG, FOOD_PUT_ON, PISTOL_START_DRAG,
           PLASTIC_GLASS_START_DRAG, DRAWING_BRUSH, POSTER_PUT_ON, POSTER_START_DRAG, INFLANT, THROW_BALL, CATH_BALL,
           AIR_BALL_START_DRAG, CLOTH_START_DRAG, CLOSE_ITEM, POURING, WEIGHT_PUT, WIN, LOSE, MIC_START_DRAG,
           HANGER_START_DRAG, WATER_AEROBIC, TIRED);

// Selects between the standing and the seated form of an animation.
NAMED_ENUM(PersonagePosition, STAY, SIT);

// Which way a doll is being dragged.
NAMED_ENUM(PersonageDragDirection, LEFT, RIGHT, STAY);

// Whether a doll's completion indicator measures the use of an item or of a place.
NAMED_ENUM(ActivitiesTypes, None, Activity, Taker);
