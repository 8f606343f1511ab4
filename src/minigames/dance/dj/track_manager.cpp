#include "minigames/dance/dj/track_manager.h"

#include <algorithm>

#include "media/audio/audio_controller.h"

namespace DanceClub::DJGame {

REGISTER(Track);
REGISTER(TrackManager);

void Track::SortingSettings() { std::ranges::stable_sort(SoundsSettings, {}, &TimelineSettings::Time); }

int TrackManager::Init() {
  PlayRandomTrack();
  // The clock starts 0.9 flights in: a note launched now is over its button as the tune reaches its time.
  _playTime += OffsetTime - 0.1f * OffsetTime;
  _playTrack = true;
  PlayTrack();
  _startFrame = Clock::Frame();
  return _randomTrackIndex;
}

void TrackManager::PlayRandomTrack() {
  if (_track.empty()) throw std::logic_error("The DJ game has no tracks");
  _randomTrackIndex = Random::Int(0, static_cast<int>(_track.size()));
  _currentTrack = _track[_randomTrackIndex];
  _soundsSettings = _currentTrack->SoundsSettings;
  // The game lasts one play of the tune, whatever the loop count.
  TrackTime(_currentTrack->SoundTime());
}

void TrackManager::PlayTrack() {
  if (!_currentTrack) return;
  audioHandler = AudioController::PlaySound(_currentTrack->Sound, StreamGroup::MUSIC, 1, false);
  audioHandler.OnComplete({this, &TrackManager::OnTrackComplete});
  ++loopCount;
}

void TrackManager::OnTrackComplete() {
  if (loopCount != _currentTrack->LoopCount) {
    PlayTrack();
  } else {
    _playTrack = false;  // what has not fired by now is dropped
  }
}

void TrackManager::OnFrame() {
  if (!_playTrack || _index == std::ssize(_soundsSettings) || Clock::Frame() == _startFrame) return;
  _playTime += Clock::Delta();
  // One entry a frame: those due together go out on the frames that follow.
  if (_playTime >= _soundsSettings[_index].Time) SetClip(_soundsSettings[_index++].Type, 0);
}

void TrackManager::OnDestroyed() {
  if (audioHandler.IsPlaying()) audioHandler.Stop();
}

}  // namespace DanceClub::DJGame
