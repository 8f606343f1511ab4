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

int Validate() {
  static int errors = 0;
  Journal::Listen(
      [](std::string_view, std::string_view, const Data& details) { errors += details["level"] == "error"; });
  ValidateContent();
  return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Serve(Channel& channel, Playback& playback) {
  Commands commands(playback);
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
  Application::Prepare(options.launch);
  for (const std::filesystem::path& folder : options.more_content) Catalog::Mount(folder);
  if (options.validate) return Validate();
  if (const std::string& scene = options.launch.scene; !scene.empty() && !World::HasScene(scene)) {
    fmt::print(stderr, "--scene: there is no scene '{}'\n", scene);
    return CommandLine::kMisuseExitCode;
  }

  // Handed over, not copied: a setting may hold megabytes.
  for (auto& [key, value] : options.settings) Settings::Set(key, std::move(value));
  options.settings.clear();
  Settings::Flush();
  Application::Start();
  Serve(channel, playback);
  Application::ShutDown();
  return EXIT_SUCCESS;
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
