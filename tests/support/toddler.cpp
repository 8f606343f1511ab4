#include "support/toddler.h"

#include <array>

using engine::Vec2;

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 720;
constexpr int kFingers = 3;
constexpr double kParentsPatience = 300;
constexpr std::array kWaysOut{"Accept", "Leave", "Close", "Cancel", "Resume", "Home", "Back", "Exit", "Menu/Play"};

}  // namespace

void Toddler::Play(double seconds) {
  for (double played = 0; played < seconds;) {
    const double before = _player.Time();
    DoSomething();
    played += std::max(0.0, _player.Time() - before);  // a restart sets the clock back
    _player.ForgetEvents();
  }
}

void Toddler::DoSomething() {
  const int roll = Below(100);
  const Vec2 here = SomethingInteresting(), there = SomethingInteresting();
  try {
    if (roll < 35) return _player.Tap(here);
    if (roll < 72) return _player.Drag(here, there, UpTo(0.6));
    if (roll < 82) return UseBothHands();
    if (roll < 84) return _player.PressKey("Escape");
    if (roll < 86) return SwitchOffAndOn();
    _player.Wait(UpTo(3));
  } catch (const std::runtime_error&) {
    if (!_player.HasQuit()) throw;
  }
}

void Toddler::UseBothHands() {
  for (int finger = 0; finger < kFingers; ++finger) _player.Press(SomethingInteresting(), finger);
  for (int stroke = 0; stroke < kFingers; ++stroke) {
    const Vec2 target = SomethingInteresting();
    const double seconds = UpTo(0.3);
    _player.MoveTo(target, seconds, Below(kFingers));
  }
  const int first = Below(kFingers);
  for (int finger = 0; finger < kFingers; ++finger) _player.Lift((first + finger) % kFingers);
}

// With something in her hand.
void Toddler::SwitchOffAndOn() {
  _player.Press(SomethingInteresting());
  _player.MoveTo(Anywhere(), 0.1);
  _player.Pause();
  _player.Wait(UpTo(2));
  _player.Resume();
  _player.Lift();
}

Vec2 Toddler::Anywhere() {
  const int x = Below(kScreenWidth);
  return Vec2(x, Below(kScreenHeight));
}

Vec2 Toddler::SomethingInteresting() {
  if (!_player.IsRunning()) _player.Restart();
  const int roll = Below(10);
  if (roll < 2) return Anywhere();
  std::vector<SeenNode> things = _player.FindAll(roll < 4 ? "engine::Button" : "engine::Collider");
  // She is slow to find the way out, or she would see little of any scene.
  const bool spares_home = Below(20) > 0;
  std::erase_if(things,
                [&](const SeenNode& thing) { return !thing.visible || (spares_home && thing.path.ends_with("Home")); });
  return things.empty() ? Anywhere() : things[Below(things.size())].screen;
}

bool Toddler::PressAWayOut() {
  std::vector<SeenNode> exits;
  for (const char* name : kWaysOut)
    std::ranges::copy_if(_player.FindAll(name), std::back_inserter(exits), &SeenNode::visible);
  if (exits.empty()) return false;
  _player.Tap(exits[Below(exits.size())].screen);
  return true;
}

void Toddler::GoToTheMap() {
  if (!_player.IsRunning()) _player.Restart();
  for (double spent = 0; _player.Scene() != "Map"; ++spent) {
    if (spent > kParentsPatience) _player.Until("Map", 1);
    // A lesson or a dialogue may stand in the way, and has to be played.
    if (!PressAWayOut() || Below(4) == 0) DoSomething();
    if (!_player.IsRunning()) _player.Restart();
    _player.Wait(1);
  }
}
