/*
 * Finds the row for a key in one of the authored tables and hands its clip's name to
 * AudioController. Playing and stopping both go by name and no handle is kept, so two rows whose
 * clips share a name cannot be told apart when stopping.
 */
#include "media/audio/sound_data.h"

#include <algorithm>

#include "media/audio/audio_controller.h"

REGISTER(SoundData);

namespace {

// Empty, which plays and stops nothing, when there is no such row or it has no clip.
template <class Row, class Key>
std::string ClipName(const std::vector<Row>& rows, Key Row::* column, Key key, Asset<Sound> Row::* clip) {
  // Decided at compile time: kinds are logged by name, while the integer track ids never reach
  // NameOf.
  if constexpr (std::is_enum_v<Key>) Log::Info("{}", NameOf(key));
  const auto row = std::ranges::find(rows, key, column);
  // The row test must come first, as end() may not be dereferenced. A missing row and a null clip
  // then take the same branch.
  return row != rows.end() && (*row).*clip ? ((*row).*clip)->Name() : "";
}

}  // namespace

void SoundData::Play(int id, bool loop) const {
  PlaySound(ClipName(_tracks, &AudioTrackItem::Id, id, &AudioTrackItem::AudioClip), loop);
}

void SoundData::Stop(int id, bool) const {
  StopSound(ClipName(_tracks, &AudioTrackItem::Id, id, &AudioTrackItem::AudioClip));
}

void SoundData::PlaySound(std::string_view name, bool loop) const {
  AudioController::PlaySound(name, StreamGroup::FX, 1, loop);
}

void SoundData::StopSound(std::string_view name) const { AudioController::StopSound(name); }

void SoundData::PlayActivitySound(ActivityType activityType) const {
  using Row = StationaryActivitySounds;
  PlaySound(ClipName(_stationaryActivitySounds, &Row::ActivityType, activityType, &Row::ClickSound));
}

void SoundData::PlayTakerSound(TakerType takerType) const {
  PlaySound(ClipName(_takerSounds, &TakerSounds::TakerType, takerType, &TakerSounds::TakerSound));
}

void SoundData::PlayStartDragSound(ActivityType activityType) const {
  using Row = MovableActivitySounds;
  // StopSound with this clip's name ends the loop; PlayEndDragSound starts its own clip and makes
  // no call to stop this one.
  PlaySound(ClipName(_movableActivitySounds, &Row::ActivityType, activityType, &Row::StartDragSound), true);
}

void SoundData::PlayEndDragSound(ActivityType activityType) const {
  using Row = MovableActivitySounds;
  PlaySound(ClipName(_movableActivitySounds, &Row::ActivityType, activityType, &Row::EndDragSound));
}
