/*
 * Plays lists of sounds, fades the current one and gives pulses a sound. The handle in
 * PlayingSound is the link: Play replaces it, while Stop and Fade act on whatever it holds.
 */
#include "toolkit/components/sound_components.h"

#include "toolkit/components/pulses.h"

namespace Game::Scripts::Components {
namespace {

constexpr size_t kMostAlreadyPlaying = 14;

}  // namespace

REGISTER(PlaySoundComponent);
REGISTER(FadePlayingSound);
REGISTER(ButtonClickSound);
REGISTER(BackButtonClickSound);
REGISTER(ButtonPulsingSound);

void PlaySoundComponent::Play() {
  // With 14 playing, one more still starts; with 15 the request is dropped and PlayingSound keeps
  // its earlier handle.
  if (AudioController::GetGroup(_streamGroup).GetAllPlaying().size() > kMostAlreadyPlaying) return;
  const AudioHandler request =
      _soundsType == SoundsType::String ? AudioController::Play(_sounds) : AudioController::Play(_audioClips);
  PlayingSound = request.Group(_streamGroup).Volume(_volume).Loop(_loop).Intervals(_delays).Start();
  if (!_loop) PlayingSound.OnComplete({this, [this] { _onComplete(); }});
}

void FadePlayingSound::Fade() {
  if (const PlayingSound& sound = Get<PlaySoundComponent>()->PlayingSound) sound.FadeVolume(Target, Duration);
}

void ButtonPulsingSound::OnCreated() {
  Get<PulsingEffect>()->OnStart.Add(this, [] { AudioController::PlaySound(SOUND_NAME); });
}

}  // namespace Game::Scripts::Components
