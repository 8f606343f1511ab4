/*
 * Shows the rating dialog in an empty scene, answers it by taps and reads the counts it leaves in
 * the settings. The first test skips the delay to follow the fade, the stars and the single
 * answer; the second keeps the delay in play and ends with the platform check.
 */
#include "engine/animation/clips/clip_player.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/rate_me/rate_me_module.h"
#include "support/touch.h"

namespace {

using namespace QEL::RateMe;

void TapOn(std::string_view path) { TapAt(World::FindNode(path)->Get<UiRect>()->WorldArea().Center()); }
// The `Lit` child is found only while it is active.
bool IsLit(int star) { return bool(World::FindNode(fmt::format("Star{}/Lit", star))); }

TEST(RateMe, ADirectShowCopiesItsTemplateOverTheSceneAndTakesOneAnswerEachTime) {
  Platform::SetKind(PlatformKind::Android);
  LoadTestScene("[]");
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, /*ignoreInternalDelay=*/true, /*load_scene=*/false));
  RunSeconds(0.5);
  // The fade is still under 0.3 after half a second and has reached 100/255, about 0.39, by 1.1
  // seconds.
  EXPECT_LT(World::FindNode("Dialog")->Get<Image>()->color.a, 0.3f);
  RunSeconds(0.6);
  EXPECT_NEAR(World::FindNode("Dialog")->Get<Image>()->color.a, 100.f / 255, 1e-4);
  // Before any language is loaded, from the line of its own text file.
  EXPECT_EQ(World::FindNode("Question")->Get<Label>()->Text(), "Do you like Clubtown? Tap the stars!");
  EXPECT_THAT(Recorded("sound"), testing::Contains("qel_rateme_dialogue"));
  const Ref<Button> rate = World::FindNode("Panel/Rate")->Get<Button>();
  const Ref<ClipPlayer> row = World::FindNode("Stars")->Get<ClipPlayer>();
  EXPECT_FALSE(rate->interactive);
  EXPECT_EQ(row->Current(), "Wave");
  for (int star = 1; star < 5; ++star) {
    EXPECT_LT(World::FindNode(fmt::format("Star{}", star))->Position().x,
              World::FindNode(fmt::format("Star{}", star + 1))->Position().x);
  }

  // Choosing a star lights it and those before it, stops the wave and unlocks the rate button. Two
  // stars count as a negative answer.
  TapOn("Star2");
  EXPECT_TRUE(IsLit(1) && IsLit(2));
  EXPECT_FALSE(IsLit(3));
  EXPECT_EQ(row->Current(), "Disabled");
  EXPECT_TRUE(rate->interactive);
  RunSeconds(0.1);
  EXPECT_GT(rate->GetNode()->LocalScale().x, 1.05f);  // it pulses
  TapOn("Panel/Rate");
  EXPECT_EQ(Settings::GetInt(RateMeModule::prefNegativeCountKey), 1);
  EXPECT_FALSE(RateMeModule::IsVisible());
  EXPECT_FALSE(World::FindNode("Dialog"));

  // It stays for the next showing, over any scene, and takes its answer afresh.
  LoadTestScene("[]");
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
  RunSeconds(1);
  EXPECT_FALSE(IsLit(1));
  // The place is kept before the first tap, because that tap takes the dialog away and leaves no
  // button to ask. The second tap must not count again.
  const Vec2 close = World::FindNode("Panel/Close")->Get<UiRect>()->WorldArea().Center();
  TapAt(close);
  TapAt(close);
  EXPECT_EQ(Settings::GetInt(RateMeModule::prefCloseCountKey), 1);
  EXPECT_FALSE(World::FindNode("Dialog"));
}

TEST(RateMe, ADirectShowWaitsItsIntervalAndThereIsNoneOffAPhone) {
  Platform::SetKind(PlatformKind::Android);
  Platform::SetNetwork(NetworkState::Wifi);
  LoadTestScene("[]");
  RunSeconds(0.1);
  ASSERT_TRUE(RateMeModule::ShowDialogue(true));
  RunSeconds(1);
  TapOn("Panel/Close");
  EXPECT_EQ(Settings::GetInt(RateMeModule::prefCloseCountKey), 1);
  EXPECT_FALSE(RateMeModule::ShowDialogue(true));  // within its minute
  RunSeconds(61);
  EXPECT_TRUE(RateMeModule::ShowDialogue(true));
  RateMeModule::ShowDialogue(false);
  Platform::SetKind(PlatformKind::Desktop);
  // The delay is ignored here, so the refusal comes from the platform alone.
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, true));
}

}  // namespace
