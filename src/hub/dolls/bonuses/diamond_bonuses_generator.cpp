/*
 * Puts diamonds on a club's authored places. Initialization fills every reward place at scale 1,
 * then shuffles the simple places, keeps a random number of them and varies the size. KeepFloor
 * reserves both sets of places, whether or not a diamond ends up there.
 */
#include "hub/dolls/bonuses/diamond_bonuses_generator.h"

#include "engine/platform/settings.h"
#include "hub/dolls/tutorial/tutorial_keys.h"

namespace Location::DamondBonuses {

REGISTER(DiamondBonusesGenerator);

constexpr float kSmallest = 0.8f, kLargest = 1.1f;

static std::vector<Ref<Node>> PlacesOf(Ref<Node> holder) {
  // A missing holder counts as one without places, so the loops over it do nothing.
  return holder ? holder->Children() : std::vector<Ref<Node>>();
}

static void GenerateDiamondBonus(Ref<Node> prefab, Ref<Node> place, float scale) {
  MakeCopyAt(prefab, place->Position(), place)->SetLocalScale(Vec2(scale));
}

void DiamondBonusesGenerator::KeepFloor(PlayAreas& areas) const {
  for (const Ref<Node>& holder : {simpleDiamondsPositionsHolder, rewardDiamondsPositionsHolder}) {
    for (const Ref<Node>& place : PlacesOf(holder)) areas.KeepRound(place->Position());
  }
}

void DiamondBonusesGenerator::Initialization() {
  if (!Settings::Has(kSportClubTutorialKey)) return;
  for (const Ref<Node>& place : PlacesOf(rewardDiamondsPositionsHolder))
    GenerateDiamondBonus(rewardDiamondPrefab, place, 1);

  std::vector<Ref<Node>> places = PlacesOf(simpleDiamondsPositionsHolder);
  const int most = static_cast<int>(places.size());
  Random::Shuffle(places);
  // The clamps keep the count within the places there are; a larger one would make resize add null
  // places. With ten places, a minimum of 2 and a maximum of 5, two to four remain.
  places.resize(Random::Int(std::clamp(minSimpleDiamondsCount, 0, most), std::clamp(maxSimpleDiamondsCount, 0, most)));
  for (const Ref<Node>& place : places)
    GenerateDiamondBonus(simpleDiamondPrefab, place, Random::Float(kSmallest, kLargest));
}

void DiamondBonusesGenerator::CheckAuthoring() {
  if (minSimpleDiamondsCount > maxSimpleDiamondsCount)
    throw std::runtime_error("the least count is above the greatest");
}

}  // namespace Location::DamondBonuses
