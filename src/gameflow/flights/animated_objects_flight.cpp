/*
 * Sends pooled objects from one point to another, on one timeline for each Play. BurstFlight plans
 * the legs; for each leg the factory supplies an object, and the timeline announces it, moves it,
 * reports it collected and disables it, which returns it to the pool. OnCompleted follows once the
 * whole timeline has ended.
 */
#include "gameflow/flights/animated_objects_flight.h"

#include <algorithm>

REGISTER(AnimatedObjectsFlightConfig);
REGISTER(AudioConfig);
REGISTER(FlightObject);
REGISTER(FlightObjectFactory);

AnimatedObjectsFlightConfig& AnimatedObjectsFlightConfig::Initialize(float dropDuration, float dropRadius,
                                                                     float delayBetweenItems, float pathDuration) {
  _dropDuration = dropDuration;
  _dropRadius = dropRadius;
  _delayBetweenItems = delayBetweenItems;
  _pathDuration = pathDuration;
  return *this;
}

Ref<IFlightObject> FlightObjectFactory::CreateObject() {
  using namespace Game::Scripts::PoolModule;
  ActionGetObjectCondition<FlightObject> firstFree([](const std::vector<Ref<FlightObject>>& objects) {
    const auto free =
        std::ranges::find_if(objects, [](Ref<FlightObject> each) { return !each->GetNode()->IsSelfActive(); });
    return free == objects.end() ? nullptr : *free;
  });
  ActionObjectFactory<FlightObject> copier([this] { return MakeCopy(_template, _parent); });
  const Ref<FlightObject> object = _pool.GetObjectOrNull(&firstFree, &copier);
  // Being active marks the object as taken. Without this the next call would find it free and hand
  // it out twice.
  object->GetNode()->Activate();
  return object;
}

// A missing config is replaced by a default one, so Play can read it unchecked; a missing audio
// config stays null and is tested before each sound.
AnimatedObjectsFlight::AnimatedObjectsFlight(Ref<IFlightObjectFactory> flightObjectFactory, Ref<Node> tweenLink,
                                             Asset<AudioConfig> audioConfig,
                                             Asset<AnimatedObjectsFlightConfig> animatedObjectsFlightConfig)
    : _animatedObjectsFlightConfig(animatedObjectsFlightConfig ? std::move(animatedObjectsFlightConfig)
                                                               : std::make_shared<AnimatedObjectsFlightConfig>()),
      _flightObjectFactory(flightObjectFactory),
      _tweenLink(tweenLink),
      _audioConfig(std::move(audioConfig)) {}

void AnimatedObjectsFlight::Play(int count, int maxCount, Vec3 from, Vec3 to, Callback<int> onSpawn,
                                 Callback<int> onCollected) {
  const AnimatedObjectsFlightConfig& config = *_animatedObjectsFlightConfig;
  const BurstFlight flight{config.DropDuration(), config.DropRadius(), config.DelayBetweenItems(),
                           config.PathDuration()};
  const Sequence timeline(this);
  for (const BurstFlight::Leg& leg : flight.Plan(count, maxCount)) {
    // Objects are taken while the timeline is built, not when they leave, so ten legs need ten
    // objects at once.
    const Ref<IFlightObject> object = _flightObjectFactory->CreateObject();
    // Copies the leg and the handler, as it runs after Play has returned and the plan is gone.
    timeline.CallAt(leg.leaves, this, [=, this] {
      if (_audioConfig) _audioConfig->PlayOnSpawn();
      onSpawn(leg.share);
    });
    flight.Fly(timeline, leg, object->Transform(), from, to);
    timeline.CallAt(leg.arrives, this, [=, this] {
      if (_audioConfig) _audioConfig->PlayOnCollected();
      onCollected(leg.share);
      // Comes last, so that a Play started by onCollected cannot be given this object while it is
      // still in use here.
      object->Disable();
    });
  }
  timeline.Then(this, [this] { OnCompleted(); }).DiesWith(_tweenLink);
}
