/*
 * Spins the wheel when the ball has opened and hands out the result. OnBallOpened starts
 * RandomizeReward, which flicks through a shuffled copy of the entries and asks
 * PurchasedItemsGetter for a piece of the last kind shown. OnContentGeneration marks that piece as
 * bought, then raises OnCharacterGenerated for a doll or OnThingGenerated for the rest.
 */
#include "hub/dolls/balls/character_chosing_controller.h"

#include "framework/scenes/scene_loader.h"
#include "gameflow/content_items/character_content_item.h"
#include "gameflow/content_items/purchased_items_getter.h"

namespace Location::CharacterBalls {

using Common::PurchasedItemsGetter;

REGISTER(CharacterChosingController);

// In the order of RewardType. The catalogue lists its dolls as skins.
constexpr std::array itemTypes{ItemType::Skin,  ItemType::Dress,   ItemType::Earring,
                               ItemType::Shoes, ItemType::Glasses, ItemType::Beads};
constexpr float kShellLingersSeconds = 0.5f, kFlickSeconds = 0.05f, kGlowLingersSeconds = 1;
constexpr float kThingScale = 0.8f, kWaterClubThingScale = 1;
constexpr Vec3 kThingOffset{0, 0.67f, 0};
constexpr float kDollDrop = 1.5f;

void CharacterChosingController::CheckAuthoring() {
  // RandomizeReward reads wheel.back(), which an empty list doesn't have, and without a cycle it
  // would show no picture before the reward.
  if (rewardDatas.empty() || randomCycles < 1) throw std::runtime_error("the wheel needs an entry and a cycle");
}

void CharacterChosingController::OnBallOpened() {
  skeletonBall->DestroyAfter(kShellLingersSeconds);
  StartRoutine(RandomizeReward());
}

Routine CharacterChosingController::RandomizeReward() {
  targetRewardPreview->GetNode()->Activate();
  targetRewardImage->Activate();
  std::vector<RewardTypeData> wheel = rewardDatas;
  // The shuffle decides the result: each cycle runs in the same order and so ends on the same
  // entry. Six entries and five cycles make 30 flicks, about 1.5 seconds.
  Random::Shuffle(wheel);
  PlayBallSound("SFX_wheel_of_fortune");
  for (int cycle = 0; cycle < randomCycles; ++cycle) {
    for (const RewardTypeData& entry : wheel) {
      targetRewardPreview->picture = entry.img;
      co_await Seconds(kFlickSeconds);
    }
  }

  finalShine->Play();
  // The last entry is the picture still on show. Its type serves as an index, so DRESS, the second
  // value, picks ItemType::Dress.
  const Ref<Node> content = PurchasedItemsGetter::TryGetTargetNotPurchasedContent(itemTypes[int(wheel.back().type)]);
  PurchasedItemsGetter::ClearData();
  // Without a piece to give, the picture stays up for the glow and is put away below.
  if (content) OnContentGeneration(content);
  co_await Seconds(kGlowLingersSeconds);
  targetRewardPreview->GetNode()->Deactivate();
  targetRewardImage->Deactivate();
}

void CharacterChosingController::OnContentGeneration(Ref<Node> content) {
  targetRewardPreview->GetNode()->Deactivate();
  content->Get<Common::ContentItem>()->SetBoughtState();
  const Vec2 here = GetNode()->Position();
  // Only a doll has this component. It appears 1.5 below the ball, and the return keeps it from
  // also being handed out as a thing.
  if (const auto master = content->Get<MasterCharacterPurchasedItem>())
    return OnCharacterGenerated(master->Character(), {here.x, here.y - kDollDrop, 0});

  const Ref<Node> holder = Node::Create("OutfitHolder");
  holder->SetPosition(here);
  const bool inWaterClub = SceneLoader::GetCurrentScene() == Scenes::WaterClubLocation;
  OnThingGenerated(content, holder, Vec3(inWaterClub ? kWaterClubThingScale : kThingScale), kThingOffset);
}

}  // namespace Location::CharacterBalls
