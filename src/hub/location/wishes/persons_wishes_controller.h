// Every so often gives some of a club's dolls a wish for an item or a place of the room that they are in.
#pragma once

#include "hub/location/wishes/emoji.h"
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
  void RestartGenerate();
  int PresentWishesCount() const { return _presentOnSceneWishesCount; }

 private:
  // The club's items, or its places.
  template <class Thing>
  struct Ledger {
    std::vector<Ref<Thing>> all, used;
    std::vector<Ref<Thing>> wished;  // only those that one doll at a time may wish for
  };

  void OnEnabled() override;
  void OnFirstFrame() override { RestartGenerate(); }

  template <class Thing>
  void Keep(Ledger<Thing>& ledger, Event<const std::vector<Ref<Thing>>&>& collected, Event<Ref<Thing>>& taken,
            Event<Ref<Thing>>& freed, Event<Ref<Thing>>& unwished);
  template <class Thing>
  bool TryWish(PersonageController& doll, Ledger<Thing>& ledger, Ref<Thing> in_use);
  void GenerateWishes();

  Routine Generate();
  Routine GiveAfter(Ref<PersonageController> doll, EmojiDialogue::WishesTypes kind, WishType type, float seconds);

  float _wishesInerval = 10;
  int _wishesMaxCount = 3;

  Ledger<Activity> _items;
  Ledger<ActivityTaker> _places;
  int _presentOnSceneWishesCount = 0;
};

}  // namespace Location
