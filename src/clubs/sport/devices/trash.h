// The trash can: a tap lifts its lid or shuts it, and it takes things only while it is open.
#pragma once

#include "hub/items/activity_taker.h"

namespace Location::SportClub {

class TrashController : public Component {
 public:
  AUTHORED(TrashController, Component, cup);

  void Open();
  void Close();
  bool IsOpen() const { return isOpen; }

 private:
  void OnFirstFrame() override { startCupPos = cup->LocalPosition().y; }

  Ref<Node> cup;  // the lid
  float startCupPos = 0;
  bool isOpen = false;
};

class TrashActivity : public StationaryActivity {
 public:
  AUTHORED(TrashActivity, StationaryActivity, trashController);
  BINDABLE(OnAction, OnBreakAction);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnAction() { trashController->Open(); }
  void OnBreakAction() { trashController->Close(); }

 private:
  Ref<TrashController> trashController;
};

class TrashTaker : public ActivityTaker {
 public:
  AUTHORED(TrashTaker, ActivityTaker, trashController);

  bool IsCanUsed(Ref<Node>) override { return trashController->IsOpen(); }
  void Action(Ref<Activity> target) override;

 private:
  Ref<TrashController> trashController;
};

}  // namespace Location::SportClub
