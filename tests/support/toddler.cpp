#include "support/toddler.h"

#include <array>

#include "support/finger.h"

using engine::Vec2;

namespace {

constexpr int kFingers = 3;
constexpr double kParentsPatience = 300;
// The doll maker has no way back: it is left by finishing the doll, and it covers the club's own.
constexpr std::array kWaysOut{"Accept", "Leave", "Close", "Cancel",    "Resume",
                              "Home",   "Back",  "Exit",  "Menu/Play", "Creation/Complete"};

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
  if (!_player.IsRunning()) _player.Restart();
  const int roll = Below(100);
  try {
    if (roll < 33) return Tap();
    if (roll < 55) return Drag();
    if (roll < 72) return Carry();
    if (roll < 82) return UseBothHands();
    if (roll < 84) return PressBack();
    if (roll < 86) return SwitchOffAndOn();
    _player.Wait(UpTo(3));
  } catch (const std::runtime_error&) {
    if (!_player.HasQuit()) throw;
  }
}

void Toddler::Tap() {
  const Vec2 here = FingerDown();
  ++_deeds.taps;
  _player.Tap(here);
}

void Toddler::Drag() {
  const Vec2 here = FingerDown(), there = SomethingInteresting();
  ++_deeds.drags;
  _player.Drag(here, there, UpTo(0.6));
}

void Toddler::PressBack() {
  ++_deeds.back_keys;
  _player.PressKey("Escape");
}

// Something that can be picked up, onto something that takes things: what a club is for.
void Toddler::Carry() {
  const std::vector<SeenNode> things = Visible("MovableActivity"), places = Visible("ActivityTaker");
  if (things.empty() || places.empty()) return Drag();
  ++_deeds.carries, ++_deeds.touches, ++_deeds.aimed;
  _player.Drag(things[Below(things.size())].screen, places[Below(places.size())].screen, 0.2 + UpTo(0.6));
}

void Toddler::UseBothHands() {
  ++_deeds.hands;
  for (int finger = 0; finger < kFingers; ++finger) _player.Press(FingerDown(), finger);
  for (int stroke = 0; stroke < kFingers; ++stroke) {
    const Vec2 target = Anywhere();
    const double seconds = UpTo(0.3);
    _player.MoveTo(target, seconds, Below(kFingers));
  }
  const int first = Below(kFingers);
  for (int finger = 0; finger < kFingers; ++finger) _player.Lift((first + finger) % kFingers);
}

// With something in her hand.
void Toddler::SwitchOffAndOn() {
  ++_deeds.naps;
  _player.Press(FingerDown());
  _player.MoveTo(Anywhere(), 0.1);
  _player.Pause();
  _player.Wait(UpTo(2));
  _player.Resume();
  _player.Lift();
}

Vec2 Toddler::Anywhere() {
  const Vec2 screen = _player.ScreenSize();
  const int x = Below(static_cast<size_t>(screen.x));
  return Vec2(x, Below(static_cast<size_t>(screen.y)));
}

std::vector<SeenNode> Toddler::Visible(const char* component) {
  if (!_player.IsRunning()) _player.Restart();
  std::vector<SeenNode> things = _player.FindAll(component);
  std::erase_if(things, [](const SeenNode& thing) { return !thing.visible; });
  return things;
}

std::optional<Vec2> Toddler::SomethingThatReacts() {
  // Screens of buttons have no colliders, and games often no buttons.
  const bool wants_button = Below(4) == 0;
  std::vector<SeenNode> things = Visible(wants_button ? "engine::Button" : "engine::Collider");
  if (things.empty()) things = Visible(wants_button ? "engine::Collider" : "engine::Button");
  // She is slow to find the way out, or she would see little of any scene.
  if (Below(20) > 0) std::erase_if(things, [](const SeenNode& thing) { return thing.path.ends_with("Home"); });
  if (things.empty()) return std::nullopt;
  return things[Below(things.size())].screen;
}

Vec2 Toddler::SomethingInteresting() {
  if (Below(5) == 0) return Anywhere();
  const std::optional<Vec2> thing = SomethingThatReacts();
  return thing ? *thing : Anywhere();
}

Vec2 Toddler::FingerDown() {
  ++_deeds.touches;
  if (Below(5) == 0) return Anywhere();
  const std::optional<Vec2> thing = SomethingThatReacts();
  if (!thing) return Anywhere();
  ++_deeds.aimed;
  return *thing;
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
    if (_player.Sees(kFinger)) {
      FollowTheFinger(_player);
    } else if (!PressAWayOut() || Below(4) == 0) {
      DoSomething();
    }
    if (!_player.IsRunning()) _player.Restart();
    _player.Wait(1);
  }
}
