// Collected things flying into a counter, with the flight's settings, sounds and pool.
#pragma once

#include "gameflow/flights/burst_flight.h"
#include "media/audio/sound_name.h"
#include "toolkit/pools/pool_system.h"

class AnimatedObjectsFlightConfig : public DataAsset {
 public:
  AUTHORED(AnimatedObjectsFlightConfig, DataAsset, _dropDuration, _dropRadius, _delayBetweenItems, _pathDuration);

  AnimatedObjectsFlightConfig& Initialize(float dropDuration, float dropRadius, float delayBetweenItems,
                                          float pathDuration);
  float DropDuration() const { return _dropDuration; }
  float DropRadius() const { return _dropRadius; }
  float DelayBetweenItems() const { return _delayBetweenItems; }
  float PathDuration() const { return _pathDuration; }

 private:
  // Also the settings of a flight that is given no config.
  float _dropDuration = 0.3f, _dropRadius = 1, _delayBetweenItems = 0.1f, _pathDuration = 1;
};

class AudioConfig : public DataAsset {
 public:
  AUTHORED(AudioConfig, DataAsset, _audioNameOnSpawn, _audioNameOnCollected);

  void PlayOnSpawn() const { PlayUnlessCrowded(_audioNameOnSpawn, MAX_NUMBER_OF_PLAYABLE_SOUNDS); }
  void PlayOnCollected() const { PlayUnlessCrowded(_audioNameOnCollected, MAX_NUMBER_OF_PLAYABLE_SOUNDS); }

 private:
  // One limit is handed to PlayUnlessCrowded for both sounds, so a large burst need not sound once
  // for each object.
  static constexpr int MAX_NUMBER_OF_PLAYABLE_SOUNDS = 12;

  SoundName _audioNameOnSpawn, _audioNameOnCollected;
};

// What a flight asks of an object: a node to move, and a Disable that ends its use on arrival.
struct IFlightObject {
  virtual ~IFlightObject() = default;
  virtual Ref<Node> Transform() const = 0;
  virtual void Disable() = 0;
};

// Play calls CreateObject once for each leg while it builds the timeline, so an implementation
// must not give the same object again until it is disabled.
struct IFlightObjectFactory {
  virtual ~IFlightObjectFactory() = default;
  virtual Ref<IFlightObject> CreateObject() = 0;
};

// Its node's active state doubles as the pool's mark: deactivating the node elsewhere during a
// flight would free the object for another one while the first still moves it.
class FlightObject : public Component, public IFlightObject {
 public:
  AUTHORED(FlightObject, Component);

  Ref<Node> Transform() const override { return GetNode(); }
  void Disable() override { GetNode()->Deactivate(); }
};

class FlightObjectFactory : public Component, public IFlightObjectFactory {
 public:
  AUTHORED(FlightObjectFactory, Component, _template, _parent);

  // An active one; disabling it gives it back.
  Ref<IFlightObject> CreateObject() override;

 private:
  // Copied under _parent when no pooled object is free.
  Ref<FlightObject> _template;
  Ref<Node> _parent;
  Game::Scripts::PoolModule::PoolSystem<FlightObject> _pool;
};

// Each Play builds its own timeline, so flights may overlap; they share the factory, the settings
// and OnCompleted.
class AnimatedObjectsFlight : public Object {
 public:
  // Running flights end, without completing, when `tweenLink` is destroyed. Without a config the defaults apply.
  AnimatedObjectsFlight(Ref<IFlightObjectFactory> flightObjectFactory, Ref<Node> tweenLink,
                        Asset<AudioConfig> audioConfig, Asset<AnimatedObjectsFlightConfig> animatedObjectsFlightConfig);

  // The handlers get each object's share of `count`.
  void Play(int count, int maxCount, Vec3 from, Vec3 to, Callback<int> onSpawn = {}, Callback<int> onCollected = {});

  // Fires once for each Play that runs to its end, without telling which.
  Event<> OnCompleted;

 private:
  Asset<AnimatedObjectsFlightConfig> _animatedObjectsFlightConfig;
  Ref<IFlightObjectFactory> _flightObjectFactory;
  Ref<Node> _tweenLink;
  Asset<AudioConfig> _audioConfig;
};
