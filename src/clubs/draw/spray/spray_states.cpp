// A doll with the spray can, and at the spray easel. Handed the can anywhere, she goes straight to the easel, if it is
// free, and sprays there.
#include "clubs/draw/easels/drawing_place_states.h"
#include "clubs/draw/spray/painting_machine.h"
#include "clubs/draw/spray/spray_place.h"
#include "clubs/shared/game_place_states.h"
#include "hub/items/states/state_factories.h"

namespace Location::DrawClub {
namespace {

class SprayActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    LeavePlace();
    StopMoves();
    const auto spray = item->Get<PaintingSprayController>();
    const Ref<ActivityTaker> easel = spray ? spray->PlaceTaker() : nullptr;
    // Another doll may be spraying there: then she keeps the can where she is.
    if (easel && easel->IsCanUsed(Doll().GetNode())) easel->SetActivity(Doll().ActivityComponent());
    WishTimersOff();
    Props(item);
    Idle();
    if (!spray) return;
    const Ref<ActivityTaker> place = OnPlace(TakerType::PAINTING_SPRAY_PLACE);
    const auto game = place ? place->Get<SprayDrawingPlaceController>() : nullptr;
    if (!game) return;
    game->SetPlayer(Doll().GetNode());
    game->StartGame();
  }
};

using SprayBreakActivityState = ToolBreakActivityState;

ITEM_STATES(SprayActivityState, SprayBreakActivityState, PAINTING_SPRAY);

// The can's own state starts the game: the easel takes only a doll who holds one.
class SprayDrawingPlaceTakerState : public GamePlaceTakerState {
  void Play(Ref<ActivityTaker> place) override {
    Join(place);
    WishTimersOff();
    HideCloud();
  }
};

PLACE_STATES(SprayDrawingPlaceTakerState, DrawingPlaceBreakTakerState, PAINTING_SPRAY_PLACE);

}  // namespace
}  // namespace Location::DrawClub
