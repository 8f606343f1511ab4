// The commands of docs/driver.md. They give the game a player's input and look at it; none calls game code.
#pragma once

#include <map>
#include <string_view>

#include "engine/core/data.h"
#include "engine/core/math.h"

namespace drive {

class Playback;

class Commands {
 public:
  explicit Commands(Playback& playback) : _playback(playback) {}

  // Carries out one line and gives its answer, whatever is wrong with it. If the game has quit by then, it is shut
  // down.
  engine::Data Answer(std::string_view line);

 private:
  using Data = engine::Data;

  Data Dispatch(const Data& request);

  // Each gives the members that it adds to the answer, and throws what is wrong.
  Data Wait(const Data& request);
  Data Until(const Data& request);
  Data Touch(const Data& request);
  Data Tap(const Data& request);
  Data Drag(const Data& request);
  Data Wheel(const Data& request);
  Data PressKey(const Data& request);
  Data Type(const Data& request);
  Data App(const Data& request);
  Data Events(const Data& request);
  Data Stats(const Data& request);
  Data Frames(const Data& request);

  int FreeFinger() const;
  void Land(int finger, engine::Vec2 point);
  void Slide(int finger, engine::Vec2 point, double seconds);
  void Lift(int finger, engine::Vec2 point);
  engine::Vec2& PointOfFinger(int finger);

  Playback& _playback;
  std::map<int, engine::Vec2> _fingers;  // those that are down, in the engine's pixels
};

}  // namespace drive
