// The audio core's lines in the log, and its way to a sound by name.
#pragma once

#include "engine/audio/sound.h"
#include "framework/core/qel_debug.h"
#include "framework/settings/qel_settings.h"

namespace audio_support {

inline void Note(std::string_view message) { QELDebugExtensions::Log(QELDebug::Audio, message); }
inline void Error(std::string_view message) { QELDebugExtensions::Error(QELDebug::Audio, message); }
// Switches on the log of each stream, and the errors that point out wasteful or forgotten requests.
inline bool IsDebugging() { return QELSettings::settings().audio_controller_debug; }

// Ignoring case. One that is not found is logged as an error.
Asset<Sound> FindSound(std::string_view name);

}  // namespace audio_support
