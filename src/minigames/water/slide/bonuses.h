// Diamonds on the slide, and the magnet that draws them in. Only the player collects.
#pragma once

#include "minigames/water/slide/animation_states.h"
#include "minigames/water/slide/race.h"

namespace engine {
class Image;
}

namespace Game::WaterClub::WaterSlide::Scripts {
inline namespace MagnetBonus {

// Magnet looks for this interface on whatever enters its zone and passes over things that lack it.
struct IMagnetizable {
  virtual ~IMagnetizable() = default;
  virtual void Activate(Ref<Node> magnet) = 0;
};

// The flight takes the same time from any distance, so a farther object flies faster.
class FlyableMagnetizableObject : public Component, public IMagnetizable {
 public:
  AUTHORED(FlyableMagnetizableObject, Component, _flightDuration);

  void Activate(Ref<Node> magnet) override;

 private:
  float _flightDuration = 0.5f;
};

// Belongs to the racer, not to the pick-up. The effect is simply the zone's collider being enabled
// for _duration seconds; the relay forwards what enters it to Attract.
class Magnet : public Component {
 public:
  AUTHORED(Magnet, Component, _zoneRelay, _zone, _duration, _animationStateMachine);

  // A second activation does not put off the end of the first.
  void Activate();
  float Duration() const { return _duration; }

  // Fires at every activation, and MagnetUIProgress starts its countdown from it.
  Event<> OnActivate;

 private:
  void OnCreated() override { _zoneRelay->OnEnter.Add(this, &Magnet::Attract); }
  void Attract(Ref<Collider> other);

  Ref<::Game::Scripts::Common::TriggerEnterRelay> _zoneRelay;
  Ref<Collider> _zone;
  float _duration = 5;
  Ref<AnimationStateMachine> _animationStateMachine;
  std::vector<Ref<IMagnetizable>> _magnetizables;  // each is attracted once in a race
};

// The pick-up on the slide. It serves once, as it hides its node at the first touch of something
// with a Magnet.
class MagnetActivator : public Component, public ContactListener {
 public:
  AUTHORED(MagnetActivator, Component);

  void OnTriggerEnter(Ref<Collider> other) override;
};

// A bar that empties while the magnet works and hides itself at the end. Initialize must run
// before the first activation, as it copies the duration and subscribes.
class MagnetUIProgress : public Component {
 public:
  AUTHORED(MagnetUIProgress, Component, _filler);

  void Initialize(Ref<Magnet> magnet);

 private:
  void CountDown();

  Ref<Image> _filler;
  float _duration = 0;
};

}  // namespace MagnetBonus

inline namespace CollectSystem {

// Inherits the flight, so a magnet can draw it in, but it is collected by touch alone: flown in or
// run into, it takes the same path.
class DiamondCollectable : public FlyableMagnetizableObject, public ContactListener {
 public:
  AUTHORED(DiamondCollectable, FlyableMagnetizableObject, Count);

  void OnCollect() { GetNode()->Deactivate(); }
  void OnTriggerEnter(Ref<Collider> other) override;

  // What one diamond adds to the total, so three of them at 5 give 15.
  int Count = 5;
};

// Keeps the sum that Game later pays out as the reward. Initialize must come before the first
// Collect, which uses the handler to show the taking.
class Collector : public Component, public Interfaces::ICollectorOf<DiamondCollectable> {
 public:
  AUTHORED(Collector, Component, _totalCount);

  void Initialize(Ref<IStateMachineHandler> handler) { _animationStateMachineHandler = handler; }
  void Collect(Ref<DiamondCollectable> collectable) override;
  int TotalCount() const override { return _totalCount; }

 private:
  Ref<IStateMachineHandler> _animationStateMachineHandler;
  int _totalCount = 0;
};

}  // namespace CollectSystem
}  // namespace Game::WaterClub::WaterSlide::Scripts
