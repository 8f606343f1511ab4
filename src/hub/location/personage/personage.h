// A doll in a club with all of her parts, for code that drives her.
#pragma once

#include "characters/skin_controller.h"
#include "hub/items/personage_taker.h"
#include "hub/location/cabinets.h"
#include "hub/location/personage/personage_activity.h"
#include "hub/location/personage/personage_animation_controller.h"
#include "hub/location/personage/personage_controller.h"
#include "hub/location/personage/personage_movement_controller.h"
#include "hub/location/personage/personage_props_controller.h"
#include "hub/location/sound/distance_sound_volume_controller.h"
#include "hub/location/wishes/personage_wish_controller.h"
