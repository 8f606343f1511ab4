// A list of buttons that each open another scene: fingers on several of them at once, lifted in turn, open the scene
// of the first lifted only. Once the way out has begun, the scene being left takes no more taps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/player.h"

namespace {

struct SwitchingList {
  const char* name;
  PlayOptions options;
  const char* buttons;  // a query for the list's buttons
  const char* opened;   // the scene that each of them opens
};

class SwitchingLists : public testing::TestWithParam<SwitchingList> {};

TEST_P(SwitchingLists, ThreeFingersLiftedInTurnOpenOneSceneOnly) {
  const SwitchingList& list = GetParam();
  Player child(list.options);
  child.Wait(1);
  std::vector<SeenNode> buttons;
  for (const SeenNode& button : child.FindAll(list.buttons)) {
    if (button.visible) buttons.push_back(button);
  }
  ASSERT_GE(buttons.size(), 3u);
  child.ForgetEvents();
  for (int finger = 0; finger < 3; ++finger) child.Press(buttons[finger], finger);
  for (int finger = 0; finger < 3; ++finger) child.Lift(finger);
  child.Until(list.opened);
  child.Wait(1);
  EXPECT_EQ(child.EventNames("scene"), std::vector<std::string>{list.opened});
}

INSTANTIATE_TEST_SUITE_P(Every, SwitchingLists,
                         testing::Values(SwitchingList{.name = "NumbersPaintingPictures",
                                                       .options = {.scene = "NumbersPainting_SelectPicture",
                                                                   .settings = {{"NumbersPainting_Tutorial", 1}}},
                                                       .buttons = "PictureButton",
                                                       .opened = "NumbersPainting"}),
                         [](const testing::TestParamInfo<SwitchingList>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
