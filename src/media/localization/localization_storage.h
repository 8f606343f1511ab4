// A storage holds the sounds of no language for the whole run, and those of one language at a time.
#pragma once

#include "engine/audio/sound.h"
#include "framework/core/safe_event.h"
#include "framework/framework.h"
#include "model/language.h"

namespace QEL {

// Sounds by name, ignoring case. Of two with one name the first stays.
class SoundTable {
 public:
  void AddSound(Asset<Sound> clip);
  // These stay with the catalog, which lets go of them when nothing plays them.
  void AddFolder(std::string_view folder);
  void Clear() { _sounds.clear(); }

  bool IsEmpty() const { return _sounds.empty(); }
  Asset<Sound> Find(std::string_view name) const;

 private:
  using Source = std::variant<Asset<Sound>, const ContentEntry*>;

  void Add(std::string_view name, Source source);

  std::map<std::string, Source> _sounds;
};

class LocalizationStorage : public Object {
 public:
  static inline SafeEvent<Language> OnLanguageLoaded;

  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Language required_lang) = 0;
  virtual Language GetLoadedLang() const;
  virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }
  virtual bool TryGetSoundLang(std::string_view name, Asset<Sound>& clip);
  // While there are no such sounds at all, it succeeds without a clip.
  virtual bool TryGetSoundNonLang(std::string_view name, Asset<Sound>& clip);

  SoundTable language_sounds, nonlanguage_sounds;

 protected:
  void SetReadyLanguage(Language lang, bool save);

  Language loaded_lang = Language::None;
};

// The sounds that come with the game.
class LocalizationResources : public LocalizationStorage {
 public:
  static constexpr std::string_view multilanguage_path = Sound::kLanguagesFolder,
                                    nonlanguage_path = Sound::kCommonFolder;

  LocalizationResources();

  void InitLanguage() override;
  void InitLanguage(Language required) override;
};

}  // namespace QEL
