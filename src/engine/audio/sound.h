// A sound is a shared clip: a tune, an effect or a voice line. Loading one reads nothing but the catalog; it is
// decoded when it first reaches a speaker, and a long one is streamed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/catalog.h"

namespace engine {

class DecodedSound;

class Sound {
 public:
  static constexpr std::string_view kContentKind = "sound";
  // Wherever its source lies, a sound is catalogued under one of these, a line in a folder named after its language.
  static constexpr std::string_view kCommonFolder = "Sounds/NonLanguage/";
  static constexpr std::string_view kLanguagesFolder = "Sounds/MultiLanguage/";

  static Asset<Sound> Load(const ContentEntry& entry);
  // The tune or effect that content means by a bare name. Throws DataError when there is none.
  static Asset<Sound> FromAuthored(const Data& name);

  // With no file it is silent, and still takes its time.
  Sound(std::string name, float seconds, std::filesystem::path file = {})
      : _name(std::move(name)), _seconds(seconds), _file(std::move(file)) {}

  const std::string& Name() const { return _name; }  // without its folder
  float Length() const { return _seconds; }
  const std::filesystem::path& File() const { return _file; }

 private:
  friend class Channel;

  std::string _name;
  float _seconds;
  std::filesystem::path _file;
  mutable std::shared_ptr<DecodedSound> _decoded;
};

}  // namespace engine
