/*
 * Makes levels either by scrambling a sorted board or by handing out authored ones. The scramble
 * moves single units between holders, and a unit leaves a holder only if it could be poured back
 * onto what remains there. When the authored levels run out, an event lets the replacer change the
 * game's generator.
 */
#include "minigames/art/water_color_sort/level_generator.h"

#include "minigames/art/water_color_sort/game_logic.h"
#include "toolkit/shortcuts/enumerable_extensions.h"

namespace Game::DrawClub::WaterColorSort::Scripts {
namespace {

constexpr float kSourceReduceFactor = 0.1f, kTargetReduceFactor = 0.3f;
// A scramble that undoes itself is all but unheard of; this many in a row means the authored values allow no other.
constexpr int kTriesForAnUnsortedLevel = 50;

// Its top unit could have been poured onto it: it stands alone or on one of its colour.
bool CanGiveBack(const std::vector<int>& holder) {
  const size_t size = holder.size();
  return size == 1 || (size >= 2 && holder[size - 1] == holder[size - 2]);
}

}  // namespace

REGISTER(LevelGeneratorBase);
REGISTER(DefaultLevelGenerator);
REGISTER(TutorialLevelGenerator);
REGISTER(LevelGeneratorReplacer);

bool IsSolved(const Holders& holders) {
  return std::ranges::all_of(holders, [](const std::vector<int>& holder) {
    if (holder.empty()) return true;
    return std::ssize(holder) == GameLogic::MAX_LIQUIDS_COUNT &&
           std::ranges::all_of(holder, [&](int colour) { return colour == holder.front(); });
  });
}

Holders DefaultLevelGenerator::GenerateLevel() {
  const int holderCount = _targetColors + _extraHoldersCount;
  Holders level;
  for (int attempt = 0; attempt < kTriesForAnUnsortedLevel; ++attempt) {
    // The upper bound is left out of the draw, hence the 1: a range of 25 to 80 draws from 25 up
    // to, but not including, 81.
    const int swapCount = Random::Int(_swapsRange.x, _swapsRange.y + 1);
    level = GenerateLevel(holderCount, _targetColors, swapCount);
    if (!IsSolved(level)) break;
  }
  // After the last attempt the level goes out even if it is sorted, so a swap range of zero cannot
  // loop for ever.
  return level;
}

Holders DefaultLevelGenerator::GenerateLevel(int holderCount, int groupCount, int swapCount) {
  Holders holders(std::max(holderCount, 0));
  std::vector<int> order(holders.size());
  std::iota(order.begin(), order.end(), 0);
  // A place in this list is a colour and its value a holder: {3, 0} fills holder 3 with colour 0
  // and holder 0 with colour 1. Colours beyond the number of holders are dropped.
  const std::vector<int> sorted =
      EnumerableExtensions::GetRandom(order, std::min(groupCount, static_cast<int>(holders.size())));
  for (int colour = 0; colour < std::ssize(sorted); ++colour)
    holders[sorted[colour]].assign(GameLogic::MAX_LIQUIDS_COUNT, colour);

  for (int swap = 0; swap < swapCount; ++swap) {
    std::vector<int> sources;
    for (int i = 0; i < std::ssize(holders); ++i) {
      if (CanGiveBack(holders[i])) sources.push_back(i);
    }
    // A swap with nowhere to take from or give to is used up, not tried again.
    if (sources.empty()) continue;
    // Counts the top colour in the whole holder, not just in the run on top: {1, 2, 1, 1} gives 3.
    const auto sameAsTop = [&](int i) { return std::ranges::count(holders[i], holders[i].back()); };
    std::ranges::stable_sort(sources, std::greater{}, sameAsTop);
    const int source = EnumerableExtensions::GetRandomWithReduceFactor(sources, kSourceReduceFactor);

    std::vector<int> targets;
    for (int i = 0; i < std::ssize(holders); ++i) {
      if (i != source && std::ssize(holders[i]) < GameLogic::MAX_LIQUIDS_COUNT) targets.push_back(i);
    }
    if (targets.empty()) continue;
    std::ranges::stable_sort(targets, {}, [&](int i) { return holders[i].size(); });
    const int target = EnumerableExtensions::GetRandomWithReduceFactor(targets, kTargetReduceFactor);

    holders[target].push_back(holders[source].back());
    holders[source].pop_back();
  }
  return holders;
}

Holders TutorialLevelGenerator::GenerateLevel() {
  const Level& level = _levels.at(_index++);
  // Raised before this last level is returned, so a generator put in place by a listener serves
  // from the next level on. A call after that would make at() throw.
  if (_index == std::ssize(_levels)) OnAllLevelsProvided();
  Holders holders;
  for (const HolderLiquids& holder : level.HolderLiquids) holders.push_back(holder.Liquids);
  return holders;
}

void LevelGeneratorReplacer::OnCreated() {
  // A single authored level raises the event on the first GenerateLevel, so the handler must be in
  // place before the game begins.
  _tutorialLevelGenerator->OnAllLevelsProvided.Add(this,
                                                   [this] { _gameLogic->LevelGenerator = _defaultLevelGenerator; });
}

}  // namespace Game::DrawClub::WaterColorSort::Scripts
