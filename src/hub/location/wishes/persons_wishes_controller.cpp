#include "hub/location/wishes/persons_wishes_controller.h"

#include "hub/location/club_dolls.h"
#include "hub/location/personage/personage.h"

namespace Location {
namespace {

constexpr float kFirstWait = 3;

bool IsForOneDoll(const Activity& item) {
  using enum ActivityType;
  return IsListed(std::array{WHISTLE, PHONE, SCISSORS}, item.activityType);
}

bool IsForOneDoll(const ActivityTaker& place) {
  using enum TakerType;
  return IsListed(std::array{BADMINTON_PLACE, BASKETBALL_PLACE, BLUE_BIKE, BOWLING_PLACE, FOOTBALL_FIELD,
                             HANGING_HOOPS_ONE, HANGING_HOOPS_TWO, PINK_BIKE, RUGBY_PLACE, TREADMILL, VOLLEY_BALL_PLACE,
                             WATER_BALL_PLACE, TENNIS_PLACE},
                  place.takerType);
}

bool Suits(const Activity& item, const PersonageController& doll) {
  return doll.IsAvatar() || item.activityType != ActivityType::OUTFIT;
}

bool Suits(const ActivityTaker&, const PersonageController&) { return true; }

void Give(PersonageWishController& wishes, Ref<Activity> item) {
  wishes.SetWishedActivity(item);
  wishes.ShowWishCloud(item->wishType);
}

void Give(PersonageWishController& wishes, Ref<ActivityTaker> place) {
  wishes.SetWishedTaker(place);
  wishes.ShowWishCloud(place->wishType);
}

template <class Thing>
void GiveLastOfType(PersonageWishController& wishes, const std::vector<Ref<Thing>>& things, WishType type) {
  const auto found = std::find_if(things.rbegin(), things.rend(),
                                  [type](const auto& thing) { return thing && thing->wishType == type; });
  if (found != things.rend()) Give(wishes, *found);
}

}  // namespace

REGISTER(PersonsWishesController);

template <class Thing>
void PersonsWishesController::Keep(Ledger<Thing>& ledger, Event<const std::vector<Ref<Thing>>&>& collected,
                                   Event<Ref<Thing>>& taken, Event<Ref<Thing>>& freed, Event<Ref<Thing>>& unwished) {
  Listen(collected, [&ledger](const std::vector<Ref<Thing>>& things) { ledger.all = things; });
  Listen(taken, [&ledger](Ref<Thing> thing) { ledger.used.push_back(thing); });
  Listen(freed, [&ledger](Ref<Thing> thing) { std::erase(ledger.used, thing); });
  Listen(unwished, [this, &ledger](Ref<Thing> thing) {
    std::erase(ledger.wished, thing);
    _presentOnSceneWishesCount = std::max(0, _presentOnSceneWishesCount - 1);
  });
}

void PersonsWishesController::OnEnabled() {
  Keep(_items, GlobalActivitiesAndTakersCollector::activitiesCollected, PersonageController::activityTaken,
       PersonageController::activityFree, PersonageWishController::wishedActivityFree);
  Keep(_places, GlobalActivitiesAndTakersCollector::takersCollected, PersonageController::takerTaken,
       PersonageController::takerFree, PersonageWishController::wishedTakerFree);
}

void PersonsWishesController::RestartGenerate() {
  StopGenerate();
  StartRoutine(Generate());
}

Routine PersonsWishesController::Generate() {
  co_await Seconds(kFirstWait);
  while (true) {
    co_await Seconds(_wishesInerval);
    GenerateWishes();
  }
}

template <class Thing>
bool PersonsWishesController::TryWish(PersonageController& doll, Ledger<Thing>& ledger, Ref<Thing> in_use) {
  PersonageWishController& wishes = *doll.WishesController();
  std::vector<Ref<Thing>> candidates;
  std::ranges::copy_if(ledger.all, std::back_inserter(candidates), [&](const Ref<Thing>& thing) {
    if (!thing || thing->cabinetType != doll.CabinetPositionChecker()->CabinetTypeIn()) return false;
    if (IsListed(ledger.wished, thing) || IsListed(ledger.used, thing) || !Suits(*thing, doll)) return false;
    const WishType type = thing->wishType;
    return type != WishType::NONE && type != wishes.LastWishedType() && !(in_use && in_use->wishType == type);
  });
  if (candidates.empty()) return false;

  const Ref<Thing> thing = Random::Pick(candidates);
  Give(wishes, thing);
  if (IsForOneDoll(*thing)) ledger.wished.push_back(thing);
  ++_presentOnSceneWishesCount;
  return true;
}

void PersonsWishesController::GenerateWishes() {
  std::vector<Ref<PersonageController>> dolls = ClubDolls::Active();
  const int wanted = dolls.size() < 3 ? 1 : Random::Int(1, static_cast<int>(dolls.size()));
  int attempts = std::min(wanted, _wishesMaxCount - _presentOnSceneWishesCount);
  Random::Shuffle(dolls);
  for (const auto& doll : dolls) {
    const auto wishes = doll->WishesController();
    if (!wishes->isCanWish || doll->isOnDialog) continue;
    if (attempts-- <= 0) return;
    const auto item = [&] { return TryWish(*doll, _items, wishes->usedActivityObject); };
    const auto place = [&] { return TryWish(*doll, _places, wishes->usedTakerObject); };
    const bool given = Random::Int(0, 2) == 1 ? item() || place() : place() || item();
    if (!given) return;
  }
}

void PersonsWishesController::GenerateWishForCurrentDoll(Ref<PersonageController> doll,
                                                         EmojiDialogue::WishesTypes activityWishedType,
                                                         WishType typeTaker, float time) {
  StartRoutine(GiveAfter(doll, activityWishedType, typeTaker, time));
}

Routine PersonsWishesController::GiveAfter(Ref<PersonageController> doll, EmojiDialogue::WishesTypes kind,
                                           WishType type, float seconds) {
  co_await Seconds(seconds);
  PersonageWishController& wishes = *doll->WishesController();
  wishes.StopRestartWish();
  if (kind == EmojiDialogue::WishesTypes::Activity) GiveLastOfType(wishes, _items.all, type);
  if (kind == EmojiDialogue::WishesTypes::Taker) GiveLastOfType(wishes, _places.all, type);
}

}  // namespace Location
