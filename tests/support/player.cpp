/*
 * Drives the game by writing one line of JSON per command to the child process and blocking for
 * the line that answers it; only KillWhilePlaying leaves its command unanswered. Steps that play
 * on go through Act, which remembers them for failure reports and then collects the events they
 * caused, while questions go through Do alone. Both end in Send, which takes the clock, the scene
 * and the end of the game from each reply. Failures meet in GiveUp, which throws, so a test stops
 * at the first thing that cannot be done.
 */
#include "support/player.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <utility>

#include <sqlite3.h>

#include "media/localization/languages.h"
#include "support/child_process.h"
#include "support/runner.h"
#include "support/test_folder.h"

using engine::Data;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr double kGlanceSeconds = 0.1;
// A longer value, such as a picture, goes through a file: one argument of a command line holds no more than 128 KB.
constexpr size_t kLongestArgument = 64 * 1024;
constexpr size_t kStepsRemembered = 12;

Vec2 PointFrom(const Data& list) { return {list.Items().at(0).Float(), list.Items().at(1).Float()}; }

SeenNode NodeFrom(const Data& data) {
  SeenNode node{.id = data["id"].Integer(),
                .path = data["path"].Text(),
                .text = data["text"].IsNull() ? "" : data["text"].Text(),
                .active = data["active"].Bool(),
                .visible = data["visible"].Bool(),
                .world = Vec3(PointFrom(data["world"]), data["world"].Items().at(2).Float()),
                .scale = Vec3(PointFrom(data["scale"]), data["scale"].Items().at(2).Float()),
                .angle = data["angle"].Float(),
                .screen = PointFrom(data["screen"]),
                .fields = data["fields"]};
  for (const Data& name : data["components"].Items()) node.components.push_back(name.Text());
  if (const Data& bounds = data["bounds"]; !bounds.IsNull())
    node.bounds = engine::Rect{PointFrom(bounds), {bounds.Items().at(2).Float(), bounds.Items().at(3).Float()}};
  return node;
}

// Wait(0.5) becomes an object whose "do" is "wait" and whose "seconds" is 0.5.
std::string Line(const std::string& command, Data::Map arguments) {
  arguments.emplace(arguments.begin(), "do", command);
  return Data(std::move(arguments)).ToJson();
}

// Needs a running test, since current_test_info() is null outside of one.
std::filesystem::path FailurePicture() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  return FailureFile(fmt::format("{}.{}", test.test_suite_name(), test.name()), ".png");
}

}  // namespace

Player::Player(PlayOptions options) : _data_folder(TestFolder() / options.data_folder) {
  // Comes before Start, which already checks the errors that the game logs while it starts.
  if (options.tolerates_errors) TolerateErrors();
  Start(options);
}

Player::~Player() {
  // When an exception is unwinding the test, usually from GiveUp, the test has failed already.
  // Quitting and counting the expected errors would only add noise, and dropping _game ends the
  // process.
  if (std::uncaught_exceptions() > 0) return;
  // Quit can throw through GiveUp, and an exception that leaves a destructor ends the whole test
  // program, so it is turned into a failure here. It runs before the expected errors are counted
  // because quitting may still bring one.
  EXPECT_NO_THROW(Quit());
  for (const auto& [part, has_come] : _expected_errors) EXPECT_TRUE(has_come) << "no error said: " << part;
}

