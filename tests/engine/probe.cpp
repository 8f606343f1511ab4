/*
 * Keeps one list of hook calls, shared by all probes in calling order, which TakeCalls hands over
 * and empties.
 */
#include "engine/probe.h"

namespace probes {
namespace {
std::vector<std::string> g_calls;
}

REGISTER(Probe);

std::vector<std::string> TakeCalls() { return std::exchange(g_calls, {}); }

void Probe::Note(const std::string& hook) {
  g_calls.push_back(GetNode()->Name() + '.' + hook);
  // The call is listed before its action runs, so calls that the action causes come after it.
  if (on.contains(hook)) on[hook]();
}

void AddTemplates(std::string_view yaml) {
  const Data templates = Data::FromYaml(yaml, "test.templates.yaml");
  for (const auto& [name, node] : templates.Members()) Catalog::Add({"template", name, node});
}

}  // namespace probes
