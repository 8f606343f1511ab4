// The paper shredder. A sticker put in its slot sinks in behind a mask while a strip of paper slides out, and is gone:
// with it the saved poster that it showed. Each cut shows a few more shreds of its colour in the bin. Once something
// has been cut, the paper ball can be pulled out of the bin: the bin empties and confetti bursts.
#pragma once

#include "engine/render/sprite.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"

namespace engine {
class Particles;
}

namespace Location::DrawClub {

class MashineForPaperTaker;

class MashineForPaperController : public Component {
 public:
  AUTHORED(MashineForPaperController, Component, takerComponent, cuttedPaper, cuttedPaperSpriteRenderer, picesHolder,
           startPicesProcentToShow);

  static constexpr float kStripOut = -0.35f, kStickerIn = -1.88f;  // local heights
  static constexpr float kStripSeconds = 2, kSinkSeconds = 5;

  // Starts the cut when there is a sticker in the slot.
  void StartCuttingProcess();
  // The bin is emptied.
  void ResetCuttingProcess();
  void SetCuttedPaperColor(Color color) { cuttedPaperSpriteRenderer->color = color; }
  // Shows a few more shreds of the last colour cut, or recolours a few once all are out.
  void AddPices() { ActivatePices(); }
  void ActivatePices();
  void DeactivatePices();

  const std::vector<Ref<Sprite>>& Pices() const { return pices; }
  Ref<Activity> CurrentSticker() const { return currentSticker; }
  void SetCurrentSticker(Ref<Activity> sticker) { currentSticker = sticker; }
  bool CuttingInProcess() const { return cuttingInProcess; }
  int StickersCounter() const { return stickersCounter; }

 private:
  void OnFirstFrame() override;
  Routine CuttingProcess();

  Ref<MashineForPaperTaker> takerComponent;
  Ref<Node> cuttedPaper;  // the strip that slides out while cutting
  Ref<Sprite> cuttedPaperSpriteRenderer;
  Ref<Node> picesHolder;  // its children are the shreds in the bin
  std::vector<Ref<Sprite>> pices;
  Ref<Activity> currentSticker;
  Vec3 cuttedPaperStartPosition;
  Color targetStickerColor = kWhite;
  bool cuttingInProcess = false;
  int stickersCounter = 0;  // cut since the ball was last taken
  int startPicesProcentToShow = 10;
  RoutineHandle _cutting;
};

// The slot. It takes stickers only, and none while it cuts.
class MashineForPaperTaker : public ActivityTaker {
 public:
  AUTHORED(MashineForPaperTaker, ActivityTaker, controller);

  bool IsCanUsed(Ref<Node>) override { return !controller->CuttingInProcess(); }
  void Action(Ref<Activity> item) override;

 private:
  Ref<MashineForPaperController> controller;
};

// The ball of shreds, each coloured as the bin's.
class BallPapersController : public Component {
 public:
  AUTHORED(BallPapersController, Component, mashineForPaperController, picesHolder, confettiTemplate);

  bool IsCanDrag() const { return mashineForPaperController->StickersCounter() > 0; }
  void OnBallStartDrag();
  void OnBallEnsDrag();
  void AddPices();
  void ColoringPices(const std::vector<Ref<Sprite>>& picesFrom);

 private:
  void OnFirstFrame() override { AddPices(); }

  Ref<MashineForPaperController> mashineForPaperController;
  Ref<Node> picesHolder;  // its children are the ball's shreds
  Ref<Particles> confettiTemplate;
  std::vector<Ref<Sprite>> pices;
};

// It lies unseen in the bin, and shows while it is carried.
class BallPapersActivity : public MovableActivity {
 public:
  AUTHORED(BallPapersActivity, MovableActivity, controller);

  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;

 private:
  Ref<BallPapersController> controller;
};

}  // namespace Location::DrawClub
