// Stickers on the drawing club's wall. Some show the player's saved posters, and name the poster that they show; the
// others a doll cuts with the scissors, and they fly to the wall. Any can be carried to a doll, a basket, elsewhere on
// the wall or into the paper machine.
#pragma once

#include "clubs/draw/boxed_holders.h"
#include "engine/render/sprite.h"
#include "hub/items/game_places.h"
#include "hub/items/movable_activity.h"

namespace Location::DrawClub {

class StickerController : public AStartTakerInializator {
 public:
  AUTHORED(StickerController, AStartTakerInializator, stickerColor, stickerRenderer, ID);

  Color StickerColor() const { return stickerColor; }
  void SetStickerColor(Color color) { stickerColor = color; }
  Asset<Picture> StickerRenderer() const { return stickerRenderer->picture; }
  void SetStickerRenderer(Asset<Picture> picture) { stickerRenderer->picture = std::move(picture); }
  // The saved poster that it shows; none for a sticker cut by the scissors.
  std::optional<int> StickerID() const { return ID; }
  void SetStickerID(int id) { ID = id; }

 private:
  void OnCreated() override;

  Color stickerColor = kWhite;  // its most common colour, which the shreds take
  Ref<Sprite> stickerRenderer;  // left out, the first sprite below it
  std::optional<int> ID;
};

class StickerActivity : public MovableActivity {
 public:
  AUTHORED(StickerActivity, MovableActivity, stickerController, overrideMAXx, overrideMINx, overrideMAXy, overrideMINy,
           spriteRenderer);

  static constexpr int kOrderOnWall = -3010;  // behind everything else in the room

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;
  void PlayStartDragSound() override;
  void SetMaskInteraction(Masking masking) { spriteRenderer->masking = masking; }
  Ref<StickerController> Controller() const { return stickerController; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void TakeOwnLimits();
  void HangOn(Ref<ActivityTaker> wall);

  Ref<StickerController> stickerController;
  // Its own drag limits, which replace the club's once it has started.
  float overrideMAXx = 0, overrideMINx = 0, overrideMAXy = 0, overrideMINy = 0;
  Ref<Sprite> spriteRenderer;  // left out, the first sprite below it
};

// Lies on the scissors, and cuts a sticker of one of its kinds when a doll has used them.
class StickersCreator : public Component {
 public:
  AUTHORED(StickersCreator, Component, wallHolder, stickersParent, stickersTemplates, stickerActivity, speedMovement);

  // It flies from there to a random point of the wall, and hangs on it.
  void CreateSticker(Vec3 startPosition);

 private:
  Ref<ActivityTaker> wallHolder;  // with a WallHolderTaker
  Ref<Node> stickersParent;       // not used by the cutting
  std::vector<Ref<StickerActivity>> stickersTemplates;
  Ref<StickerActivity> stickerActivity;  // the one in flight
  float speedMovement = 0.5f;            // seconds a unit
};

// A doll holds them as a prop, so they hide while she has them.
class ScissorsActivity : public MovableActivity {
 public:
  AUTHORED(ScissorsActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

}  // namespace Location::DrawClub
