// Plays the hub's sounds of items, places and actions by kind and number, and keeps the looping ones so that they can
// be found and stopped again. A loop stays listed until it is stopped here, or until a scene change cuts it.
#pragma once

#include "media/audio/audio_handler.h"
#include "media/audio/sound_location_data.h"

class LocationSounds {
 public:
  using Name = SoundLocationData::Name;

  // Each gives none, and logs an error, when the table has no such entry.
  static AudioHandler PlayActivitySound(ActivityType activityType, int id = 0, bool loop = false,
                                        bool allowDublicate = true, float volume = 1);
  static AudioHandler PlayTakerSound(TakerType takerType, int id = 0, bool loop = false, bool allowDublicate = true,
                                     float volume = 1);
  static AudioHandler PlayActionSound(ActionsTypes actionType, int id = 0, bool loop = false,
                                      bool allowDublicate = true, float volume = 1);
  static AudioHandler PlaySound(const Name& name, bool loop = false, bool allowDuplicate = true, float volume = 1);

  // Each stops one loop of that sound, the one started last, whatever `stopAll` says.
  static void StopActivitySound(ActivityType activityType, int id = 0, bool stopAll = false);
  static void StopTakerSound(TakerType takerType, int id = 0, bool stopAll = false);
  static void StopActionSound(ActionsTypes actionType, int id = 0, bool stopAll = false);
  static void StopSound(const Name& name, bool stopAll = false);

  static void StopSound(AudioHandler request);
  static void StopActionSound(AudioHandler request) { StopSound(std::move(request)); }

  // Each gives the loop of that sound that was started first, or none.
  static AudioHandler GetActivitySound(ActivityType activityType, int id = 0);
  static AudioHandler GetTakerSound(TakerType takerType, int id = 0);
  static AudioHandler GetActionSound(ActionsTypes actionType, int id = 0);
  static AudioHandler GetPlaying(const Name& name);
  static const std::vector<AudioHandler>& Loops();

  // A screen that covers the club, the doll maker's, pauses its loops, and those that start meanwhile start paused,
  // so that no steps or fountains are heard where there are none. The scene's end uncovers it.
  static void Cover(bool covered);
  static bool IsCovered();
};
