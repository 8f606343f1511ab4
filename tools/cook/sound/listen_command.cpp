// `clubtown-cook sounds FOLDER [WORD]` copies cooked sounds out under their names, to be heard, and measures them: the
// length, the loudness against its own level (the one that all share, times its volume), the peak, the mean, the first
// or last sample, the silence at the start and the end, and the loudness of the last 40 ms against the sound's own.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "cook/files.h"
#include "cook/sound/recording.h"
#include "cook/step.h"
#include "engine/content/catalog.h"

namespace cook {
namespace {

double Decibels(double ratio) { return 20 * std::log10(std::max(ratio, 1e-6)); }

void CopySounds(Command::Arguments arguments) {
  const std::string wanted = arguments.size() > 1 ? arguments[1] : "";
  for (const engine::ContentEntry* entry : engine::Catalog::List("sound")) {
    if (entry->Name().find(wanted) == std::string::npos) continue;
    const Data sound = entry->Describe();
    const std::filesystem::path language = std::filesystem::path(entry->Name()).parent_path().filename();
    const std::filesystem::path copy = arguments[0] / language / fmt::format("{}.ogg", entry->ShortName());
    const std::string bytes = ReadFile(entry->FilePath(sound["file"].Text()));
    WriteFile(copy, bytes);
    const Recording::Figures heard = Recording::Decode(bytes).Measure();
    const Data* volume_given = sound.Find("volume");
    const double volume = volume_given ? volume_given->Number() : 1;
    fmt::print(
        "{:6.2f} s {:6.1f} dB {:6.1f} dB peak {:7.4f} offset {:6.3f} edge {:5.2f} s {:5.2f} s silent {:6.1f} dB end  "
        "{}\n",
        sound["frames"].Number() / sound["rate"].Number(), Decibels(heard.loudness / volume), Decibels(heard.peak),
        heard.offset, heard.edge, heard.head, heard.tail, Decibels(heard.ending), copy.string());
  }
}

const Command kCopySounds("sounds", "FOLDER [PART_OF_NAME]", 1, CopySounds);

}  // namespace
}  // namespace cook
