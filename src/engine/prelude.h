// What every file of game code starts with: the object model, and the engine's names without their prefix.
#pragma once

#include "engine/content/catalog.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

using namespace engine;
