// clubtown-drive: the whole game with no window and a clock that moves only when told. See docs/driver.md.

#include "app/clubtown.h"
#include "drive/channel.h"
#include "drive/commands.h"
#include "drive/options.h"
#include "drive/playback.h"
#include "engine/content/validation.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/platform/web_request.h"
#include "engine/prelude.h"

namespace drive {
namespace {

constexpr double kDoorSeconds = 30;  // of play, for each scene on the way in

int Validate() {
  static int errors = 0;
  Journal::Listen(
      [](std::string_view, std::string_view, const Data& details) { errors += details["level"] == "error"; });
  ValidateContent();
  return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// As a player would: in the scene with the door, once it has settled, a tap on the button, and then the scene behind.
// Whether she got in.
bool GoInThrough(Commands& commands, const Door& door) {
  const auto until = [](const std::string& scene) {
    return Data(Data::Map{{"do", "until"}, {"scene", scene}, {"timeout", kDoorSeconds}});
  };
  for (const Data& step : {until(door.from), Data(Data::Map{{"do", "wait"}, {"seconds", 1}}),
                           Data(Data::Map{{"do", "tap"}, {"at", door.button}}), until(door.scene)}) {
    if (const Data answer = commands.Answer(step.ToJson()); !answer["ok"].Bool()) {
      fmt::print(stderr, "--scene: {} does not open through {} in {}: {}\n", door.scene, door.button, door.from,
                 answer.ToJson());
      return false;
    }
  }
  return true;
}

void Serve(Channel& channel, Playback& playback, Commands& commands) {
  while (!Application::IsQuitting() && !channel.HasEnded()) {
    if (const std::optional<std::string> line = channel.ReadLine()) channel.WriteLine(commands.Answer(*line).ToJson());
    playback.Idle();
  }
}

int Drive(Options options) {
  std::optional<TemporaryFolder> temporary;
  if (options.launch.data_folder.empty()) options.launch.data_folder = temporary.emplace().Path();
  Channel channel;
  Playback playback(options);
  Random::Seed(options.seed);
  WebRequest::FinishAtOnce(true);
  const std::string asked = options.launch.scene;
  const Door* door = Application::DoorTo(asked);
  if (door) options.launch.scene = door->from;
  Application::Prepare(options.launch);
  for (const std::filesystem::path& folder : options.more_content) Catalog::Mount(folder);
  if (options.validate) return Validate();
  if (!asked.empty() && !World::HasScene(asked)) {
    fmt::print(stderr, "--scene: there is no scene '{}'\n", asked);
    return CommandLine::kMisuseExitCode;
  }

  // Handed over, not copied: a setting may hold megabytes.
  for (auto& [key, value] : options.settings) Settings::Set(key, std::move(value));
  options.settings.clear();
  Settings::Flush();
  Application::Start();
  Commands commands(playback);
  const bool is_in = !door || GoInThrough(commands, *door);
  if (is_in) Serve(channel, playback, commands);
  Application::ShutDown();
  return is_in ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
  Application::Describe(Clubtown());
  try {
    Application::Exit(drive::Drive(drive::Options::Parse(argc, argv)));
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    Application::Exit(EXIT_FAILURE);
  }
}
