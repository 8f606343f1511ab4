/*
 * Chooses which spots of a club get a ball. Initialization checks the tutorial key and the spots,
 * then GenerateBalls compares the owned share with its limit and rolls for each spot it may use.
 */
#include "hub/dolls/balls/character_balls_generator.h"

#include "engine/platform/settings.h"
#include "gameflow/content_items/purchased_items_getter.h"
#include "hub/dolls/tutorial/tutorial_keys.h"

namespace Location::CharacterBalls {

using Common::PurchasedItemsGetter;

REGISTER(CharacterBallsGenerator);

void CharacterBallsGenerator::Initialization(Vec3 ballScale) {
  if (Settings::Has(kWaterClubTutorialKey) && positionsHolder && positionsHolder->ChildCount() > 0)
    GenerateBalls(ballScale);
}

void CharacterBallsGenerator::KeepFloor(PlayAreas& areas) const {
  if (!positionsHolder) return;
  for (const Ref<Node>& spot : positionsHolder->Children()) areas.KeepRound(spot->Position());
}

void CharacterBallsGenerator::GenerateBalls(Vec3 ballScale) {
  const int all = PurchasedItemsGetter::GetAllLocationContentCount();
  const int locked = PurchasedItemsGetter::IsThereAnyNotPurchasedContent();
  // Rounds down: with 1 of 40 pieces locked, 39 * 100 / 40 gives 97, so a limit of 100 still
  // allows balls.
  const int ownedPercent = all == 0 ? 0 : (all - locked) * 100 / all;
  if (ownedPercent >= maxPyedAndFreeContentPercent) return;

  // With 3 pieces locked and 8 spots, only the first three children are rolled for.
  const int spots = std::min(locked, positionsHolder->ChildCount());
  bool any = false;
  for (int spot = 0; spot < spots; ++spot) {
    if (Random::Float(0, 100) > percentGenerationBallInPosition) continue;
    GenerateBall(positionsHolder->Child(spot), ballScale);
    any = true;
  }
  // When every roll fails, one of those same spots gets a ball anyway.
  if (!any) GenerateBall(positionsHolder->Child(Random::Int(0, spots)), ballScale);
}

void CharacterBallsGenerator::GenerateBall(Ref<Node> position, Vec3 ballScale) {
  MakeCopyAt(Random::Pick(ballsPrefabs), position->Position())->SetLocalScale(ballScale);
}

}  // namespace Location::CharacterBalls
