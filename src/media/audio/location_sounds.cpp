/*
 * Turns a kind and a number into a sound name through SoundLocationData, starts it through
 * AudioControllerBase, and keeps looping requests in one list shared by all callers. The typed
 * Play methods meet in PlaySound, while the Stop and Get methods search the list by clip name.
 * Cover pauses the list and sets a flag that PlaySound reads for later loops.
 */
#include "media/audio/location_sounds.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "media/audio/audio_controller_base.h"

namespace {

std::vector<AudioHandler> playingSounds;  // the loops, in the order of starting
bool covered = false;

// A scene change cuts the loops of the scene that goes; they leave the list with it, or it would grow over a long
// play. Those that sound on are kept, so that they can still be stopped.
void ForgetTheCutLoops() {
  // A static initialiser runs once, so one listener is added however many loops start.
  static const bool listening = [] {
    World::active_scene_changed.Add(Owner::RunLong(), [] {
      std::erase_if(playingSounds, [](const AudioHandler& request) { return !request.Handle().IsPlaying(); });
      covered = false;
    });
    return true;
  }();
  (void)listening;
}

// The lambda holds `name` by reference and must not outlive it. An absent name matches no request,
// so stopping or finding it does nothing.
auto Plays(const SoundLocationData::Name& name) {
  return [&name](const AudioHandler& request) { return name && request.HasClip(*name); };
}

}  // namespace

AudioHandler LocationSounds::PlaySound(const Name& name, bool loop, bool allowDuplicate, float volume) {
  if (!name) {
    Log::Error("Sound is missing!Name - ");
    return {};
  }
  const AudioHandler request =
      AudioControllerBase::Play(*name).Loop(loop).Volume(volume).AllowDuplicate(allowDuplicate);
  // One without a clip could never be found by name again, and would only pile up.
  if (loop && !request.Clips().empty()) {
    ForgetTheCutLoops();
    playingSounds.push_back(request);
  }
  request.Start();
  // Comes after Start, since before it there is no playing sound to pause.
  if (loop && covered) request.Handle().Pause(true);
  return request;
}

void LocationSounds::StopSound(const Name& name, bool) {
  // Searches from the back: with loops A, B, A started in that order, stopping A ends the third
  // and leaves the first.
  const auto last = std::find_if(playingSounds.rbegin(), playingSounds.rend(), Plays(name));
  if (last != playingSounds.rend()) StopSound(*last);
}

// Taken by value because the caller may pass an element of the list itself, which the erase below
// overwrites or destroys. A request that was never listed is stopped as well.
void LocationSounds::StopSound(AudioHandler request) {
  std::erase(playingSounds, request);
  request.Handle().Stop();
}

const std::vector<AudioHandler>& LocationSounds::Loops() { return playingSounds; }

void LocationSounds::Cover(bool cover) {
  // Set even when the list is empty, because PlaySound needs it for loops that start later.
  covered = cover;
  for (const AudioHandler& request : playingSounds) request.Handle().Pause(cover);
}

bool LocationSounds::IsCovered() { return covered; }

AudioHandler LocationSounds::GetPlaying(const Name& name) {
  // Searches from the front: with A, B, A it gives the first A, not the one that StopSound would
  // take.
  const auto first = std::ranges::find_if(playingSounds, Plays(name));
  return first == playingSounds.end() ? AudioHandler() : *first;
}

AudioHandler LocationSounds::PlayActivitySound(ActivityType activityType, int id, bool loop, bool allowDublicate,
                                               float volume) {
  return PlaySound(SoundLocationData::GetActivitySound(activityType, id), loop, allowDublicate, volume);
}

void LocationSounds::StopActivitySound(ActivityType activityType, int id, bool stopAll) {
  StopSound(SoundLocationData::GetActivitySound(activityType, id), stopAll);
}

AudioHandler LocationSounds::GetActivitySound(ActivityType activityType, int id) {
  return GetPlaying(SoundLocationData::GetActivitySound(activityType, id));
}

AudioHandler LocationSounds::PlayTakerSound(TakerType takerType, int id, bool loop, bool allowDublicate, float volume) {
  return PlaySound(SoundLocationData::GetTakerSound(takerType, id), loop, allowDublicate, volume);
}

void LocationSounds::StopTakerSound(TakerType takerType, int id, bool stopAll) {
  StopSound(SoundLocationData::GetTakerSound(takerType, id), stopAll);
}

AudioHandler LocationSounds::GetTakerSound(TakerType takerType, int id) {
  return GetPlaying(SoundLocationData::GetTakerSound(takerType, id));
}

AudioHandler LocationSounds::PlayActionSound(ActionsTypes actionType, int id, bool loop, bool allowDublicate,
                                             float volume) {
  return PlaySound(SoundLocationData::GeActionSound(actionType, id), loop, allowDublicate, volume);
}

void LocationSounds::StopActionSound(ActionsTypes actionType, int id, bool stopAll) {
  StopSound(SoundLocationData::GeActionSound(actionType, id), stopAll);
}

AudioHandler LocationSounds::GetActionSound(ActionsTypes actionType, int id) {
  return GetPlaying(SoundLocationData::GeActionSound(actionType, id));
}
