#pragma once

#include <filesystem>

// An empty folder of this test's own, removed after it. The platform's data and cache folders lie in it.
const std::filesystem::path& TestFolder();
