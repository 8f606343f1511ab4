// Plays the real game as a child would: it runs clubtown-drive as a child process and has only its fingers and eyes.
//
//   Player player({.scene = "MainMenu", .settings = {{"Diamonds", 100}}});
//   player.Tap("Menu/Play");
//   player.Until("Map");
//   player.Drag("PersonageActivity#1", "ActivityTaker:takerType=TRAMPOLINE");
//   player.WaitFor("the reward", [&] { return player.Setting("Diamonds") == 105; });
//
// Nodes are named by queries, which docs/driver.md describes. What cannot be done (no such node, a time-out) ends the
// test with the last steps and a picture of the screen. An error that the game logs fails the test unless it was
// expected. Points are pixels from the top left, times are seconds of play. A play that gives no "--size" is on a
// screen of 1280x720, or of the size that PLAY_SCREEN in the environment says ("1024x768").
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/data.h"
#include "engine/core/math.h"

class ChildProcess;
struct sqlite3;

struct PlayOptions {
  std::string scene;                             // opened in place of the first one, and waited for
  std::map<std::string, engine::Data> settings;  // stored before the start
  // The language she has chosen in the game ("Russian"), stored as the game keeps it. "--language" among the
  // arguments is only the device's, which the first start stores as her choice and later starts leave alone.
  std::string language;
  int seed = 1;
  std::vector<std::string> arguments;  // any others: {"--network", "none"}
  std::string data_folder = "player";  // below the test's folder
  bool tolerates_errors = false;       // from the start, as TolerateErrors
};

// A node as it was when the player looked.
struct SeenNode {
  const engine::Data& operator[](std::string_view field) const { return fields.Require(field); }

  int64_t id = 0;
  std::string path, text;
  bool active = false, visible = false;
  std::vector<std::string> components;
  engine::Vec3 world;
  engine::Vec3 scale;  // the product of the scales above it
  float angle = 0;     // about z, in degrees
  engine::Vec2 screen;
  std::optional<engine::Rect> bounds;  // what it draws, in pixels from the top left: `min` is the top left corner
  engine::Data fields;
};

// A sound that was playing, or paused, when the player listened.
struct HeardSound {
  std::string name, node;
  bool loop = false, paused = false;
  double gain = 0;  // 0 when muted or paused
  double time = 0;  // seconds into the clip
};

struct SeenEvent {
  double time = 0;
  std::string kind, name;
  engine::Data details;  // the whole event: "level", "node", "fields"
};

// Where a finger goes: a point, the first node on screen that a query finds, or where a node seen earlier is by then.
struct Spot {
  Spot(const char* query) : where(query) {}
  Spot(const std::string& query) : where(query) {}
  Spot(const SeenNode& node) : where("@" + std::to_string(node.id)) {}
  Spot(engine::Vec2 point) : where(engine::Data::List{point.x, point.y}) {}
  Spot(float x, float y) : Spot(engine::Vec2(x, y)) {}

  engine::Data where;
};

class Player {
 public:
  static constexpr double kPatience = 30;

  explicit Player(PlayOptions options = {});
  ~Player();

  void Wait(double seconds);
  void Until(const std::string& scene, double timeout = kPatience);
  // Plays on, looking ten times a second. `what` completes "gave up waiting for ...".
  void WaitFor(std::string_view what, const std::function<bool()>& condition, double timeout = kPatience);
  SeenNode WaitToSee(const std::string& query, double timeout = kPatience);
  // Taps a win panel's buttons, as a child does, while `game` shows, until `to` comes.
  void LeaveWinPanel(const std::string& game, const std::string& to, double timeout = 30);
  void WaitUntilGone(const std::string& query, double timeout = kPatience);
  // Ends at once if it has happened since the last ForgetEvents.
  void WaitForEvent(std::string_view kind, std::string_view name, double timeout = kPatience);

  void Tap(const Spot& spot);
  void Drag(const Spot& from, const Spot& to, double seconds = 0.5);
  // The parts of a longer gesture. MoveTo goes evenly from where that finger is; with no time, in one frame.
  void Press(const Spot& spot, int finger = 0);
  void MoveTo(const Spot& spot, double seconds = 0, int finger = 0);
  void Lift(int finger = 0);
  // One stroke through the points, with the same time for each leg.
  void Stroke(const std::vector<Spot>& points, double seconds_per_leg = 0.2);
  void PressKey(const std::string& key);
  void Type(const std::string& text);
  // The testers' gate: six taps on the hidden corner. OpenTestersMenu then gives its code and waits for the menu.
  void OpenTestersGate();
  void OpenTestersMenu();

