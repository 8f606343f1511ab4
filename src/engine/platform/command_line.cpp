/*
 * Wraps a CLI::App: options are registered first, with the variables or readers that receive their
 * values, and Parse then fills them or ends the process.
 */
#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/core/text.h"

namespace engine {

CommandLine::CommandLine(const std::string& description, const std::string& version)
    : _parser(std::make_unique<CLI::App>(description)) {
  _parser->set_version_flag("--version", version);
  _parser->failure_message(CLI::FailureMessage::help);
}

CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, const std::string& help, bool& is_given) {
  _parser->add_flag(name, is_given, help);
}

void CommandLine::Option(const std::string& name, const std::string& form, const std::string& help, Reader read) {
  const auto read_all = [read](const CLI::results_t& values) { return std::ranges::all_of(values, read); };
  _parser->add_option(name, read_all, help)->type_name(form)->take_all();
}

void CommandLine::Number(const std::string& name, const std::string& help, int& number, int lowest, int highest) {
  // `number` is captured by reference and must outlive Parse; its value at this point is the
  // default shown in the help.
  Option(name, "N", fmt::format("{} (default {})", help, number), [=, &number](const std::string& value) {
    const std::optional<int> parsed = ParseInt(value);
    if (parsed) number = *parsed;
    return parsed && number >= lowest && number <= highest;
  });
}

void CommandLine::Parse(int argc, char** argv) {
  try {
    _parser->parse(argc, argv);
  } catch (const CLI::ParseError& outcome) {
    // CLI11 also throws for --help and --version; its exit() prints the text and returns 0 for
    // those, so only real errors get the misuse code.
    std::exit(_parser->exit(outcome) == 0 ? EXIT_SUCCESS : kMisuseExitCode);
  }
}

}  // namespace engine
