/*
 * Answers the driver's requests, one JSON line at a time. Answer parses the line and Dispatch
 * picks the handler by the word under "do"; the handler's results are then laid over the common
 * fields. Touches, keys and waiting run frames through the playback, so the game has seen the
 * input by the time the answer goes out. Fingers that are down are remembered between requests
 * with their last points, which lets one request land a finger and a later one move or lift it.
 */
#include "drive/commands.h"

#include <utility>

#include "drive/inspection.h"
#include "drive/node_view.h"
#include "drive/playback.h"
#include "drive/query.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

using namespace engine;

constexpr double kTapSeconds = 0.1;
constexpr double kDragSeconds = 0.5;
// Before a drag lets go, so that it drops and does not fling.
constexpr double kRestSeconds = 0.1;
constexpr double kUntilSeconds = 60;

// Without a fallback the key is required. With one, only a missing key takes it: a value that is
// present is still checked.
double SecondsIn(const Data& request, std::string_view key, std::optional<double> fallback = {}) {
  const double seconds = fallback && !request.Find(key) ? *fallback : request.Require(key).Number();
  if (seconds < 0 || seconds > kSecondsPerDay) request.Fail(fmt::format("'{}' must lie between 0 and a day", key));
  return seconds;
}

const std::string& OneOf(const Data& word, std::initializer_list<std::string_view> words) {
  if (std::ranges::count(words, word.Text()) == 0) {
    word.Fail(fmt::format("'{}' is not one of {}", word.Text(), fmt::join(words, ", ")));
  }
  return word.Text();
}

Data ChangeDevice(const Data& request) {
  if (const Data* network = request.Find("network")) {
    const auto named = std::ranges::find_if(kNetworkNames, [&](auto pair) { return network->Text() == pair.first; });
    if (named == kNetworkNames.end()) request.Fail("'network' must be none, mobile or wifi");
    Platform::SetNetwork(named->second);
  }
  if (const Data* date = request.Find("date")) {
    const std::optional<DateTime> parsed = DateTime::Parse(date->Text());
    if (!parsed) request.Fail("'date' must look like 2026-06-01T12:00:00");
    Platform::SetNow(*parsed);
  }
  return {};
}

}  // namespace

// Failures, malformed JSON among them, become an answer with "ok" false and the message, so the
// driver can go on with its next request.
Data Commands::Answer(std::string_view line) {
  Data results;
  try {
    results = Dispatch(Data::FromJson(line));
  } catch (const std::exception& failure) {
    results = Data::Map{{"ok", false}, {"error", failure.what()}};
  }
  // Built after the command has run, so time and scene are those it left behind. The results are
  // set afterwards and win over these fields, which is how a failure turns "ok" to false.
  Data answer = Data::Map{{"ok", true}, {"time", _playback.Time()}, {"scene", World::ActiveScene()}};
  for (auto& [key, value] : results.EditMembers()) answer.Set(key, std::move(value));
  if (Application::IsQuitting()) {
    Application::ShutDown();
    answer.Set("quit", true);
    // Taken after ShutDown, so that events recorded during it are still handed over with this last
    // answer.
    answer.Set("events", _playback.TakeEvents());
  }
  return answer;
}

Data Commands::Dispatch(const Data& request) {
  // These are members because they work with the playback or the fingers; the functions in the
  // second table need only the request.
  static const std::map<std::string_view, Data (Commands::*)(const Data&)> kInTime = {
      {"wait", &Commands::Wait},     {"until", &Commands::Until}, {"touch", &Commands::Touch},
      {"tap", &Commands::Tap},       {"drag", &Commands::Drag},   {"wheel", &Commands::Wheel},
      {"key", &Commands::PressKey},  {"type", &Commands::Type},   {"app", &Commands::App},
      {"events", &Commands::Events}, {"stats", &Commands::Stats}, {"frames", &Commands::Frames},
  };
  static const std::map<std::string_view, Data (*)(const Data&)> kInstant = {
      {"find", FindNodes},        {"tree", ListTree},     {"point", LocatePoint},
      {"settings", ListSettings}, {"shot", TakeShot},     {"classes", ListClasses},
      {"device", ChangeDevice},   {"sounds", ListSounds}, {"over", ListOver},
  };
  const std::string& name = request.Require("do").Text();
  if (kInTime.contains(name)) return (this->*kInTime.at(name))(request);
  if (kInstant.contains(name)) return kInstant.at(name)(request);
  request.Fail(fmt::format("there is no command '{}'", name));
}

Data Commands::Wait(const Data& request) {
  _playback.Run(SecondsIn(request, "seconds"));
  return {};
}

