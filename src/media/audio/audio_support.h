// All that the audio core needs from the rest of the game: the log, the settings, the scene loader and the languages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "media/audio/audio_group_settings.h"

namespace audio_support {

void Note(std::string_view message);
void Error(std::string_view message);
std::string ListToText(const std::vector<std::string>& items);

const std::vector<AudioGroupSettings>& GroupSettings();
const std::string& ClickSoundName();
// Switches on the log of each stream, and the errors that point out wasteful or forgotten requests.
bool IsDebugging();

// Ignoring case. One that is not found is logged as an error.
Asset<Sound> FindSound(std::string_view name);

void CallNextFrame(Callback<> callback);
// After game seconds, unless the scene is left first.
void CallInScene(Callback<> callback, float seconds);
void SaveSettingsSoon();
void MuteAds(bool mute);

// Has AudioControllerBase told of the screen going dark and of the load's progress.
void FollowSceneLoader();
bool IsLevelLoading();

}  // namespace audio_support
