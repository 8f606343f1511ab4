/*
 * Loads both winter databases and throws at the first gap it meets, so a normal return means that
 * each decoration of the set has its item.
 */
#include "events/winter/reception/winter_catalogues.h"

namespace Game::WinterEventReception {

using namespace Infrastructure::Services;

void CheckDecorationSet(int setIndex) {
  const ResourcesSyncAssetProvider provider;
  const auto sets = provider.Instantiate<WinterBoosterDatabase>(AssetPath::WinterBoosterDatabase);
  const auto items = provider.Instantiate<ItemsDatabase>(AssetPath::ItemsDataBase);
  if (!sets || !items) throw std::runtime_error("the winter catalogues are missing");
  // Must come before the set is indexed. With three sets, 0 to 2 pass, while -1 and 3 throw.
  if (setIndex < 0 || setIndex >= int(sets->WinterBoosterConfigs.size()))
    throw std::runtime_error(fmt::format("no decoration set {} in the booster database", setIndex));
  for (const GameEvent::TreeDecor& decor : sets->WinterBoosterConfigs[setIndex].TreeDecor) {
    if (std::ranges::find(items->ItemsConfigs, decor.ItemId, &ItemConfig::Id) == items->ItemsConfigs.end())
      throw std::runtime_error(
          fmt::format("the decoration {} of set {} is not in the items database", decor.ItemId, setIndex));
  }
}

}  // namespace Game::WinterEventReception
