/*
 * Accepts an authored sound name if the catalog lists it, whatever its letter case, so that a
 * misspelling fails on reading and not at play.
 */
#include "media/audio/sound_name.h"

#include <set>

#include "media/audio/audio_controller_base.h"

namespace {

bool Exists(std::string_view name) {
  static const std::set<std::string> kNames = [] {
    std::set<std::string> names;
    for (const ContentEntry* entry : engine::Catalog::List(Sound::kContentKind))
      names.insert(Lowered(entry->ShortName()));
    return names;
  }();
  return kNames.contains(Lowered(name));
}

}  // namespace

void engine::Coding<SoundName>::Read(SoundName& name, const Data& data, FieldReader& reader) {
  name = data.IsNull() ? "" : data.AsText();
  // Stored data, silence and pauses pass without a look at the catalog.
  if (reader.stored || name.empty() || name.starts_with(AudioControllerBase::PAUSE) || Exists(name)) return;
  data.Fail(fmt::format("there is no sound '{}' in any *.sounds.yaml", name));
}