void Player::Start(const PlayOptions& options) {
  std::vector<std::string> arguments = {"--data-dir", _data_folder, "--seed", std::to_string(options.seed)};
  if (!options.scene.empty()) arguments.insert(arguments.end(), {"--scene", options.scene});
  for (const auto& [key, value] : options.settings) {
    const std::string text = value.AsText();
    if (text.size() <= kLongestArgument) {
      arguments.insert(arguments.end(), {"--set", fmt::format("{}={}", key, text)});
      continue;
    }
    // Each setting adds two arguments, so their count so far makes the file's name unique: without
    // a scene, a long first setting goes to "player.setting-4" and a long second one to
    // "player.setting-6". The files lie beside the data folder, not in it.
    const std::filesystem::path file =
        _data_folder.parent_path() / fmt::format("{}.setting-{}", _data_folder.filename().string(), arguments.size());
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before the game starts.
    std::ofstream(file, std::ios::binary) << text;
    arguments.insert(arguments.end(), {"--set-text", fmt::format("{}={}", key, file.string())});
  }
  if (!options.language.empty()) {
    // The setting holds the language's number, not its name. An unknown name gives up here, before
    // there is a process to take a picture of.
    const std::optional<Language> language = ParseEnum<Language>(options.language);
    if (!language) GiveUp(fmt::format("no such language: {}", options.language));
    arguments.insert(arguments.end(), {"--set", fmt::format("{}={}", Languages::settings_lang_pref, int(*language))});
  }
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  // A play that asks for no shape of screen plays at the one that the run asks for, if any.
  if (const char* screen = std::getenv("PLAY_SCREEN");
      screen && *screen && std::ranges::find(arguments, "--size") == arguments.end()) {
    arguments.insert(arguments.end(), {"--size", screen});
  }
  // Kept for Restart. A start without a date leaves the last one remembered.
  if (const auto date = std::ranges::find(options.arguments, "--date");
      date != options.arguments.end() && std::next(date) != options.arguments.end()) {
    _date = *std::next(date);
  }
  // _screen must agree with what the game was told, wherever the size came from, because
  // ScreenSize and Restart rely on it. "1024x768" gives 1024 by 768; text that does not yield both
  // numbers leaves the former size.
  if (const auto size = std::ranges::find(arguments, "--size");
      size != arguments.end() && std::next(size) != arguments.end()) {
    int width = 0, height = 0;
    if (std::sscanf(std::next(size)->c_str(), "%dx%d", &width, &height) == 2) _screen = engine::Vec2(width, height);
  }
  _game = std::make_unique<ChildProcess>("clubtown-drive", std::move(arguments));
  // Events and the clock belong to one run of the game. The expected errors are kept, so one
  // announced before a Restart may come after it.
  _events.clear();
  _time = 0;
  if (!options.scene.empty()) Until(options.scene);
  // With no scene to wait for, nothing has asked for events yet, so this is what brings in those
  // of the start, errors among them.
  Note(Do("events")["events"]);
}

void Player::Wait(double seconds) { Act("wait", {{"seconds", seconds}}); }
void Player::Until(const std::string& scene, double timeout) { Act("until", {{"scene", scene}, {"timeout", timeout}}); }

// The timeout counts seconds of play, as _time moves only with the game's replies. The condition
// is tried before the clock is checked, so even a timeout of 0 gets one look, and one of 0.25 gets
// looks at about 0, 0.1, 0.2 and 0.3. A condition may itself act on the game.
void Player::WaitFor(std::string_view what, const std::function<bool()>& condition, double timeout) {
  for (const double end = _time + timeout; !condition(); Wait(kGlanceSeconds)) {
    if (_time >= end) GiveUp(fmt::format("gave up waiting for {} after {} s", what, timeout));
  }
}

void Player::LeaveWinPanel(const std::string& game, const std::string& to, double timeout) {
  WaitFor(
      "the way to " + to,
      [&] {
        // The condition does the tapping, so it taps again at each glance until the scene changes.
        // The scene is checked anew for each button because the first tap may already have left
        // the game.
        for (const char* exit : {"Accept", "Leave"}) {
          if (Scene() == game && Sees(exit)) Tap(Find(exit).screen);
        }
        return Scene() == to;
      },
      timeout);
}

SeenNode Player::WaitToSee(const std::string& query, double timeout) {
  WaitFor(query, [&] { return Sees(query); }, timeout);
  const std::vector<SeenNode> nodes = FindAll(query);
  // The first match may be off screen, so the first visible one is looked for. No play is asked
  // for between the look that ended the wait and this one, so it should still be there.
  return *std::ranges::find_if(nodes, &SeenNode::visible);
}

void Player::WaitUntilGone(const std::string& query, double timeout) {
  WaitFor(query + " to go", [&] { return !Sees(query); }, timeout);
}

void Player::WaitForEvent(std::string_view kind, std::string_view name, double timeout) {
  WaitFor(fmt::format("the {} '{}'", kind, name), [&] { return Happened(kind, name); }, timeout);
}

