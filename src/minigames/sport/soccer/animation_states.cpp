/*
 * Each state starts its clip on entry. Those that use PlayThenIdle also subscribe to the clip's
 * completion, which enters Idle, and Exit drops that subscription and fades the track out.
 */
#include "minigames/sport/soccer/animation_states.h"

#include "media/audio/audio_controller.h"

namespace Game::SportClub::Soccer::Scripts::Animations {
namespace {

constexpr std::array kIdles{"idle_1", "idle_2", "idle_3", "idle_4"};
constexpr float kMixOutSeconds = 0.2f;
constexpr float kStandingKickSpeed = 1.6f;  // so that the foot arrives as the ball leaves

}  // namespace

REGISTER(AnimationStateMachine);

void AnimationState::Exit() {
  // Unsubscribing keeps a clip that was cut short from pulling the machine out of the state that
  // replaced it. Run plays its clip without PlayThenIdle, so its _entry is empty here.
  if (_entry) _entry->completed.Remove(this, &AnimationState::BecomeIdle);
  _entry = {};
  _skeletonAnimation->FadeOut(0, kMixOutSeconds);
}

void AnimationState::PlayThenIdle(std::string_view animation, bool loop) {
  _entry = _skeletonAnimation->Play(animation, loop);
  _entry->completed.Add(this, &AnimationState::BecomeIdle);
}

void AnimationState::BecomeIdle() { _stateMachineHandler->Enter<Idle>(); }

void Idle::Enter() { PlayThenIdle(Random::Pick(kIdles), true); }

void Run::Enter() {
  _playingSound = AudioController::PlaySound("SFX_football_grass_run_loop").Loop(true);
  _skeletonAnimation->Play("soccer_run", true);
}

void Run::Exit() {
  _playingSound.Stop();
  AnimationState::Exit();
}

void KickIdle::Enter() {
  PlayThenIdle("soccer_attack");
  // Must follow PlayThenIdle, which fills _entry.
  _entry->speed = kStandingKickSpeed;
}

void Jump::Enter() {
  AudioController::PlaySound("SFX_football_grass_jump");
  PlayThenIdle("soccer_jump");
}

}  // namespace Game::SportClub::Soccer::Scripts::Animations
