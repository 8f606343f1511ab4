/*
 * Hands out wishes to the dolls at intervals, within a limit on how many may be present at once.
 * Events keep the lists of used and wished things up to date, and each pass reads them to see who
 * may wish and for what. GenerateWish does the work for both kinds of thing, with the differences
 * passed in as predicates. A wish asked for one particular doll goes through GiveAfter instead,
 * past those tests and the count.
 */
#include "hub/location/wishes/persons_wishes_controller.h"

#include "hub/location/club_dolls.h"
#include "hub/location/personage/personage.h"

namespace Location {
namespace {

constexpr float kFirstWait = 3;

template <class Thing>
std::vector<Ref<Thing>> InRoom(const std::vector<Ref<Thing>>& things, CabinetType room) {
  // References to things that have gone are dropped here, which lets the later filters dereference
  // what remains.
  std::vector<Ref<Thing>> found;
  std::ranges::copy_if(things, std::back_inserter(found),
                       [room](const Ref<Thing>& thing) { return thing && thing->cabinetType == room; });
  return found;
}

template <class Thing>
void AddOnce(std::vector<Ref<Thing>>& list, const Ref<Thing>& thing) {
  // One entry per thing is what makes a single removal in RemoveFirst enough.
  if (!IsListed(list, thing)) list.push_back(thing);
}

template <class Thing>
void RemoveFirst(std::vector<Ref<Thing>>& list, const Ref<Thing>& thing) {
  if (const auto found = std::ranges::find(list, thing); found != list.end()) list.erase(found);
}

// A wish for what she is already answered with, or just had, is no wish.
bool IsNewWish(WishType type, const PersonageWishController& wishes) {
  // LastWishedType survives a reset, so a type that has lapsed is refused until she has wished for
  // something else.
  return type != WishType::NONE && type != wishes.LastWishedType();
}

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
  // Walks backwards, so among several things of one type the one listed last is taken. If none
  // matches, she keeps the wish she has and no cloud is shown.
  const auto found = std::find_if(things.rbegin(), things.rend(),
                                  [type](const auto& thing) { return thing && thing->wishType == type; });
  if (found != things.rend()) Give(wishes, *found);
}

}  // namespace

REGISTER(PersonsWishesController);

void PersonsWishesController::OnCreated() { _waiter.emplace(Seconds(_wishesInerval)); }

void PersonsWishesController::OnEnabled() {
  Listen(GlobalActivitiesAndTakersCollector::activitiesCollected, &PersonsWishesController::OnActivitiesCollected);
  Listen(GlobalActivitiesAndTakersCollector::takersCollected, &PersonsWishesController::OnTakersCollected);
  Listen(PersonageController::activityTaken, &PersonsWishesController::OnActivityTaken);
  Listen(PersonageController::activityFree, &PersonsWishesController::OnActivityFree);
  Listen(PersonageController::takerTaken, &PersonsWishesController::OnTakerTaken);
  Listen(PersonageController::takerFree, &PersonsWishesController::OnTakerFree);
  Listen(PersonageWishController::wishedActivityFree, &PersonsWishesController::OnWishedActivityFree);
  Listen(PersonageWishController::wishedTakerFree, &PersonsWishesController::OnWishedTakerFree);
  Listen(ClubDolls::OnCharacterCreated, &PersonsWishesController::OnCharacterCreated);
  Listen(ClubDolls::OnCharacterRemoved, &PersonsWishesController::OnCharacterRemoved);
}

void PersonsWishesController::OnActivityTaken(Ref<Activity> activity) { AddOnce(_usedActivitiesList, activity); }

void PersonsWishesController::OnActivityFree(Ref<Activity> activity) { RemoveFirst(_usedActivitiesList, activity); }

// The floor is everyone's, and never wished for.
void PersonsWishesController::OnTakerTaken(Ref<ActivityTaker> taker) {
  if (taker && taker->takerType != TakerType::FLOOR) AddOnce(_usedTakersList, taker);
}

// The floor was not listed when taken, so freeing it finds nothing to remove.
void PersonsWishesController::OnTakerFree(Ref<ActivityTaker> taker) { RemoveFirst(_usedTakersList, taker); }

