/*
 * Deals the cards of the match and looks up the data of a move by its id. Cards are made when
 * first asked for and then kept, so both dancers get the same object for an index, however far one
 * is ahead.
 */
#include "minigames/dance/battle/actions.h"

#include <algorithm>
#include <numeric>

namespace Game::DanceClub::DanceBattle::Scripts::Core {

REGISTER(ActionInfoProvider);
REGISTER(ActionsFactory);
REGISTER(ActionsProvider);

const ActionData& ActionInfoProvider::FindActionData(int id) const {
  const auto found = std::ranges::find(_data, id, &ActionData::ID);
  if (found == _data.end()) throw std::out_of_range("no move " + std::to_string(id) + " in the dance battle");
  return *found;
}

bool ActionInfoProvider::Has(int id) const { return std::ranges::find(_data, id, &ActionData::ID) != _data.end(); }

void ActionsFactory::CheckAuthoring() {
  // With a highest id of 1 the list shuffled for a two-move card would hold one entry, and its
  // second would not exist.
  if (_maxActionID < 2) throw std::invalid_argument("a two-move card needs three moves at least");
}

Card ActionsFactory::CreateAction() {
  auto card = std::make_shared<ActionDanceBattle>();
  if (Random::Float() < _doubleActionProbability && _counter > 0) {
    std::vector<int> ids(_maxActionID);
    std::iota(ids.begin(), ids.end(), 0);
    Random::Shuffle(ids);
    card->IDs = {ids[0], ids[1]};
  } else {
    card->IDs = {Random::Int(0, _maxActionID + 1)};
  }
  ++_counter;
  return card;
}

// Makes every card up to the index: asking for 4 when two are held creates cards 2, 3 and 4.
Card ActionsProvider::GetAction(int index) {
  while (std::ssize(_actionDanceBattles) <= index) _actionDanceBattles.push_back(_actionsFactory->CreateAction());
  return _actionDanceBattles[index];
}

}  // namespace Game::DanceClub::DanceBattle::Scripts::Core
