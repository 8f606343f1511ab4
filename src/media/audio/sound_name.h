// An authored field that names a sound to be played by name: `_click: SFX_take_item`. Unlike an Asset<Sound> it can
// name a voice line, which is chosen by language when it plays. It is a string in every other way.
#pragma once

#include <string>

#include "engine/core/fields.h"

struct SoundName : std::string {
  using std::string::string;
  SoundName(std::string name) : std::string(std::move(name)) {}
};

// Content may give an existing sound, an empty name for silence, or a pause such as "||0.5".
template <>
struct engine::Coding<SoundName> {
  static void Read(SoundName& name, const Data& data, FieldReader& reader);
  static Data Write(const SoundName& name, const FieldWriter&) { return std::string(name); }
};

template <>
struct fmt::formatter<SoundName> : fmt::formatter<std::string_view> {};
