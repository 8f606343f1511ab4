/*
 * Gathers what the engine reports through its journal and turns it into test results. PrepareTest
 * installs a listener that stores each entry for Recorded and hands those of level "error" to
 * CheckError, which fails the test unless an expected part occurs in the message. At the end
 * ExpectationCheck fails for expected parts that never came. The records and expectations are
 * globals that nothing here clears, so they count for the whole process.
 */
#include "support/support.h"

#include "engine/core/frame.h"
#include "engine/platform/platform.h"

namespace {

struct Happening {
  std::string kind, name;
};

std::filesystem::path test_folder;
std::vector<Happening> records;
std::map<std::string, bool> expected_errors;  // whether each has come

void CheckError(std::string_view message) {
  bool is_expected = false;
  for (auto& [part, has_come] : expected_errors) {
    // Goes on after a match, so that one message can fulfil several expectations.
    if (ContainsText(message, part)) is_expected = has_come = true;
  }
  if (is_expected) return;
  // An error that comes on every frame is reported once.
  expected_errors[std::string(message)] = true;
  ADD_FAILURE_AT(nullptr, -1) << "logged error: " << message;
}

class ExpectationCheck : public testing::Environment {
  void TearDown() override {
    for (const auto& [part, has_come] : expected_errors) {
      if (!has_come) ADD_FAILURE_AT(nullptr, -1) << "no logged error said: " << part;
    }
  }
};

}  // namespace

const std::filesystem::path& TestFolder() { return test_folder; }

void RunFrames(int count, double seconds_each) {
  for (int frame = 0; frame < count; ++frame) RunFrame(seconds_each);
}

// Rounds to whole frames: 0.1 seconds are 6 frames, and less than half a frame runs none.
void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kTestFrameSeconds))); }

void ExpectError(std::string part) { expected_errors[std::move(part)] = false; }

std::vector<std::string> Recorded(std::string_view kind) {
  std::vector<std::string> names;
  for (const Happening& record : records) {
    if (record.kind == kind) names.push_back(record.name);
  }
  return names;
}

void LoadTestScene(std::string_view yaml, std::string_view folder) {
  World::LoadNow("Test", Data::FromYaml(yaml, (std::filesystem::path(folder) / "Test.scene.yaml").string()));
}

void PrepareTest(const std::filesystem::path& folder) {
  test_folder = folder;
  Platform::SetFolders(folder / "data", folder / "cache");
  Journal::Listen([](std::string_view kind, std::string_view name, const Data& details) {
    records.push_back({std::string(kind), std::string(name)});
    if (details["level"] == "error") CheckError(name);
  });
  // GoogleTest takes ownership of the environment and deletes it.
  testing::AddGlobalTestEnvironment(new ExpectationCheck);
}
