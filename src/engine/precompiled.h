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

#include "engine/core/math.h"
