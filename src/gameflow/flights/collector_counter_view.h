// A counter of things collected in a game, which is bound to no stored currency: the template gameflow/collector.
#pragma once

#include "gameflow/flights/animated_objects_flight.h"
#include "toolkit/cameras/camera_components.h"
#include "toolkit/patterns/roles.h"

namespace engine {
class Label;
class Particles;
}  // namespace engine

class CollectorCounterView : public Component {
 public:
  AUTHORED(CollectorCounterView, Component, _text, _flightObjectFactory, _positionCalculation, _audioConfig,
           _animatedObjectsFlightConfig, _targetPosition, _maxCount, _count);
  using PositionCalculation = Game::Scripts::Common::PositionCalculation;

  int Count() const { return _count; }
  void SetCount(int count);
  // `position` goes through the given calculation, or else through the view's own, if it has one.
  void PlayCollectAnimation(int count, Vec3 position, Ref<PositionCalculation> positionCalculation = {});

  Event<> OnCompleted;  // after each flight

 private:
  void OnCreated() override;
  void UpdateCount(int share) { SetCount(_count + share); }

  Ref<Label> _text;
  Ref<FlightObjectFactory> _flightObjectFactory;
  Ref<PositionCalculation> _positionCalculation;
  Asset<AudioConfig> _audioConfig;
  Asset<AnimatedObjectsFlightConfig> _animatedObjectsFlightConfig;
  Ref<Node> _targetPosition;  // without one, things land on the view's own node
  int _maxCount = 10;
  int _count = 0;
  Owned<AnimatedObjectsFlight> _animatedObjectsFlight;
};

// Flies whatever a collector picks up into a view.
class CollectorToViewMediator : public Component {
 public:
  AUTHORED(CollectorToViewMediator, Component, _collectorCounterView);

  void SetCollector(Ref<Game::Scripts::Interfaces::ICollector> collector);

 private:
  Ref<CollectorCounterView> _collectorCounterView;
  Ref<Game::Scripts::Interfaces::ICollector> _collector;
};

class PlayParticleOnCollectorComplete : public Component {
 public:
  AUTHORED(PlayParticleOnCollectorComplete, Component, _collectorCounterView, _particleSystem);

 private:
  void OnCreated() override;

  Ref<CollectorCounterView> _collectorCounterView;
  Ref<Particles> _particleSystem;
};
