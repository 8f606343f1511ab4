// Every so often gives some of a club's dolls a wish for an item or a place of the room that they are in. It keeps the
// club's books for that: what may be wished for, what is being used, and what only one doll at a time may wish for.
#pragma once

#include "hub/location/wishes/emoji.h"
#include "model/activity_type.h"
#include "model/location_type.h"
#include "model/taker_type.h"
#include "toolkit/patterns/subscriber.h"

namespace Location {

class Activity;
class ActivityTaker;
class PersonageController;

class PersonsWishesController : public Subscriber {
 public:
  AUTHORED(PersonsWishesController, Subscriber, _wishesInerval, _wishesMaxCount);

  // For tutorials: it is given whatever else is wished for, and is not counted.
  void GenerateWishForCurrentDoll(Ref<PersonageController> doll, EmojiDialogue::WishesTypes activityWishedType,
                                  WishType typeTaker, float time);
  void StopGenerate() { StopRoutines(); }
  int PresentWishesCount() const { return _presentOnSceneWishesCount; }

  bool CheckIsActivityWished(const Ref<Activity>& activity) const;
  bool CheckIsTakerWished(const Ref<ActivityTaker>& taker) const;
  bool CheckIsActivityUsed(const Ref<Activity>& activity) const;
  bool CheckIsTakerUsed(const Ref<ActivityTaker>& taker) const;
  // She is using something that answers the same wish.
  static bool CheckIsActivityWishTypeUsedByPers(const Activity& activity, const PersonageController& doll);
  static bool CheckIsTakerWishTypeUsedByPers(const ActivityTaker& taker, const PersonageController& doll);
  // Named dolls never wish for these kinds.
  bool CheckIsActivityInExceptionList(const Activity& activity, const PersonageController& doll) const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override { StartRoutine(GenerateWishes()); }

  void OnActivitiesCollected(const std::vector<Ref<Activity>>& activities) { _allActivitiesTypes = activities; }
  void OnTakersCollected(const std::vector<Ref<ActivityTaker>>& takers) { _allTakersTypes = takers; }
  void OnActivityTaken(Ref<Activity> activity);
  void OnActivityFree(Ref<Activity> activity);
  void OnTakerTaken(Ref<ActivityTaker> taker);
  void OnTakerFree(Ref<ActivityTaker> taker);
  void OnWishedActivityFree(Ref<Activity> activity);
  void OnWishedTakerFree(Ref<ActivityTaker> taker);
  void OnWishFree();
  void OnCharacterCreated(Ref<PersonageController> doll);
  void OnCharacterRemoved(Ref<PersonageController> doll) { std::erase(_dolls, doll); }

  Routine GenerateWishes();
  void GeneratePass();
  // The first doll who may wish, if any.
  Ref<PersonageController> FirstWishingDoll() const;
  bool GenerateActivityWish();
  bool GenerateTakerWish();
  // Gives the first doll who may wish one of the things of her room that she may wish for; one that only a doll at a
  // time may wish for is booked as wished.
  template <class Thing, class MayWish, class OneAtATime>
  bool GenerateWish(const std::vector<Ref<Thing>>& things, std::vector<Ref<Thing>>& wished, MayWish mayWish,
                    OneAtATime oneAtATime);
  Routine GiveAfter(Ref<PersonageController> doll, EmojiDialogue::WishesTypes kind, WishType type, float seconds);

  float _wishesInerval = 10;
  int _wishesMaxCount = 3;

  std::vector<Ref<Activity>> _allActivitiesTypes;
  std::vector<Ref<Activity>> _wishedActivitiesList;  // only those that one doll at a time may wish for
  std::vector<Ref<Activity>> _usedActivitiesList;
  std::vector<Ref<ActivityTaker>> _allTakersTypes;
  std::vector<Ref<ActivityTaker>> _wishedTakersList;
  std::vector<Ref<ActivityTaker>> _usedTakersList;
  std::vector<Ref<PersonageController>> _dolls;  // in a new order at every pass
  std::optional<Wait> _waiter;                   // made once, so a later interval is not heard

  const std::vector<ActivityType> _mastersActivitiesExceptionList{ActivityType::OUTFIT};
  const std::vector<ActivityType> _dublicateActivitiesExceptions{ActivityType::WHISTLE, ActivityType::PHONE,
                                                                 ActivityType::SCISSORS};
  const std::vector<TakerType> _dublicateTakersExceptions{
      TakerType::BADMINTON_PLACE,   TakerType::BASKETBALL_PLACE,  TakerType::BLUE_BIKE,
      TakerType::BOWLING_PLACE,     TakerType::FOOTBALL_FIELD,    TakerType::HANGING_HOOPS_ONE,
      TakerType::HANGING_HOOPS_TWO, TakerType::PINK_BIKE,         TakerType::RUGBY_PLACE,
      TakerType::TREADMILL,         TakerType::VOLLEY_BALL_PLACE, TakerType::WATER_BALL_PLACE,
      TakerType::TENNIS_PLACE};
  int _presentOnSceneWishesCount = 0;
};

}  // namespace Location