Data Commands::Until(const Data& request) {
  const std::string& scene = request.Require("scene").Text();
  // The scene is compared before the count, so one that is already there costs no frame, and one
  // that comes with the last frame still counts. With 3 frames allowed, it steps 3 times and fails
  // at the fourth comparison.
  for (int left = _playback.FramesIn(SecondsIn(request, "timeout", kUntilSeconds)); World::ActiveScene() != scene;
       --left) {
    if (left == 0) request.Fail(fmt::format("the scene '{}' did not come in time", scene));
    _playback.Step();
  }
  return {};
}

Data Commands::Touch(const Data& request) {
  const std::string& phase = OneOf(request.Require("phase"), {"down", "move", "up"});
  const int finger = request.Find("finger") ? request["finger"].Int() : 0;
  // A finger may be lifted without a point, and then goes up where it last was. That fails if it
  // is not down.
  const Vec2 point = phase == "up" && !request.Find("at") ? PointOfFinger(finger) : PointOf(request.Require("at"));
  if (phase == "move") {
    Slide(finger, point, SecondsIn(request, "seconds", 0));
  } else if (phase == "down") {
    Land(finger, point);
  } else {
    Lift(finger, point);
  }
  return {};
}

Data Commands::Tap(const Data& request) {
  const Vec2 point = PointOf(request.Require("at"));
  // A free number lets the tap happen while fingers from earlier touches stay down.
  const int finger = FreeFinger();
  Land(finger, point);
  _playback.Run(kTapSeconds);
  Lift(finger, point);
  return {};
}

Data Commands::Drag(const Data& request) {
  // Both points are found before the finger lands, so a request with a bad target fails without
  // leaving a finger down.
  const Vec2 from = PointOf(request.Require("from")), to = PointOf(request.Require("to"));
  const double seconds = SecondsIn(request, "seconds", kDragSeconds);
  const int finger = FreeFinger();
  Land(finger, from);
  Slide(finger, to, seconds);
  _playback.Run(kRestSeconds);
  Lift(finger, to);
  return {};
}

Data Commands::Wheel(const Data& request) {
  InputFeed::Wheel(request.Require("notches").Float(), PointOf(request.Require("at")));
  _playback.Step();
  return {};
}

Data Commands::PressKey(const Data& request) {
  const std::optional<Key> key = KeyNamed(request.Require("key").Text());
  if (!key) request.Fail(fmt::format("there is no key '{}'", request["key"].Text()));
  const std::string phase = request.Find("phase") ? OneOf(request["phase"], {"down", "up", "press"}) : "press";
  if (phase != "up") {
    InputFeed::KeyDown(*key);
    // A press runs a frame between down and up, so the game sees the key held for one frame.
    _playback.Step();
  }
  if (phase != "down") {
    InputFeed::KeyUp(*key);
    _playback.Step();
  }
  return {};
}

Data Commands::Type(const Data& request) {
  InputFeed::Text(request.Require("text").Text());
  _playback.Step();
  return {};
}

Data Commands::App(const Data& request) {
  const std::string& event = OneOf(request.Require("event"), {"pause", "resume", "quit"});
  if (event == "quit") {
    Application::Quit();
  } else {
    Application::SetPaused(event == "pause");
  }
  return {};
}

Data Commands::Events(const Data&) { return Data::Map{{"events", _playback.TakeEvents()}}; }
Data Commands::Stats(const Data&) { return _playback.TakeStats(); }
Data Commands::Frames(const Data& request) {
  return Data::Map{{"frames", _playback.RunTimed(SecondsIn(request, "seconds"))}};
}

// The lowest number not in use: with 0 and 2 down, it is 1.
int Commands::FreeFinger() const {
  int finger = 0;
  while (_fingers.contains(finger)) ++finger;
  return finger;
}

void Commands::Land(int finger, Vec2 point) {
  _fingers[finger] = point;
  InputFeed::FingerDown(finger, point);
  _playback.Step();
}

void Commands::Slide(int finger, Vec2 point, double seconds) {
  // Stores the end point and returns the old one in a single step. A finger that is not down
  // throws here, before any frame has run.
  const Vec2 start = std::exchange(PointOfFinger(finger), point);
  // At least one frame, so a slide of 0 seconds still moves the finger, in a single jump.
  const int frames = std::max(1, _playback.FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // Counting from 1 makes the last move end at `point`: 4 frames go to 1/4, 2/4, 3/4 and 4/4 of
    // the way.
    InputFeed::FingerMove(finger, Lerp(start, point, static_cast<float>(frame) / frames));
    _playback.Step();
  }
}

void Commands::Lift(int finger, Vec2 point) {
  _fingers.erase(finger);
  InputFeed::FingerUp(finger, point);
  _playback.Step();
}

// Returns a reference so that Slide can replace the point. Without the check, the lookup would
// quietly add a finger that never landed.
Vec2& Commands::PointOfFinger(int finger) {
  if (!_fingers.contains(finger)) throw std::runtime_error(fmt::format("finger {} is not down", finger));
  return _fingers[finger];
}

}  // namespace drive
