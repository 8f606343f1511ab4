/*
 * Runs three sources of music on one pattern: Action stops whatever sound it still holds, starts a
 * new one, keeps the handle in _music and reports through playableSound, while BreakAction stops
 * that handle and clears the played state through speakersSound. The guitar plays only when its
 * taker is a doll, and its GiveWay goes through that taker.
 */
#include "clubs/dance/devices/music_players.h"

#include "clubs/dance/lights/spotlights.h"
#include "engine/animation/clips/clip_player.h"
#include "engine/render/particles/particles.h"
#include "hub/items/activity_taker.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(MusicMachineActivity);
REGISTER(DanceBattleSpeakersSoundActivity);
REGISTER(DUVOGuitarActiviy);
REGISTER(DUVOGuitarSound);

namespace {

constexpr int kMachineTune = 3, kBattleTune = 1;
constexpr float kSpeakerVolume = 0.5f;

}  // namespace

void MusicMachineActivity::Action(Ref<ActivityTaker>) {
  isActive = true;
  // The exchange empties _music before the old sound is stopped, so a repeated Action neither
  // leaves an earlier tune running under the new one nor keeps a stale handle.
  LocationSounds::StopSound(std::exchange(_music, {}));
  _music = LocationSounds::PlayActivitySound(ActivityType::SPEAKERS, kMachineTune, true, true, kSpeakerVolume);
  anim->Trigger("Play");
  particle->Play();
  playableSound->OnClick();
}

void MusicMachineActivity::BreakAction(Ref<ActivityTaker>) {
  isActive = false;
  LocationSounds::StopSound(std::exchange(_music, {}));
  anim->Trigger("Stop");
  particle->Stop();
  speakersSound->SetPlayed(false, true);
}

// It stops only its own loop: the stage plays the same tune.
void DanceBattleSpeakersSoundActivity::Action(Ref<ActivityTaker>) {
  isActive = true;
  for (const Ref<SpotlightAnimation>& light : lightAnimations) light->StartPlay();
  LocationSounds::StopSound(std::exchange(_music, {}));
  _music = LocationSounds::PlayActivitySound(ActivityType::SPEAKERS, kBattleTune, true, true, kSpeakerVolume);
  playableSound->OnClick();
}

void DanceBattleSpeakersSoundActivity::BreakAction(Ref<ActivityTaker>) {
  isActive = false;
  for (const Ref<SpotlightAnimation>& light : lightAnimations) light->StopPlay();
  LocationSounds::StopSound(std::exchange(_music, {}));
  speakersSound->SetPlayed(false, true);
}

void DUVOGuitarActiviy::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  // On a taker that is not a doll the guitar is still marked as standing, but its images are not
  // hidden here and no music starts.
  if (taker->takerType != TakerType::PERSONAGE) return;
  ShowImages(GetNode(), false);
  LocationSounds::StopSound(std::exchange(_music, {}));
  _music = LocationSounds::PlayActivitySound(ActivityType::DUVO_GUITAR, 0, true);
  playableSound->OnClick();
}

void DUVOGuitarActiviy::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
  ShowImages(GetNode(), true);
  // With no music held, as after standing on a taker that is not a doll, there is nothing to stop,
  // and the played state is left alone.
  if (!_music) return;
  LocationSounds::StopSound(std::exchange(_music, {}));
  speakersSound->SetPlayed(false, true);
}

// The doll who plays it puts it down.
void DUVOGuitarSound::GiveWay() {
  if (activityComponent->currentTaker) activityComponent->currentTaker->BreakOff(activityComponent.Get());
}

}  // namespace Location::DanceClub
