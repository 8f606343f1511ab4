// Stickers on the paper: a tap on a sticker button puts one in the middle, small, with a burst. One finger drags
// it, and two fingers anywhere make the last touched one larger or smaller and turn it. Six at most at once.
#pragma once

#include "engine/input/gestures.h"
#include "engine/prelude.h"
#include "minigames/art/free_painting/instruments.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace FreePainting {

class UIStickerController : public Component {
 public:
  AUTHORED(UIStickerController, Component, image);
  BINDABLE(OnTapAction);

  static inline Event<Ref<UIStickerController>> OnStickerSelected;

  void OnTapAction() { OnStickerSelected(this); }
  Asset<Picture> GetSprite() const;

 private:
  Ref<Image> image;
};

class StickerController : public Component {
 public:
  AUTHORED(StickerController, Component, paintingInstrumentBase, spriteRenderer);

  Ref<FreePainting::PaintingInstrumentBase> PaintingInstrumentBase() const { return paintingInstrumentBase; }
  void ChangeOrder(int order);
  void SetSticker(Asset<Picture> sprite);

 private:
  Ref<FreePainting::PaintingInstrumentBase> paintingInstrumentBase;
  Ref<Sprite> spriteRenderer;
};

// Drags its sticker with one finger, keeping the finger where it took hold, and drops it inside its rectangle.
class StickerTouchController : public Component {
 public:
  AUTHORED(StickerTouchController, Component, bottomLeftPoint, topRightPoint);

  static inline Event<Ref<Node>> startDrag, endDrag;

  void SetInitialPos();
  void SetInitialPos(Vec2 screen);
  Vec3 ClampPosition(Vec3 position) const;
  void SetRendererCamera(Ref<Camera> camera) { rendererCamera = camera; }
  bool IsMoveStart() const { return isMoveStart; }
  void SetMoveStart(bool moving) { isMoveStart = moving; }

  Vec3 bottomLeftPoint{-5, -3.5f, 0}, topRightPoint{5, 3.5f, 0};
  Ref<Camera> rendererCamera;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void TouchStart(const Gesture& gesture);
  void TouchHeld(const Gesture& gesture);
  void TouchEnd(const Gesture& gesture);
  bool IsMine(const Gesture& gesture) const;
  Vec3 ToWorld(Vec2 screen) const;

  Vec2 mousPosition;
  Vec3 initialPos;
  bool isMoveStart = false;
  int _finger = -1;
};

class StickersController : public Component {
 public:
  AUTHORED(StickersController, Component, rendererCamera, stickerPrefab, particlePrefab, stickersHolder, MinScale,
           MaxScale, speed);
  BINDABLE(EnableAllStickers);

  static inline Event<Ref<FreePainting::PaintingInstrumentBase>> onStickerCreated;
  static inline Event<> zoomOut, twist;

  static constexpr int kMostStickers = 6;

  void EnableAllStickers(bool enable);
  Ref<Node> CurrentItem() const { return currentItem; }
  const std::vector<Ref<Node>>& Stickers() const { return listCreatedStickers; }

  Ref<Camera> rendererCamera;
  float MinScale = 0.2f, MaxScale = 1, speed = 0.05f;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void CreateSticker(Ref<UIStickerController> button);
  void Pinch(const Gesture& gesture, float sign);
  void Twist(const Gesture& gesture);
  void PinchEnd(const Gesture& gesture);
  void TwistEnd(const Gesture& gesture);
  void Reanchor();

  Ref<StickerController> stickerPrefab;
  Ref<Node> particlePrefab;
  Ref<Node> stickersHolder;
  std::vector<Ref<Node>> listCreatedStickers;
  Ref<Node> currentItem;
  bool isPinchStart = false, isTwistStart = false;
};

}  // namespace FreePainting
