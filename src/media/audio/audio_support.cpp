#include "media/audio/audio_support.h"

#include <map>

#include "engine/platform/platform.h"

namespace audio_support {
namespace {

using SoundIndex = std::map<std::string, const ContentEntry*>;

SoundIndex IndexSounds() {
  SoundIndex index;
  for (const std::string& folder :
       {std::string(Sound::kCommonFolder), std::string(Sound::kLanguagesFolder) + Platform::Language()}) {
    for (const ContentEntry* entry : Catalog::List(Sound::kContentKind, folder))
      index[Lowered(entry->ShortName())] = entry;
  }
  return index;
}

}  // namespace

Asset<Sound> FindSound(std::string_view name) {
  static const SoundIndex kIndex = IndexSounds();
  if (const auto found = kIndex.find(Lowered(name)); found != kIndex.end()) return Catalog::Load<Sound>(*found->second);
  Error(fmt::format("Sound [{}] not found!", name));
  return nullptr;
}

}  // namespace audio_support
