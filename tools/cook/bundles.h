// What a content server holds (docs/downloads.md).
#pragma once

#include <filesystem>

namespace cook {

// From the mounted content: a bundle for each language's voices, one for the other sounds and the films, and their
// manifest, which is named like the folder.
void WriteBundles(const std::filesystem::path& platform_folder);

}  // namespace cook
