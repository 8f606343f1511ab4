// The plain texts among the content: *.json, *.txt, *.xml and *.csv files, named without their ending.
#pragma once

#include "engine/content/catalog.h"

namespace engine {

inline std::optional<std::string> LoadText(std::string_view name) {
  const ContentEntry* entry = Catalog::Find("text", name);
  return entry ? std::optional(entry->Describe().Text()) : std::nullopt;
}

}  // namespace engine
