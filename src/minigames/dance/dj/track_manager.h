// The music of the DJ game and its timeline: one of the tracks is picked, its tune plays, and each entry of its chart
// launches a note down a lane, early enough to reach the lane's button on its beat.
#pragma once

#include "engine/prelude.h"
#include "media/audio/playing_sound.h"

namespace DanceClub::DJGame {

// Which lane a note flies down; None lets chance choose.
NAMED_ENUM(LineType, None, First, Second, Third);

struct TimelineSettings {
  RECORD(Type, Time);

  TimelineSettings() = default;
  TimelineSettings(LineType type, float time) : Type(type), Time(time) {}

  LineType Type = LineType::None;
  float Time = 0;  // seconds into the tune: the beat on which the note is to be tapped
};

// A tune and its chart. The chart is stored sorted by time; SortingSettings is there for whoever writes one.
class Track : public DataAsset {
 public:
  AUTHORED(Track, DataAsset, Sound, LoopCount, SoundsSettings);

  void SortingSettings();
  float SoundTime() const { return Sound ? Sound->Length() : 0; }

  Asset<engine::Sound> Sound;
  int LoopCount = 1;  // plays of the tune back to back; 0 or less repeats it until the scene ends
  std::vector<TimelineSettings> SoundsSettings;
};

class TrackManager : public Component {
 public:
  AUTHORED(TrackManager, Component, TrackTime, SetClip, _track, OffsetTime);

  // Picks a track, starts its tune and its timeline, and answers the track's index.
  int Init();
  const std::vector<Asset<Track>>& Tracks() const { return _track; }

  Event<float> TrackTime;          // the tune's length
  Event<LineType, float> SetClip;  // a note to launch, and how much of its flight has already gone
  float OffsetTime = 1.5f;         // a note's flight

 private:
  void OnFrame() override;
  void OnDestroyed() override;
  void PlayRandomTrack();
  void PlayTrack();
  void OnTrackComplete();

  std::vector<Asset<Track>> _track;
  int _index = 0;
  bool _playTrack = false;
  float _playTime = 0;
  int loopCount = 0;
  Asset<Track> _currentTrack;
  std::vector<TimelineSettings> _soundsSettings;
  PlayingSound audioHandler;
  int _randomTrackIndex = -1;
  int64_t _startFrame = -1;  // the tune moves only from the frame after the one that starts it, and so does the clock
};

}  // namespace DanceClub::DJGame
