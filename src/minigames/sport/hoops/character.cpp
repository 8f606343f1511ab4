/*
 * Moves the racers through the hoops and sets the opponent's pace. JumpTo queues orders, and a
 * single routine, TakeJumps, carries them out in turn, telling the hoop, counting the score and
 * then calling back. EnemyGameProcess feeds the same queue on a timer whose delay shrinks as the
 * player draws ahead.
 */
#include "minigames/sport/hoops/character.h"

#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"
#include "engine/animation/tween/tween.h"
#include "media/audio/audio_controller.h"

namespace Game::SportClub::Hoops::Scripts {

REGISTER(Character);
REGISTER(EnemyGameProcess);

constexpr float kLongestDelay = 2, kShortestDelay = 0.5f;
constexpr float kLeadForShortestDelay = 10;

void Character::Initialize(::Character character, CharacterSkin characterSkin, Entities entity, bool isPlayJumpSound) {
  _name = characterSkin.Name();
  _identifier = entity;
  _isPlayJumpSound = isPlayJumpSound;
  // Changes the by-value parameter, and has to come before SetSkinVariant so that the skin is
  // applied in this pose.
  CharacterSkinExtensions::ChangeStandingTo(characterSkin, StandingPose::ThreeQuarters);
  _skeletonAnimation->Get<SkeletonAnimationInitializer>()->Initialize(character);
  _skeletonAnimation->Get<SkinVariantSetter>()->SetSkinVariant(character, characterSkin);
  _skeletonAnimation->Get<Fliper>()->Flip(characterSkin);
  _skeletonAnimation->Play("idle_1", true);
}

// Idle starts before the callback runs, so an animation chosen by the callback is not overwritten.
void Character::MoveTo(Vec3 position, float speed, Callback<> callback) {
  _skeletonAnimation->Play("walk", true);
  Tween::Move(GetNode(), position, speed)
      .BySpeed()
      .Ease(Ease::Linear)
      .Then(this, [this] { _skeletonAnimation->Play("idle_1", true); })
      .Then(std::move(callback));
}

void Character::JumpTo(Ref<Hoop> hoop, Callback<> callback) {
  _jumps.push_back({hoop, std::move(callback)});
  // A routine already at work will reach the new order by itself; restarting it would break off
  // the current jump.
  if (!_jumping) RestartRoutine(_jumping, TakeJumps());
}

void Character::ActivateNextAnimation(std::string_view animationName) {
  _animationAfterJump = animationName;
  // The callbacks of dropped jumps are not called. A jump under way ends the loop in TakeJumps,
  // which then plays the stored animation.
  _jumps.clear();
  if (!_jumping) _skeletonAnimation->Play(animationName, true);
}

Routine Character::TakeJumps() {
  while (!_jumps.empty()) {
    // Copied and removed before the wait, so clearing the queue in mid-jump leaves this order
    // intact.
    const Order order = _jumps.front();
    _jumps.pop_front();
    co_await Leap(order.hoop);
    order.hoop->HandleOnJumpCompleted(*this);
    ++Score;
    order.done();
  }
  _skeletonAnimation->Play(_animationAfterJump, true);
}

Routine Character::Leap(Ref<Hoop> hoop) {
  if (_isPlayJumpSound) AudioController::PlaySound(std::string_view(Random::Pick(_jumpSounds)));
  const JumpAnimationData& style = Random::Pick(_jumpAnimationData);
  co_await PlayQuickly(style.JumpStart);
  const TrackHandle flight = PlayQuickly(style.JumpFly);
  // The clip runs at _jumpTimeScale, so the move is shortened to match: a one-second clip at scale
  // 2 gives half a second. The hoop's position is read once, at take-off.
  Tween::Move(GetNode(), hoop->GetNode()->Position(), flight->Duration() / _jumpTimeScale).Ease(Ease::Linear);
  co_await flight;
  co_await PlayQuickly(style.JumpEnd);
}

TrackHandle Character::PlayQuickly(std::string_view animation) {
  const TrackHandle entry = _skeletonAnimation->Play(animation);
  entry->speed = _jumpTimeScale;
  return entry;
}

void EnemyGameProcess::Initialize(Ref<Character> enemy, Ref<Node> player) {
  _enemy = enemy;
  _player = player;
}

Routine EnemyGameProcess::Race() {
  while (true) {
    co_await Seconds(_delayForJump);
    // The hoop is fetched before it leaves the row's queue, so the next round gets the one after
    // it. The jump itself may still wait behind earlier ones.
    _enemy->JumpTo(_hoopsFactory->GetCurrentHoop(_rowIndex));
    _hoopsFactory->RemoveFirstHoopFromQueue(_rowIndex);
    AdjustEnemyDelayForJump();
  }
}

void EnemyGameProcess::AdjustEnemyDelayForJump() {
  const float lead = _player->Position().x - _enemy->GetNode()->Position().x;
  // A lead of 5 gives 1.25 seconds. Level with the player or ahead of her, the opponent waits the
  // full 2; from 10 behind, 0.5.
  _delayForJump = Lerp(kLongestDelay, kShortestDelay, Saturate(lead / kLeadForShortestDelay));
}

}  // namespace Game::SportClub::Hoops::Scripts