void PersonsWishesController::OnWishedActivityFree(Ref<Activity> activity) {
  // Only things that GenerateWish reserved are in this list. For others nothing is erased, but the
  // wish still counts down.
  std::erase(_wishedActivitiesList, activity);
  OnWishFree();
}

void PersonsWishesController::OnWishedTakerFree(Ref<ActivityTaker> taker) {
  std::erase(_wishedTakersList, taker);
  OnWishFree();
}

// Wishes from GiveAfter end here too, although they were not counted, so the count has to stop at
// zero.
void PersonsWishesController::OnWishFree() { _presentOnSceneWishesCount = std::max(0, _presentOnSceneWishesCount - 1); }

void PersonsWishesController::OnCharacterCreated(Ref<PersonageController> doll) {
  if (doll && doll->GetNode()->IsActive()) AddOnce(_dolls, doll);
}

bool PersonsWishesController::CheckIsActivityWished(const Ref<Activity>& activity) const {
  return IsListed(_wishedActivitiesList, activity);
}

bool PersonsWishesController::CheckIsTakerWished(const Ref<ActivityTaker>& taker) const {
  return IsListed(_wishedTakersList, taker);
}

bool PersonsWishesController::CheckIsActivityUsed(const Ref<Activity>& activity) const {
  return IsListed(_usedActivitiesList, activity);
}

bool PersonsWishesController::CheckIsTakerUsed(const Ref<ActivityTaker>& taker) const {
  return IsListed(_usedTakersList, taker);
}

bool PersonsWishesController::CheckIsActivityWishTypeUsedByPers(const Activity& activity,
                                                                const PersonageController& doll) {
  // Compares the wish types, not the objects, so using one thing also rules out others that answer
  // the same wish.
  const auto& used = doll.WishesController()->usedActivityObject;
  return used && used->wishType == activity.wishType;
}

bool PersonsWishesController::CheckIsTakerWishTypeUsedByPers(const ActivityTaker& taker,
                                                             const PersonageController& doll) {
  const auto& used = doll.WishesController()->usedTakerObject;
  return used && used->wishType == taker.wishType;
}

bool PersonsWishesController::CheckIsActivityInExceptionList(const Activity& activity,
                                                             const PersonageController& doll) const {
  return !doll.IsAvatar() && IsListed(_mastersActivitiesExceptionList, activity.activityType);
}

Routine PersonsWishesController::GenerateWishes() {
  co_await Seconds(kFirstWait);
  while (true) {
    co_await Wait(*_waiter);
    GeneratePass();
  }
}

void PersonsWishesController::GeneratePass() {
  // Must precede the sort and the search, which dereference every doll.
  std::erase_if(_dolls, [](const Ref<PersonageController>& doll) { return !doll; });
  const int dolls = static_cast<int>(_dolls.size());
  // Below three dolls one wish is tried, which also avoids a range from 1 to 0 when there are
  // none.
  const int wanted = dolls < 3 ? 1 : Random::Int(1, dolls);
  // With 4 wanted, a limit of 5 and 3 present, two attempts are left. The inner max matters
  // because std::clamp needs an upper bound that is not below the lower one.
  const int attempts = std::clamp(wanted, 0, std::max(0, _wishesMaxCount - _presentOnSceneWishesCount));

  // A new order at every pass, drawn from the order in which they came.
  std::ranges::sort(_dolls, {}, [](const Ref<PersonageController>& doll) { return doll->GetNode()->Serial(); });
  Random::Shuffle(_dolls);

  // While the first who may wish finds nothing, so do the attempts after hers.
  for (int attempt = 0; attempt < attempts && FirstWishingDoll(); ++attempt) {
    // Either kind may go first, and the other is tried only if the first gave nothing. A
    // successful wish clears the doll's isCanWish, so the next attempt finds another doll.
    const bool given = Random::Int(0, 2) == 1 ? GenerateActivityWish() || GenerateTakerWish()
                                              : GenerateTakerWish() || GenerateActivityWish();
    if (!given) return;
  }
}

