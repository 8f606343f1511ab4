/*
 * Reports racers at the finish, and hands out the start direction and the next track, whose index
 * is kept in the settings between races.
 */
#include "minigames/water/slide/track.h"

#include "engine/platform/settings.h"

namespace Game::WaterClub::WaterSlide::Scripts {
namespace {

constexpr std::string_view TRACK_INDEX_KEY = "WaterSlide_tracks";

}  // namespace

REGISTER(FinishChecker);
REGISTER(Track);
REGISTER(TracksProvider);

void FinishChecker::OnTriggerEnter(Ref<Collider> other) {
  if (const auto racer = other->Get<Interfaces::IIdentifier<Entity>>()) OnFinished(racer->Identifier());
}

DirectionSource Track::BeginMovementDirectionCalculation() {
  // Made on the first call and shared by the later ones.
  if (!_beginCalculation) _beginCalculation = std::make_shared<ConstantMovementDirectionCalculation>(_initialDirection);
  return _beginCalculation;
}

Ref<Track> TracksProvider::GetTrackPrefab() const {
  int index = Settings::GetInt(TRACK_INDEX_KEY);
  if (index < 0 || index > _maxIndexTrack) index = 0;
  // With _maxIndexTrack 2 the indices run 0, 1, 2, 0. The next one is stored before the race,
  // whatever its outcome.
  Settings::SetInt(TRACK_INDEX_KEY, index < _maxIndexTrack ? index + 1 : 0);
  Settings::Flush();
  return FindTemplate<Track>(_path + std::to_string(index));
}

}  // namespace Game::WaterClub::WaterSlide::Scripts
