// The seasonal events.
#pragma once

#include "engine/core/named_enum.h"

NAMED_ENUM(EventValueType, NoEvent, WinterEvent);
