// Finds mistakes in content before a child does.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

// Builds every scene, template and data asset that is written in or below a folder of content/, without running any
// of it, and logs each mistake as an error with its file and line.
void ValidateContent(std::string_view folder = "");

// The full names of the component classes that some scene or template carries.
std::set<std::string> ClassesInContent();

}  // namespace engine
