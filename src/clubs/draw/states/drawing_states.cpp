// A doll with a brush or with paper and a pencil, and at the brush easel and the pencil desk. Whichever comes last, the
// place or the tool, starts her drawing.
#include "clubs/draw/easels/drawing_place_states.h"
#include "clubs/draw/easels/drawing_places.h"
#include "clubs/shared/game_place_states.h"
#include "hub/items/states/state_factories.h"

namespace Location::DrawClub {

void DrawingPlaceBreakTakerState::Play(Ref<ActivityTaker> place) {
  ItemsAgain();
  CancelTimer();
  DollItem().BackLayer();
  // Beside the easel, or where she stands at one that names no place beside it.
  if (place && place->NearActivityPosition()) {
    StepOff(Mood::Rested);
  } else {
    Release();
    Idle();
  }
  HideCloud();
  WishLater();
  ColliderOn();
  WalkAfter(2, 4);
}

void ToolBreakActivityState::Play(Ref<MovableActivity>) {
  HideCloud();
  WishLater();
  PutDown();
  Idle();
  WalkAfter(2, 4);
}

namespace {

using enum ActivityType;

// --- The tools

class BrushActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    StopMoves();
    WishTimersOff();
    Idle();
    const Ref<ActivityTaker> easel = OnPlace(TakerType::PAINTING_BRUSH_PLACE);
    if (!easel) return LeavePlace();
    Props(item);
    ShineOff();
    easel->Get<BrushDrawingPlaceController>()->StartGame();
  }
};

class PaperPencilActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    StopMoves();
    WishTimersOff();
    Doll().PropsController()->SetProps(PAPER, item->id);
    const Ref<ActivityTaker> desk = OnPlace(TakerType::PAPER_PENCIL_PLACE);
    if (!desk) return Idle();
    ShineOff();
    const auto drawing = desk->Get<PencilDrawingPlaceController>();
    drawing->SetPlayer(Doll().GetNode());
    drawing->StartGame();
  }
};

using BrushBreakActivityState = ToolBreakActivityState;
using PaperPencilBreakActivityState = ToolBreakActivityState;

ITEM_STATES(BrushActivityState, BrushBreakActivityState, PAINTING_BRUSH);
ITEM_STATES(PaperPencilActivityState, PaperPencilBreakActivityState, PAPER_PENCIL);

// --- The places

class BrushDrawingPlaceTakerState : public GamePlaceTakerState {
  void Play(Ref<ActivityTaker> place) override {
    const Ref<GamePlace> easel = Join(place);
    KeepWish();
    if (!Held(PAINTING_BRUSH)) return AskFor(WishType::DRAW_PAINTS);
    HideCloud();
    easel->StartGame();
  }
};

class PencilDrawingPlaceTakerState : public GamePlaceTakerState {
  void Play(Ref<ActivityTaker> place) override {
    if (!Held(PAPER_PENCIL)) {
      // She waits at the desk to be handed paper and a pencil, which then start her drawing.
      Sit(TakerType::CHAIR);
      AskFor(WishType::DRAW_PENCIL);
      Wishes().StopResetWish();
      Wishes().isCanWish = false;
      return;
    }
    const Ref<GamePlace> desk = Join(place);
    WishTimersOff();
    HideCloud();
    desk->StartGame();
  }
};

PLACE_STATES(BrushDrawingPlaceTakerState, DrawingPlaceBreakTakerState, PAINTING_BRUSH_PLACE);
PLACE_STATES(PencilDrawingPlaceTakerState, DrawingPlaceBreakTakerState, PAPER_PENCIL_PLACE);

}  // namespace
}  // namespace Location::DrawClub
