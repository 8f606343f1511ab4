/*
 * Declares the one function that gives the version as text.
 */
#pragma once

#include <string_view>

std::string_view GameVersion();
