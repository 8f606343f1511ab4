/*
 * Takes a sound's length and path from its catalog entry, and finds an authored bare name in the
 * common folder, loading it through the catalog so that repeated requests share one sound.
 */
#include "engine/audio/sound.h"

#include <fmt/format.h>

namespace engine {

Asset<Sound> Sound::Load(const ContentEntry& entry) {
  const Data description = entry.Describe();
  // 441000 frames at a rate of 44100 give 10 seconds.
  const double seconds = description.Require("frames").Number() / description.Require("rate").Number();
  return std::make_shared<Sound>(std::string(entry.ShortName()), static_cast<float>(seconds),
                                 entry.FilePath(description.Require("file").Text()));
}

Asset<Sound> Sound::FromAuthored(const Data& name) {
  const ContentEntry* entry = Catalog::Find(kContentKind, fmt::format("{}{}", kCommonFolder, name.AsText()));
  if (!entry) name.Fail(fmt::format("there is no tune or effect '{}' in any *.sounds.yaml", name.AsText()));
  return Catalog::Load<Sound>(*entry);
}

}  // namespace engine