  // Active nodes, on screen or not. Find gives the first, and fails without one.
  std::vector<SeenNode> FindAll(const std::string& query, bool inactive_too = false);
  SeenNode Find(const std::string& query);
  SeenNode LookAgain(const SeenNode& node) { return Find(Spot(node).where.Text()); }
  bool Sees(const std::string& query);  // an active one on screen
  // What the view shows in front of the first that the query finds, or of what hangs below it, where they meet.
  std::vector<SeenNode> DrawnOver(const std::string& query);
  engine::Vec2 PointOf(const Spot& spot);
  engine::Vec2 ScreenPoint(engine::Vec3 world);
  const std::string& Scene() const { return _scene; }
  engine::Vec2 ScreenSize() const { return _screen; }  // in pixels
  double Time() const { return _time; }
  engine::Data Setting(std::string_view key);  // null when it is not stored
  std::vector<HeardSound> Sounds();
  // What has reached the disk, read beside the game as another program would: a map of keys to values.
  engine::Data StoredOnDisk() const;
  std::filesystem::path StoreFile() const { return _data_folder / "settings.db"; }
  void Shot(const std::filesystem::path& file);

  // Since the start or the last ForgetEvents. Kinds: "scene", "sound", "animation", "analytics", "vibration", "link",
  // "log".
  const std::vector<SeenEvent>& Events() const { return _events; }
  std::vector<std::string> EventNames(std::string_view kind) const;
  bool Happened(std::string_view kind, std::string_view name) const;
  void ForgetEvents() { _events.clear(); }
  // From now on errors that contain this are allowed, and at least one must come.
  void ExpectError(std::string part);
  void TolerateErrors() { _expected_errors[""] = true; }

  void Pause();
  void Resume();
  void Quit();  // in order, as when the window is closed
  void Kill();  // with no chance to save
  // Lets it play for a while and kills it in the midst, as soon as the moment comes (a real-time wait, bounded).
  void KillWhilePlaying(double seconds, const std::function<bool()>& moment);
  bool IsRunning() const { return _game != nullptr; }
  bool HasQuit() const { return _has_quit; }  // by itself and in order, as opposed to a crash
  // Quits if need be, and starts again on the same stored data and screen, and on the date last given.
  void Restart(PlayOptions options = {});

  // Any line of the protocol. Fails unless the answer is ok.
  engine::Data Do(const std::string& command, engine::Data::Map arguments = {});
  // The same for raw text, giving the answer whatever it is.
  engine::Data Send(const std::string& line);

 protected:
  [[noreturn]] void GiveUp(std::string_view why);

 private:
  void Start(const PlayOptions& options);
  void Act(const std::string& command, engine::Data::Map arguments);
  void Touch(const char* phase, engine::Vec2 point, int finger);
  void Note(const engine::Data& events);
  void CheckError(const SeenEvent& error);

  std::unique_ptr<ChildProcess> _game;
  std::filesystem::path _data_folder;
  std::string _scene;
  double _time = 0;
  engine::Vec2 _screen{1280, 720};
  std::string _date;  // as "--date" gave it
  bool _has_quit = false;
  std::map<int, engine::Vec2> _fingers;
  std::vector<SeenEvent> _events;
  std::map<std::string, bool> _expected_errors;  // whether each has come
  std::deque<std::string> _last_steps;
};

// Tells whether the game has flushed its store since the watch began, as another program that holds it open would:
// what was read from the disk before is then all that there is on it.
class FlushWatch {
 public:
  explicit FlushWatch(const Player& player);
  FlushWatch(const FlushWatch&) = delete;
  FlushWatch& operator=(const FlushWatch&) = delete;
  ~FlushWatch();

  bool HasSeenAFlush() const;  // also when it cannot tell

 private:
  std::optional<int64_t> Version() const;

  sqlite3* _database = nullptr;
  std::optional<int64_t> _first;
};
