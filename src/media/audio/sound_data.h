// Authored tables of clips by the kind of item or place, and of numbered tracks. Everything plays in FX; where a key is
// listed twice the first entry counts, and one that is not listed plays nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/prelude.h"
#include "model/activity_type.h"
#include "model/taker_type.h"

struct StationaryActivitySounds {
  ::ActivityType ActivityType{};
  Asset<Sound> ClickSound;

  RECORD(ActivityType, ClickSound);
};

struct MovableActivitySounds {
  ::ActivityType ActivityType{};
  Asset<Sound> StartDragSound, EndDragSound;

  RECORD(ActivityType, StartDragSound, EndDragSound);
};

struct TakerSounds {
  ::TakerType TakerType{};
  Asset<Sound> TakerSound;

  RECORD(TakerType, TakerSound);
};

struct AudioTrackItem {
  int Id = 0;
  Asset<Sound> AudioClip;

  RECORD(Id, AudioClip);
};

class SoundData : public DataAsset {
 public:
  AUTHORED(SoundData, DataAsset, _stationaryActivitySounds, _movableActivitySounds, _takerSounds, _tracks);

  void Play(int id, bool loop = false) const;
  void Stop(int id, bool loop = false) const;
  void PlaySound(std::string_view name, bool loop = false) const;
  void StopSound(std::string_view name) const;

  void PlayActivitySound(ActivityType activityType) const;
  void PlayTakerSound(TakerType takerType) const;
  void PlayStartDragSound(ActivityType activityType) const;  // loops
  void PlayEndDragSound(ActivityType activityType) const;

 private:
  std::vector<StationaryActivitySounds> _stationaryActivitySounds;
  std::vector<MovableActivitySounds> _movableActivitySounds;
  std::vector<TakerSounds> _takerSounds;
  std::vector<AudioTrackItem> _tracks;
};
