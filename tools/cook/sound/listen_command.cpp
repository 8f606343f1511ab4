// `clubtown-cook sounds FOLDER [WORD]` copies cooked sounds out under their names, to be heard or measured.
#include <fmt/format.h>

#include "cook/files.h"
#include "cook/step.h"
#include "engine/content/catalog.h"

namespace cook {
namespace {

void CopySounds(Command::Arguments arguments) {
  const std::string wanted = arguments.size() > 1 ? arguments[1] : "";
  for (const engine::ContentEntry* entry : engine::Catalog::List("sound")) {
    if (entry->Name().find(wanted) == std::string::npos) continue;
    const Data sound = entry->Describe();
    const std::filesystem::path language = std::filesystem::path(entry->Name()).parent_path().filename();
    const std::filesystem::path copy = arguments[0] / language / fmt::format("{}.ogg", entry->ShortName());
    WriteFile(copy, ReadFile(entry->FilePath(sound["file"].Text())));
    fmt::print("{:6.2f} s  {}\n", sound["frames"].Number() / sound["rate"].Number(), copy.string());
  }
}

const Command kCopySounds("sounds", "FOLDER [PART_OF_NAME]", 1, CopySounds);

}  // namespace
}  // namespace cook