void Player::Tap(const Spot& spot) { Act("tap", {{"at", spot.where}}); }

void Player::Drag(const Spot& from, const Spot& to, double seconds) {
  Act("drag", {{"from", from.where}, {"to", to.where}, {"seconds", seconds}});
}

void Player::Press(const Spot& spot, int finger) { Touch("down", PointOf(spot), finger); }
// The finger goes up where it was last put. A finger that was never pressed has no entry, and at()
// throws.
void Player::Lift(int finger) { Touch("up", _fingers.at(finger), finger); }

void Player::MoveTo(const Spot& spot, double seconds, int finger) {
  // The goal is turned into a point once, before the move: a node that walks off meanwhile is not
  // followed. The finger must have been pressed before.
  const Vec2 to = _fingers.at(finger) = PointOf(spot);
  Act("touch", {{"phase", "move"}, {"at", Spot(to).where}, {"finger", finger}, {"seconds", seconds}});
}

void Player::Touch(const char* phase, Vec2 point, int finger) {
  _fingers[finger] = point;
  Act("touch", {{"phase", phase}, {"at", Spot(point).where}, {"finger", finger}});
}

// Needs at least one point, which alone makes a press and a lift. Three points at 0.2 s per leg
// take 0.4 s.
void Player::Stroke(const std::vector<Spot>& points, double seconds_per_leg) {
  Press(points.at(0));
  for (const Spot& point : std::span(points).subspan(1)) MoveTo(point, seconds_per_leg);
  Lift();
}

void Player::PressKey(const std::string& key) { Act("key", {{"key", key}}); }
void Player::Type(const std::string& text) { Act("type", {{"text", text}}); }

void Player::OpenTestersGate() {
  for (int tap = 0; tap < 6; ++tap) Tap("HiddenInformation");
  Wait(0.5);
}

void Player::OpenTestersMenu() {
  OpenTestersGate();
  Type("8352");
  Tap("Enter");
  Wait(1);
}

std::vector<SeenNode> Player::FindAll(const std::string& query, bool inactive_too) {
  const Data answer = Do("find", {{"query", query}, {"inactive", inactive_too}});
  std::vector<SeenNode> nodes;
  for (const Data& node : answer["nodes"].Items()) nodes.push_back(NodeFrom(node));
  return nodes;
}

std::vector<SeenNode> Player::DrawnOver(const std::string& query) {
  const Data answer = Do("over", {{"query", query}});
  std::vector<SeenNode> nodes;
  for (const Data& node : answer["nodes"].Items()) nodes.push_back(NodeFrom(node));
  return nodes;
}

std::vector<HeardSound> Player::Sounds() {
  const Data answer = Do("sounds");
  std::vector<HeardSound> sounds;
  for (const Data& sound : answer["sounds"].Items()) {
    sounds.push_back({sound["name"].Text(), sound["node"].Text(), sound["loop"].Bool(), sound["paused"].Bool(),
                      sound["gain"].Number(), sound["time"].Number()});
  }
  return sounds;
}

SeenNode Player::Find(const std::string& query) {
  const std::vector<SeenNode> nodes = FindAll(query);
  if (nodes.empty()) GiveUp(fmt::format("no active node is '{}'", query));
  return nodes.front();
}

bool Player::Sees(const std::string& query) { return std::ranges::any_of(FindAll(query), &SeenNode::visible); }

Vec2 Player::PointOf(const Spot& spot) { return PointFrom(Do("point", {{"at", spot.where}})["point"]); }

Vec2 Player::ScreenPoint(Vec3 world) {
  return PointFrom(Do("point", {{"world", Data::List{world.x, world.y, world.z}}})["point"]);
}

Data Player::Setting(std::string_view key) { return Do("settings", {{"key", key}})["settings"][key]; }

