// clubtown-cook turns content/ into what the game loads. See docs/content.md.
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "cook/cooker.h"
#include "cook/step.h"
#include "engine/content/catalog.h"

namespace cook {
namespace {

struct Invocation {
  Options options;
  bool verbose = false;
  const Command* command = nullptr;
  std::vector<std::string> arguments;
};

std::string Usage() {
  std::string usage =
      "usage: clubtown-cook [--content DIR] [--out DIR] [--cache DIR] [--fresh] [--verbose] [COMMAND]\n"
      "Cooks what changed (with --fresh, everything), then runs the command:";
  for (const Command* command : Command::All()) usage += fmt::format("\n  {} {}", command->name, command->usage);
  return usage;
}

// The program lies in build/<preset>/.
Options DefaultOptions() {
  // Paths follow from the program's own place, not the working directory:
  // /src/build/debug/clubtown-cook reads /src/content, writes /src/build/debug/content and caches
  // in /src/build/cook-cache, which the presets thus share. An empty CLUBTOWN_COOK_CACHE counts as
  // unset.
  const std::filesystem::path preset = std::filesystem::canonical("/proc/self/exe").parent_path();
  const std::filesystem::path build = preset.parent_path();
  const char* cache = std::getenv("CLUBTOWN_COOK_CACHE");
  return {build.parent_path() / "content", preset / "content", cache && *cache ? cache : build / "cook-cache"};
}

// Options count only before the command. The first word that is no option must name one, and what
// follows it goes to the command untouched, even a word like --fresh. Without a command, the
// program just cooks.
Invocation Parse(std::span<char*> words) {
  Invocation call{DefaultOptions()};
  const auto take = [&]() -> std::string_view {
    if (words.empty()) throw std::runtime_error(Usage());
    // The exchange shortens `words` but returns the old span, whose front is the word taken.
    return std::exchange(words, words.subspan(1)).front();
  };
  while (!words.empty() && !call.command) {
    const std::string_view word = take();
    if (word == "--content") {
      call.options.content = take();
    } else if (word == "--out") {
      call.options.out = take();
    } else if (word == "--cache") {
      call.options.cache = take();
    } else if (word == "--fresh") {
      call.options.fresh = true;
    } else if (word == "--verbose") {
      call.verbose = true;
    } else {
      const auto command = std::ranges::find(Command::All(), word, &Command::name);
      // The command's name is already taken from `words`, so what is left are its arguments alone.
      // A mistyped option ends here too, as an unknown command.
      if (command == Command::All().end() || words.size() < (*command)->least_arguments) {
        throw std::runtime_error(Usage());
      }
      call.command = *command;
    }
  }
  call.arguments.assign(words.begin(), words.end());
  return call;
}

int Run(const Invocation& call) {
  const Report report = Cook(call.options);
  if (call.verbose) {
    for (const std::string& file : report.cooked) fmt::print("cooked {}\n", file);
  }
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  // Errors in the content are reported together, and the command does not run on an incomplete
  // result.
  if (!report.errors.empty()) return EXIT_FAILURE;
  if (call.command) {
    // Commands read the cooked content through the catalog, so it is mounted after cooking and
    // before the run.
    engine::Catalog::Mount(call.options.out);
    call.command->run(call.arguments);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace cook

int main(int argc, char** argv) {
  try {
    return cook::Run(cook::Parse({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
