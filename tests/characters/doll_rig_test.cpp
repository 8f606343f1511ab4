/*
 * Checks the doll's skeleton data by playing and measuring it: animation lengths, paired skins,
 * hand positions, blinking and size. The fixture puts one doll in the data's sample skins for the
 * tests to pose. The last test loads a small scene instead and compares captured pixels.
 */
#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/support.h"

namespace {

class DollRigTest : public ::testing::Test {
 protected:
  DollRigTest() {
    _doll->SetData(_data);
    _doll->Wear(_data->SampleSkins());
  }

  Asset<SkeletonData> _data = engine::Catalog::Load<SkeletonData>("characters/doll");
  Ref<Skeleton> _doll = Node::Create("Doll")->Add<Skeleton>();
};

TEST_F(DollRigTest, AnimationsLastAsLongAsTheTimersThatEndThem) {
  const std::pair<const char*, float> kTimers[] = {
      {"meter", 6.6f},
      {"cut_scissors", 7.5f},
      {"powder", 5.16f},
      {"talking_1_phone", 5.16f},
      {"sit_chair_talking_1_phone", 5.16f},
      {"basketball_idle", 2.067f},
  };
  for (const auto& [name, seconds] : kTimers) EXPECT_FLOAT_EQ(_doll->Play(name)->Duration(), seconds) << name;
}

TEST_F(DollRigTest, EveryPieceExistsInBothViews) {
  for (const auto& [name, skin] : _data->Skins()) {
    // The prefix repeats within a name: front_head/front_dark_head has its counterpart in
    // 3_4_head/3_4_dark_head.
    if (name.starts_with("front_")) EXPECT_TRUE(_data->FindSkin(Replaced(name, "front_", "3_4_"))) << name;
  }
}

TEST_F(DollRigTest, HandsStayOnWhatTheyHangFromOrSteer) {
  const std::tuple<const char*, const char*, Vec2> kGrips[] = {
      {"air_two_rings", "hand_l", {-0.94f, 3.51f}},
      {"ride_ex_bike", "hand_r", {-0.42f, 1.97f}},
      {"ride_scooter", "hand_r", {-0.46f, 1.72f}},
  };
  for (const auto& [name, hand, grip] : kGrips) {
    _doll->ClearTrack(0);
    float farthest = 0;
    for (const TrackHandle entry = _doll->Play(name); !entry->IsOver(); _doll->Advance(0.05f)) {
      // Keeps the worst distance of the whole animation, sampled in steps of 0.05, so a single
      // slip of 0.03 units fails.
      farthest = std::max(farthest, glm::distance(_doll->BonePlacement(hand)->origin, grip));
    }
    EXPECT_LT(farthest, 0.03f) << name;
  }
}

TEST_F(DollRigTest, SheBlinksByHerself) {
  int frames_shut = 0;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    if (!_doll->ShownIn("iris_l")) ++frames_shut;
  }
  // Of 600 frames, 6 to 59 must lack the iris: she blinks, but her eyes are mostly open.
  EXPECT_GT(frames_shut, 5);
  EXPECT_LT(frames_shut, 60);
}

TEST_F(DollRigTest, SheStandsOnHerPivotThreeAndAHalfUnitsTall) {
  const Rect bounds = _doll->Bounds();
  EXPECT_NEAR(bounds.min.y, 0, 0.2f);
  EXPECT_NEAR(bounds.max.y, 3.5f, 0.15f);
}

TEST(DollInSceneTest, SheIsDrawnInTheWorldAndInACanvas) {
  LoadTestScene(R"(
- {node: Camera, at: [0, 0, -10], Camera: {half_height: 3.6, background: black}}
- {node: Doll, at: [-3, 0], Skeleton: {data: characters/doll, skins: [front_head/front_dark_head], animation: idle_1}}
- node: Screen
  Canvas: {}
  children:
    - node: Card
      UiRect: {at: [300, 0]}
      UiSkeleton: {data: characters/doll, skins: [front_head/front_dark_head], animation: walk, zoom: 0.5}
)");
  RunFrames(2);
  const Asset<Texture> screen = Renderer::Capture();
  const Pixel skin = Pixel::From(Color::Hex(0x915a3b));
  // At half_height 3.6, 360 pixels make 3.6 units, so x = -3 is 300 pixels left of the middle, 640
  // - 300 = 340, and 280 pixels up is 2.8 units, on her face. The card's doll is at 640 + 300 =
  // 940 and half as large, so her face is at 140 and nothing is at 280.
  EXPECT_EQ(Pixel::From(screen->At({340, 360 + 280})), skin);
  EXPECT_EQ(Pixel::From(screen->At({940, 360 + 140})), skin);
  EXPECT_EQ(Pixel::From(screen->At({940, 360 + 280})), Pixel::From(kBlack));
  EXPECT_THAT(Recorded("animation"), ::testing::ElementsAre("idle_1", "walk"));
}

}  // namespace
