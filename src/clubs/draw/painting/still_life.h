// The still life: things from a shelf that the player sets on a table for the easel's photo. Whatever comes onto the
// table or leaves it makes the photo stale, and the next brush start takes a new one.
#pragma once

#include "hub/items/game_places.h"
#include "hub/items/shelves.h"

namespace Location::DrawClub {

class StillLifeItemActivity : public SlotActivity {
 public:
  AUTHORED(StillLifeItemActivity, SlotActivity, controller, shelfItemsHolderController);

  // The still life has changed: an item came onto the table, or left it.
  static inline Event<> isOnStillLife, isOffStillLife;
  // Only the still-life camera sees this layer, and the main camera.
  static inline const Layer kPhotographed{"PaintingCanvas"};

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;
  void BackOnStart() override;
  bool IsEnabled() const { return IsColliderEnabled(); }
  void ChangeObjectLayer(Layer layer) { Location::ChangeObjectLayer(GetNode(), layer); }
  void BackObjectLayer() { ChangeObjectLayer(startObjectLayer); }
  bool IsOnStillLife() const { return currentTaker && currentTaker->takerType == TakerType::STILLIFE; }

  Ref<AStartTakerInializator> controller;
  Ref<ShelfItemsHolderController> shelfItemsHolderController;  // none for an item that has no shelf

 private:
  void OnFirstFrame() override;
  // To its own shelf slot, else to the first free one, else to where it started.
  void GoHome();
  void LeaveStillLife();

  Layer startObjectLayer;
};

// It seats its item on its start place.
class StilLifeItemController : public AStartTakerInializator {
 public:
  AUTHORED(StilLifeItemController, AStartTakerInializator);
};

// The table. Each thing set on it takes the free spot nearest to where it was dropped; with none free, it takes the
// place of the one nearest.
class StillLifeTaker : public ActivityTaker {
 public:
  AUTHORED(StillLifeTaker, ActivityTaker, spots);

  void SetActivity(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

  std::vector<Ref<Node>> spots;

 private:
  void OnCreated() override;
  Ref<Node> SpotFor(Ref<Node> item);
};

}  // namespace Location::DrawClub
