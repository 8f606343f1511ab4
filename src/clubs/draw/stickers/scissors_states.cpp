// A doll with the scissors cuts out a sticker, which flies to the wall a little before she is done.
#include "clubs/draw/stickers/stickers.h"
#include "framework/agents/delayed_call_handler.h"
#include "hub/items/states/state_factories.h"

namespace Location::DrawClub {
namespace {

using enum ActivityType;

constexpr float kCuttingSeconds = 7.5f;
constexpr float kStickerAbove = 2;  // over her feet, where her hands are

class SccissorsActivityState : public TimedActivityState {
  void Play(Ref<MovableActivity> item) override {
    LeavePlace();
    StopMoves();
    UseFor(item, {kCuttingSeconds, kCuttingSeconds});
    Props(item);
    Animation().PropsOneAnimation(SCISSORS, 0, false, PersonagePosition::STAY);
    // The scene, not this state, keeps the call: her use may end in the same frame in which the sticker is due.
    const auto creator = item->Get<StickersCreator>();
    if (!creator) return;
    const Ref<PersonageController> doll = personageController;
    creationRoutine =
        QEL::DelayedCallHandler::Invoke(Callback<>(creator,
                                                   [creator, doll] {
                                                     if (!doll) return;
                                                     const Vec3 at = doll->GetNode()->Position();
                                                     creator->CreateSticker({at.x, at.y + kStickerAbove, 0});
                                                   }),
                                        kCuttingSeconds);
  }

  void StopPlay() override {
    creationRoutine.Stop();
    TimedActivityState::StopPlay();
  }

  RoutineHandle creationRoutine;
};

using SccissorsBreakActivityState = PutDownAndWalkOnBreak;

ITEM_STATES(SccissorsActivityState, SccissorsBreakActivityState, SCISSORS);

}  // namespace
}  // namespace Location::DrawClub
