// Plays without understanding: taps, drags, whole hands, the back key and the power button, aimed mostly at things that
// react. The same seed plays the same way.
#pragma once

#include <random>

#include "support/player.h"

class Toddler {
 public:
  Toddler(Player& player, unsigned seed) : _player(player), _random(seed) {}

  void Play(double seconds);
  // A parent takes over, and presses whatever leads out until the map shows. Fails if it never does.
  void GoToTheMap();

 private:
  void DoSomething();
  void UseBothHands();
  void SwitchOffAndOn();
  bool PressAWayOut();

  engine::Vec2 Anywhere();
  engine::Vec2 SomethingInteresting();
  int Below(size_t count) { return static_cast<int>(_random() % count); }
  double UpTo(double seconds) { return seconds * (1 + Below(100)) / 100; }

  Player& _player;
  std::mt19937 _random;
};