Ref<PersonageController> PersonsWishesController::FirstWishingDoll() const {
  const auto found = std::ranges::find_if(_dolls, [](const Ref<PersonageController>& doll) {
    // A doll in a talk is passed over, as the talk shows its phrases in the same cloud.
    return doll->GetNode()->IsActive() && doll->WishesController()->isCanWish && !doll->isOnDialog;
  });
  return found == _dolls.end() ? nullptr : *found;
}

// Gives the first doll who may wish a random thing from the room she is in, and returns false with
// nothing changed if no doll or no thing qualifies. mayWish filters the things, and oneAtATime
// says whether the chosen one is reserved, so that no other doll is given it meanwhile.
template <class Thing, class MayWish, class OneAtATime>
bool PersonsWishesController::GenerateWish(const std::vector<Ref<Thing>>& things, std::vector<Ref<Thing>>& wished,
                                           MayWish mayWish, OneAtATime oneAtATime) {
  const auto doll = FirstWishingDoll();
  if (!doll) return false;
  PersonageWishController& wishes = *doll->WishesController();
  std::vector<Ref<Thing>> wishable = InRoom(things, doll->CabinetPositionChecker()->CabinetTypeIn());
  std::erase_if(wishable,
                [&](const Ref<Thing>& thing) { return !IsNewWish(thing->wishType, wishes) || !mayWish(thing, *doll); });
  if (wishable.empty()) return false;

  const Ref<Thing> thing = Random::Pick(wishable);
  // Give comes before the bookkeeping because it may release an older wish, and that event erases
  // from the wished list and lowers the count.
  Give(wishes, thing);
  if (oneAtATime(*thing)) AddOnce(wished, thing);
  ++_presentOnSceneWishesCount;
  return true;
}

// Activities have one test more than places: the exception list, which binds dolls other than the
// avatar. Only the types in _dublicateActivitiesExceptions are reserved; an item of another type
// can be wished for by several dolls at once.
bool PersonsWishesController::GenerateActivityWish() {
  return GenerateWish(
      _allActivitiesTypes, _wishedActivitiesList,
      [this](const Ref<Activity>& item, const PersonageController& doll) {
        return !CheckIsActivityWished(item) && !CheckIsActivityUsed(item) &&
               !CheckIsActivityWishTypeUsedByPers(*item, doll) && !CheckIsActivityInExceptionList(*item, doll);
      },
      [this](const Activity& item) { return IsListed(_dublicateActivitiesExceptions, item.activityType); });
}

bool PersonsWishesController::GenerateTakerWish() {
  return GenerateWish(
      _allTakersTypes, _wishedTakersList,
      [this](const Ref<ActivityTaker>& place, const PersonageController& doll) {
        return !CheckIsTakerWished(place) && !CheckIsTakerUsed(place) && !CheckIsTakerWishTypeUsedByPers(*place, doll);
      },
      [this](const ActivityTaker& place) { return IsListed(_dublicateTakersExceptions, place.takerType); });
}

void PersonsWishesController::GenerateWishForCurrentDoll(Ref<PersonageController> doll,
                                                         EmojiDialogue::WishesTypes activityWishedType,
                                                         WishType typeTaker, float time) {
  StartRoutine(GiveAfter(doll, activityWishedType, typeTaker, time));
}

// Given once, to the last of that wish: giving one wish over another lets the old one go, which would uncount a wish
// that was never counted.
Routine PersonsWishesController::GiveAfter(Ref<PersonageController> doll, EmojiDialogue::WishesTypes kind,
                                           WishType type, float seconds) {
  co_await Seconds(seconds);
  PersonageWishController& wishes = *doll->WishesController();
  // A rest timer left running would set isCanWish later, and the generator could then put a new
  // wish over this one.
  wishes.StopRestartWish();
  if (kind == EmojiDialogue::WishesTypes::Activity) GiveLastOfType(wishes, _allActivitiesTypes, type);
  if (kind == EmojiDialogue::WishesTypes::Taker) GiveLastOfType(wishes, _allTakersTypes, type);
}

}  // namespace Location
