#include "media/audio/audio_support.h"

#include <map>

#include "engine/platform/platform.h"
#include "engine/platform/settings.h"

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

Routine CallAfter(float seconds, Callback<> callback) {
  co_await Seconds(seconds);
  callback();
}

}  // namespace

void Note(std::string_view message) {
  if (IsDebugging()) Log::Info("{}", message);
}

void Error(std::string_view message) { Log::Error("{}", message); }

std::string ListToText(const std::vector<std::string>& items) {
  std::string text = fmt::format("Length = {}\n", items.size());
  for (size_t i = 0; i < items.size(); ++i) text += fmt::format("{}:\t{}\n", i, items[i]);
  return text;
}

const std::vector<AudioGroupSettings>& GroupSettings() {
  static const std::vector<AudioGroupSettings> kGroups = {{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};
  return kGroups;
}

const std::string& ClickSoundName() {
  static const std::string kName = "Button - Click";
  return kName;
}

bool IsDebugging() { return false; }

Asset<Sound> FindSound(std::string_view name) {
  static const SoundIndex kIndex = IndexSounds();
  if (const auto found = kIndex.find(Lowered(name)); found != kIndex.end()) return Catalog::Load<Sound>(*found->second);
  Error(fmt::format("Sound [{}] not found!", name));
  return nullptr;
}

void CallNextFrame(Callback<> callback) { RoutineScheduler::Start(Owner::RunLong(), CallAfter(0, callback)); }

void CallInScene(Callback<> callback, float seconds) {
  const Ref<Node> timer = Node::Create("SoundTimer");
  RoutineScheduler::Start(timer, CallAfter(seconds, callback));
  timer->DestroyAfter(seconds + 1);
}

void SaveSettingsSoon() { CallNextFrame({Owner::RunLong(), Settings::Flush}); }

void MuteAds(bool) {}

void FollowSceneLoader() {}

bool IsLevelLoading() { return false; }

}  // namespace audio_support
