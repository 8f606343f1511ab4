// Parsed once for the whole build. Only what nearly every file includes, and what rarely changes.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <fmt/format.h>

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
