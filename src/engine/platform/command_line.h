// The options of a program. Declare them, then Parse: it answers --help and --version, and on a mistake prints the
// usage and exits with code 2.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace engine {

class CommandLine {
 public:
  // Takes an option's value; false when it is no good.
  using Reader = std::function<bool(const std::string& value)>;

  static constexpr int kMisuseExitCode = 2;

  CommandLine(const std::string& description, const std::string& version);
  ~CommandLine();

  void Flag(const std::string& name, const std::string& help, bool& is_given);
  // `form` shows what the value looks like. An option that is given twice is read twice.
  void Option(const std::string& name, const std::string& form, const std::string& help, Reader read);
  void Number(const std::string& name, const std::string& help, int& number, int lowest, int highest);

  template <class T>
  void Choice(const std::string& name, const std::string& help, std::vector<std::pair<std::string, T>> choices,
              std::function<void(T)> choose) {
    std::string form;
    for (const auto& choice : choices) form += (form.empty() ? "" : "|") + choice.first;
    Option(name, form, help, [choices, choose](const std::string& value) {
      const auto chosen = std::ranges::find(choices, value, &std::pair<std::string, T>::first);
      if (chosen != choices.end()) choose(chosen->second);
      return chosen != choices.end();
    });
  }

  void Parse(int argc, char** argv);

 private:
  std::unique_ptr<CLI::App> _parser;
};

}  // namespace engine
