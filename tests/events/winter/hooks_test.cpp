// The winter hooks that other scenes carry: the finish button that pays the winter reward, where the winter games'
// way home leads, and the entry mat that leads to a room's winter game.
#include "events/winter/hooks/hooks.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "events/winter/hooks/back_button.h"
#include "framework/scenes/scene_loader.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "hub/location/entry/entry_point_controller.h"
#include "support/support.h"

namespace Game::Winter {
namespace {

// Only a name spelt exactly as a game scene is taken: "dance club" falls back to Map just as the
// empty name, "None" and "Empty" do.
TEST(WinterHooks, ThePreviousSceneIsAGameSceneOrElseTheMap) {
  const struct {
    const char* name;
    Scenes scene;
  } kCases[] = {{"DanceClubLocation", Scenes::DanceClubLocation},
                {"WaterClubLocation", Scenes::WaterClubLocation},
                {"", Scenes::Map},
                {"None", Scenes::Map},
                {"Empty", Scenes::Map},
                {"dance club", Scenes::Map}};
  for (const auto& [name, scene] : kCases) {
    SceneLoader::TrySetPreviousSceneName(name);
    EXPECT_EQ(PreviousSceneOrMap(), scene) << name;
  }
}

// A finish button, made after the child came from the drawing club.
Ref<Button> FinishButton() {
  // The name is state kept by SceneLoader, so it is set before the button's scene is loaded and
  // stays until something sets another.
  SceneLoader::TrySetPreviousSceneName("DrawClubLocation");
  LoadTestScene(R"(
    - node: Hud
      Canvas: {}
      children: [{node: Done, template: ui/round_button, ShowWinPanelOnClick: {button: .}}])");
  RunFrames();
  return World::FindNode("Hud/Done")->Get<Button>();
}

TEST(WinterHooks, TheFinishButtonPaysTwentySnowflakesOnceHoweverOftenPressed) {
  const Ref<Button> done = FinishButton();
  // The panel count and the snowflakes are read only after all three clicks, so a second panel or
  // a second payment on a later click would show as 2 panels or as twice kReward.
  for (int press = 0; press < 3; ++press) done->Click();
  EXPECT_EQ(World::FindAll<WinterEvent>().size(), 1u);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Snowflake)->Count(), ShowWinPanelOnClick::kReward);
}

TEST(WinterHooks, TheFinishButtonPaysNothingWhenAWinterPanelIsAlreadyOpen) {
  const Ref<Button> done = FinishButton();
  // The zero expected at the end covers this call too: making the panel directly, though it is
  // given 20, adds no snowflakes here, and the click that follows finds the panel and adds none
  // either.
  WinPanelFactory::CreateEventWinPanel<WinterEvent>(ResourceType::Snowflake, Scenes::Map, 20);
  done->Click();
  EXPECT_EQ(World::FindAll<WinterEvent>().size(), 1u);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Snowflake)->Count(), 0);
}

TEST(WinterHooks, AnEntryLeadsToItsWinterRoomOnlyInWinter) {
  // The same scene is loaded under both events, and the event is set before each load. With
  // NoEvent the entry keeps its own DJ; with WinterEvent the setter has put WINTER_DJ in
  // nextCabinet by the time the scene is loaded.
  for (const EventValueType event : {EventValueType::NoEvent, EventValueType::WinterEvent}) {
    EventHolder::SetEvent(event);
    LoadTestScene(R"(
      - node: Booth
        EntryPointController: {nextCabinet: DJ}
        EventEntryPointCabinetSetter: {entryPointController: ., winterVariationCabinet: WINTER_DJ})");
    EXPECT_EQ(World::Find<Location::EntryPointController>()->nextCabinet,
              event == EventValueType::WinterEvent ? CabinetType::WINTER_DJ : CabinetType::DJ);
  }
}

}  // namespace
}  // namespace Game::Winter
