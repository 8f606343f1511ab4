// Random identifiers of 36 characters: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kEmptyGuid = "00000000-0000-0000-0000-000000000000";

std::string NewGuid();
bool IsGuid(std::string_view text);
