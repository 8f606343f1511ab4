#include "media/audio/audio_support.h"

#include "media/localization/localization_manager.h"

namespace audio_support {

// A scene that runs without the start hooks, as in a test, still has the game's own sounds.
Asset<Sound> FindSound(std::string_view name) {
  if (!LocalizationManager::Storage() && AwakeStatic::enabled) InitLocalization::Init();
  return LocalizationManager::GetSound(name);
}

}  // namespace audio_support
