// What the 3D printer prints with and what it prints: the chooser of designs, the printed figures and the coils of
// filament.
#pragma once

#include "clubs/draw/items/shelf_return.h"
#include "engine/render/sprite.h"
#include "hub/items/game_places.h"

namespace Location::DrawClub {

// Its designs stand in a row, `step` apart; the first is the one chosen, and a tap slides the next one in.
class PrinterFigureChooserController : public Component {
 public:
  AUTHORED(PrinterFigureChooserController, Component, figuresHolder, step, speed);

  void Move();
  Asset<Picture> GetTargetFigureSprite() const;
  void SetFiguresOnStarPositions();
  void RepositionAllFigures();
  bool IsMoving() const { return isMoving; }

 private:
  void OnFirstFrame() override { SetFiguresOnStarPositions(); }
  Routine OneMoveIteration();

  Ref<Node> figuresHolder;  // each child a design, with a PrinterFigureController and its sprite
  int step = 2;
  float speed = 0.4f;  // seconds a move
  std::vector<Ref<Node>> figuresList;
  bool isMoving = false;
};

class PrinterFigureChooserActivity : public StationaryActivity {
 public:
  AUTHORED(PrinterFigureChooserActivity, StationaryActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;

 private:
  Ref<PrinterFigureChooserController> controller;
};

class PrinterFigureController : public AStartTakerInializator {
 public:
  AUTHORED(PrinterFigureController, AStartTakerInializator, spriteRenderer);

  void OnReposition() { reposition(); }
  Ref<Sprite> SpriteRenderer() const { return spriteRenderer; }

  Event<> reposition;  // it was put into a cupboard or a basket

 private:
  void OnCreated() override;

  Ref<Sprite> spriteRenderer;  // left out, the first sprite below it
};

// Its collider comes on when its print is done. It leaves a doll, a basket or a shelf as any shelf item does.
class PrinterFigureActivity : public ItemShelfActivity {
 public:
  AUTHORED(PrinterFigureActivity, ItemShelfActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;
  void PlayStartDragSound() override;
  void PlayEndDragSound() override;
  Ref<PrinterFigureController> Controller() const { return controller; }

 private:
  void OnFirstFrame() override;
  void PutAway(Ref<ActivityTaker> taker);

  Ref<PrinterFigureController> controller;
};

class CoilController : public AStartTakerInializator {
 public:
  AUTHORED(CoilController, AStartTakerInializator, coilColor);

  Color GetColor() const { return coilColor; }

 private:
  Color coilColor = kWhite;
};

// The printer is its own place.
class CoilActivity : public ShelfReturnActivity {
 public:
  AUTHORED(CoilActivity, ShelfReturnActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void PlayStartDragSound() override;
  void PlayEndDragSound() override;

 private:
  void OnFirstFrame() override;
  TakerType OwnPlace() const override { return TakerType::PRINTER_MACHINE; }

  Ref<CoilController> controller;
};

}  // namespace Location::DrawClub
