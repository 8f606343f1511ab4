// Plays without understanding: taps, drags, whole hands, the back key and the power button, aimed mostly at things that
// react. The same seed plays the same way.
#pragma once

#include <optional>
#include <random>

#include "support/player.h"

class Toddler {
 public:
  // What she has done so far.
  struct Deeds {
    int taps = 0, drags = 0, carries = 0, hands = 0, back_keys = 0, naps = 0;
    int touches = 0, aimed = 0;  // how many touches began, and how many of them on something that reacts
  };

  Toddler(Player& player, unsigned seed) : _player(player), _random(seed) {}

  void Play(double seconds);
  void DoSomething();
  // A parent takes over, and presses whatever leads out until the map shows. Fails if it never does.
  void GoToTheMap();
  const Deeds& Done() const { return _deeds; }
  std::mt19937& Chance() { return _random; }

 private:
  void Tap();
  void Drag();
  void Carry();
  void PressBack();
  void UseBothHands();
  void SwitchOffAndOn();
  bool PressAWayOut();

  engine::Vec2 Anywhere();
  engine::Vec2 FingerDown();  // where a touch begins
  engine::Vec2 SomethingInteresting();
  std::optional<engine::Vec2> SomethingThatReacts();
  std::vector<SeenNode> Visible(const char* component);
  int Below(size_t count) { return static_cast<int>(_random() % count); }
  double UpTo(double seconds) { return seconds * (1 + Below(100)) / 100; }

  Player& _player;
  std::mt19937 _random;
  Deeds _deeds;
};
