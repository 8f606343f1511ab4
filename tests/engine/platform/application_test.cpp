#include "engine/platform/application.h"

#include "engine/platform/settings.h"
#include "support/support.h"

namespace {

std::vector<std::string> calls;

class LifeWitness : public Component {
 public:
  AUTHORED(LifeWitness, Component);

 protected:
  void OnCreated() override { calls.push_back("created"); }
  void OnAppFocus(bool focused) override { calls.push_back(focused ? "focus" : "no focus"); }
  void OnAppPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void OnAppQuit() override {
    calls.push_back("quit");
    Settings::SetInt("saved on quit", 1);
  }
};
REGISTER(LifeWitness);

TEST(Application, HooksRunInOrderAndWhatTheyStoreIsFlushed) {
  Catalog::Add({"scene", "First", Data::FromYaml("[{node: Witness, LifeWitness: {}}]")});
  Application::Describe({
      .first_scene = "First",
      .before_first_scene = {{"Failing", [] { throw std::runtime_error("no"); }},
                             {"Before", [] { calls.push_back("before"); }}},
      .after_first_scene = {{"After", [] { calls.push_back("after"); }}},
  });
  Settings::Open(TestFolder());
  ExpectError("Failing");
  Application::Start();

  Settings::SetInt("saved on pause", 1);
  Application::SetPaused(true);
  Application::SetPaused(true);
  copy(TestFolder(), TestFolder() / "as if killed");
  Application::SetPaused(false);
  Application::ShutDown();
  EXPECT_THAT(calls, testing::ElementsAre("before", "created", "after", "no focus", "pause", "resume", "focus",
                                          "no focus", "pause", "quit"));

  Settings::Open(TestFolder() / "as if killed");
  EXPECT_TRUE(Settings::Has("saved on pause"));
  Settings::Open(TestFolder());
  EXPECT_TRUE(Settings::Has("saved on quit"));
}

}  // namespace
