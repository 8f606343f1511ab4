/*
 * Turns a change in a currency's count into a burst of icons, with the displayed number moving in
 * step with them. Gains and spends share one routine, which takes icons from the factory,
 * schedules each leg of the planned flight on a single timeline and adjusts the view's text along
 * the way. The stored count is not touched here, only the text. Start and end events pass up
 * through the combined animation, while the spawn and collect events drive the sounds.
 */
#include "gameflow/currencies/animated_state.h"

#include "gameflow/currencies/resource_item.h"
#include "gameflow/currencies/resource_view.h"
#include "gameflow/flights/burst_flight.h"

namespace GameResources {

REGISTER(AnimatedState);
REGISTER(Accrual);
REGISTER(Consumption);
REGISTER(ResourceViewAnimation);
REGISTER(SoundPlayer);

void AnimatedState::OnCreated() {
  _resourceView = Get<ResourceView>();
  _factory = Get<ResourceItemFactory>();
}

void AnimatedState::Accrue(int count, Vec3 spawnPosition) {
  Animate(AnimationType::Accrue, count, spawnPosition, _spawnPosition->Position());
}

void AnimatedState::Consume(int count, Vec3 target) {
  // A view that follows the count has dropped already; the icons are to count it down.
  if (_resourceView->UpdateTextByEvent()) ChangeNumber(count);
  // With 45 stored after a spend of 5, the view showed 45 and was raised to 50 above, so the
  // departing shares bring it down from there.
  Animate(AnimationType::Consume, count, _spawnPosition->Position(), target);
}

void AnimatedState::Animate(AnimationType type, int count, Vec3 start, Vec3 finish) {
  const BurstFlight flight{_dropDuration, _dropRadius, _delayBetweenItems, _pathDuration};
  const Sequence timeline(this);
  for (const BurstFlight::Leg& leg : flight.Plan(count, _maxItemsNumber)) {
    // Each icon is taken now, not when it leaves. It comes out active, so the next request to the
    // pool gets a different one.
    const Ref<Node> icon = _factory->GetItem()->GetNode();
    timeline.CallAt(leg.leaves, this, [=, this] {
      OnResourceSpawn();
      if (type == AnimationType::Consume) ChangeNumber(-leg.share);
    });
    flight.Fly(timeline, leg, icon, start, finish);
    // The number changes before the collect event, so a listener reads the new text count.
    // Deactivating the icon comes last and frees it for another burst.
    timeline.CallAt(leg.arrives, this, [=, this] {
      if (type == AnimationType::Accrue) ChangeNumber(leg.share);
      OnResourceCollected();
      icon->Deactivate();
    });
  }
  timeline.OnStart(this, [this] { OnAnimationStart(); }).Then(this, [this] { OnAnimationComplete(); });
}

void AnimatedState::ChangeNumber(int by) { _resourceView->SetTextCount(_resourceView->TextCount() + by); }

void ResourceViewAnimation::OnCreated() {
  _consumeState = Get<Consumption>();
  _accrueState = Get<Accrual>();
  for (const Ref<AnimatedState>& state : {_consumeState, _accrueState}) {
    state->OnAnimationStart.Add(this, [this] { OnAnimationStart(); });
    state->OnAnimationComplete.Add(this, [this] { OnAnimationComplete(); });
  }
}

void SoundPlayer::OnCreated() {
  _soundCallers = GetNode()->GetAll<ISoundCaller>();
  for (const Ref<ISoundCaller>& caller : _soundCallers) {
    caller->OnResourceSpawn.Add(this, [this] { Play("counter0"); });
    caller->OnResourceCollected.Add(this, [this] { Play("Collect"); });
  }
}

void SoundPlayer::Play(std::string_view sound) const {
  if (IsLive()) PlayUnlessCrowded(sound, MAX_NUMBER_OF_PLAYABLE_SOUNDS);
}

}  // namespace GameResources
