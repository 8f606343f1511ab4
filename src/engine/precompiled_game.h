// Parsed once for all game code: the engine's own, and the engine headers that a good part of the game includes.
#pragma once

#include <deque>
#include <source_location>

#include "engine/animation/skeleton/puppet.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween/tween.h"
#include "engine/audio/sound.h"
#include "engine/input/finger_events.h"
#include "engine/input/picking.h"
#include "engine/physics/contact.h"
#include "engine/platform/date_time.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/precompiled.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"
#include "engine/ui/canvas.h"