Data Player::StoredOnDisk() const {
  Data stored = Data::Map{};
  sqlite3* database = nullptr;
  // As any other program that opens it: what the log holds counts, and the game may go on writing meanwhile.
  const std::string path = StoreFile();
  // A file that cannot be opened gives an empty map, just as one without the table does. SQLite
  // may hand out a connection even when opening fails, so closing it stands outside this branch.
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(database, "SELECT key, value FROM settings", -1, &rows, nullptr);
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
      switch (sqlite3_column_type(rows, 1)) {
        case SQLITE_INTEGER:
          stored.Set(key, sqlite3_column_int64(rows, 1));
          break;
        case SQLITE_FLOAT:
          // Narrowed to a float, so a stored 0.1 compares equal to 0.1f and not to the double 0.1.
          stored.Set(key, static_cast<float>(sqlite3_column_double(rows, 1)));
          break;
        case SQLITE_NULL:
          stored.Set(key, Data());
          break;
        default:
          // Text and blobs both end here. The length is passed along so that a zero byte inside
          // does not cut the value short.
          stored.Set(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)),
                                      sqlite3_column_bytes(rows, 1)));
      }
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(database);
  return stored;
}

void Player::Shot(const std::filesystem::path& file) { Act("shot", {{"file", file.string()}}); }

std::vector<std::string> Player::EventNames(std::string_view kind) const {
  std::vector<std::string> names;
  for (const SeenEvent& event : _events) {
    if (event.kind == kind) names.push_back(event.name);
  }
  return names;
}

bool Player::Happened(std::string_view kind, std::string_view name) const {
  return std::ranges::any_of(_events, [&](const SeenEvent& event) { return event.kind == kind && event.name == name; });
}

// Naming the same part again resets it, so the error must then come once more.
void Player::ExpectError(std::string part) { _expected_errors[std::move(part)] = false; }

void Player::Pause() { Act("app", {{"event", "pause"}}); }
void Player::Resume() { Act("app", {{"event", "resume"}}); }

void Player::Quit() {
  if (IsRunning()) Act("app", {{"event", "quit"}});
}

// The destructor of ChildProcess does the killing.
void Player::Kill() { _game.reset(); }

void Player::KillWhilePlaying(double seconds, const std::function<bool()>& moment) {
  using namespace std::chrono;
  if (!IsRunning()) GiveUp("the game is not running");
  // Written without reading the reply, so that the game plays on while this thread watches. Until
  // the kill, `moment` must not ask the game anything: Send would take the reply to this wait for
  // its own. It can look at the disk, as StoredOnDisk does.
  _game->WriteLine(Line("wait", {{"seconds", seconds}}));
  // Real time, unlike the other timeouts: 5 seconds of play may take up to 35 on the clock.
  for (const auto give_up = steady_clock::now() + seconds * 1s + 30s; !moment(); std::this_thread::sleep_for(10ms)) {
    if (steady_clock::now() < give_up) continue;
    // Killed first, because GiveUp asks a running game for a picture, and the unread reply would
    // be mistaken for the answer.
    Kill();
    GiveUp("the moment to kill it never came");
  }
  Kill();
}

// On the same device, whose screen stays as it was.
void Player::Restart(PlayOptions options) {
  // Waits for the old process to end in order, so that two games do not share the data folder.
  Quit();
  if (std::ranges::find(options.arguments, "--size") == options.arguments.end()) {
    // Given as an argument, the size also keeps Start from applying PLAY_SCREEN.
    options.arguments.insert(options.arguments.end(), {"--size", fmt::format("{}x{}", static_cast<int>(_screen.x),
                                                                             static_cast<int>(_screen.y))});
  }
  if (!_date.empty() && std::ranges::find(options.arguments, "--date") == options.arguments.end()) {
    options.arguments.insert(options.arguments.end(), {"--date", _date});
  }
  Start(options);
}

void Player::Act(const std::string& command, Data::Map arguments) {
  const std::string step = Line(command, arguments);
  // A step repeated in a row is kept once, so the many equal waits of one WaitFor take a single
  // place of the twelve. It is noted before it is carried out, so that a report includes the step
  // that failed.
  if (_last_steps.empty() || _last_steps.back() != step) _last_steps.push_back(step);
  if (_last_steps.size() > kStepsRemembered) _last_steps.pop_front();
  Do(command, std::move(arguments));
  // After a quit there is no one left to ask, and Send has already noted the last events.
  if (IsRunning()) Note(Do("events")["events"]);
}

