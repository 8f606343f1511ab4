// Places that take any number of things and keep each where it was dropped, within a box around their anchor, as the
// baskets do: the sticker wall. The box is in the anchor's local units; its MIN values are negative.
#pragma once

#include "hub/items/activity_taker.h"

namespace Location::DrawClub {

class BoxedHolderTaker : public ActivityTaker {
 public:
  AUTHORED(BoxedHolderTaker, ActivityTaker, MAXx, MINx, MAXy, MINy);

  // Never occupied: the item and the place act, and then the item is brought back inside the box.
  void SetActivity(Ref<Activity> item) override;

  float MAXx = 0, MINx = 0, MAXy = 0, MINy = 0;

 protected:
  void KeepInsideBox(Ref<Node> item) const;
};

// The wall that stickers and framed pictures hang on.
class WallHolderTaker : public BoxedHolderTaker {
 public:
  AUTHORED(WallHolderTaker, BoxedHolderTaker);

  void Action(Ref<Activity> item) override;
  // A local point in the box, and the same carried into the world.
  Vec3 RandomPointInBounds() const;
  Vec3 RandomPointInWorldBounds() const;
};

// The hook for one framed picture.
class WallCustomFrameHolderTaker : public ActivityTaker {
 public:
  AUTHORED(WallCustomFrameHolderTaker, ActivityTaker);

  void Action(Ref<Activity> item) override;
};

}  // namespace Location::DrawClub
