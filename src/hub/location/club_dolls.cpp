/*
 * Gathers the dolls in the scene and sorts them by node serial, so the order does not depend on
 * the search.
 */
#include "hub/location/club_dolls.h"

#include "hub/location/personage/personage_controller.h"

namespace Location {

std::vector<Ref<PersonageController>> ClubDolls::Active() {
  std::vector<Ref<PersonageController>> dolls = World::FindAll<PersonageController>();
  std::ranges::sort(dolls, {}, [](const auto& doll) { return doll->GetNode()->Serial(); });
  return dolls;
}

}  // namespace Location