Data Player::Do(const std::string& command, Data::Map arguments) {
  Data answer = Send(Line(command, std::move(arguments)));
  if (!answer["ok"].Bool()) GiveUp(fmt::format("{}: {}", command, answer["error"].Text()));
  return answer;
}

Data Player::Send(const std::string& line) {
  if (!IsRunning()) GiveUp("the game is not running");
  // Cleared before the reply is read, so that a crash leaves it false.
  _has_quit = false;
  _game->WriteLine(line);
  const std::optional<std::string> reply = _game->ReadLine();
  // _game is emptied before GiveUp runs, which therefore does not ask a dead process for a
  // picture. A game ended by signal 9 shows here as code -9.
  if (!reply) GiveUp(fmt::format("the game ended with code {} at {}", std::exchange(_game, nullptr)->Finish(), line));
  Data answer = Data::FromJson(*reply);
  _time = answer["time"].Number();
  _scene = answer["scene"].Text();
  _has_quit = answer.Find("quit") != nullptr;
  if (_has_quit) {
    // The reply to a quit carries the remaining events itself, as they cannot be fetched once the
    // process is gone.
    Note(answer["events"]);
    EXPECT_EQ(std::exchange(_game, nullptr)->Finish(), 0) << "the game's exit code";
  }
  return answer;
}

void Player::Note(const Data& events) {
  for (const Data& event : events.Items()) {
    _events.push_back({event["time"].Number(), event["kind"].Text(), event["name"].Text(), event});
    if (event["level"] == "error") CheckError(_events.back());
  }
}

void Player::CheckError(const SeenEvent& error) {
  bool is_expected = false;
  // All the parts that match are marked, not just the first, so that one error can fulfil several
  // expectations. The empty part of TolerateErrors is found in any text. An unexpected error is
  // added below as a part that has come, which also keeps the destructor from missing it.
  for (auto& [part, has_come] : _expected_errors) {
    if (error.name.find(part) != std::string::npos) is_expected = has_come = true;
  }
  if (is_expected) return;
  // An error that comes on every frame is reported once.
  _expected_errors[error.name] = true;
  ADD_FAILURE() << fmt::format("the game logged an error at {:.2f} s in the scene {}: {}\n  after\n    {}", error.time,
                               _scene, error.name, fmt::join(_last_steps, "\n    "));
}

void Player::GiveUp(std::string_view why) {
  // Put together before the requests below, whose replies overwrite _time and _scene.
  std::string report = fmt::format("{}\n  at {:.2f} s in the scene {}, after\n    {}\n", why, _time, _scene,
                                   fmt::join(_last_steps, "\n    "));
  if (IsRunning()) {
    const std::string picture = FailurePicture();
    // Send and not Do, since Do would call GiveUp again if the picture failed. Should the game end
    // at this point, the GiveUp inside Send finds it gone and throws without asking further.
    if (Send(Line("shot", {{"file", picture}}))["ok"].Bool()) report += fmt::format("  the screen: {}\n", picture);
    Note(Send(Line("events", {}))["events"]);
  }
  throw std::runtime_error(report);
}

FlushWatch::FlushWatch(const Player& player) {
  const std::string path = player.StoreFile();
  // The count means something only when compared on the same connection, so this one stays open
  // for as long as the watch lives.
  if (sqlite3_open_v2(path.c_str(), &_database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) _first = Version();
}

FlushWatch::~FlushWatch() { sqlite3_close(_database); }

// The store's count of the changes that others have made to it, as this connection last saw it.
std::optional<int64_t> FlushWatch::Version() const {
  sqlite3_stmt* query = nullptr;
  std::optional<int64_t> version;
  if (sqlite3_prepare_v2(_database, "PRAGMA data_version", -1, &query, nullptr) == SQLITE_OK &&
      sqlite3_step(query) == SQLITE_ROW) {
    version = sqlite3_column_int64(query, 0);
  }
  sqlite3_finalize(query);
  return version;
}

// If the store could not be read at the start there is no _first, and if it cannot be read now
// Version() is empty and differs from it: both count as a flush.
bool FlushWatch::HasSeenAFlush() const { return !_first || Version() != _first; }
