// A doll at the DJ table and on the interview chair, and with the headphones and the microphone that they need.
// Whichever comes last, the place or the item, starts her performance.
#include "clubs/dance/dj/performances.h"
#include "clubs/shared/game_place_states.h"
#include "hub/items/states/state_factories.h"

namespace Location::DanceClub {
namespace {

using enum ActivityType;

// --- The items

class HeadphonesActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    StopMoves();
    WishTimersOff();
    // She is already the table's player here, as DJTableTakerState joins her before it looks for
    // the headphones, so the game needs only to be started.
    if (const Ref<ActivityTaker> table = OnPlace(TakerType::DJ_TABLE_PLACE)) {
      Props(item);
      ShineOff();
      return table->Get<DJTableGameController>()->StartGame();
    }
    // Reached only away from the table. For a doll at the table, the return above must come first,
    // or she would be taken off the place whose game has just begun.
    LeavePlace();
    Props(item);
    Cycle(HEADPHONES);
  }
};

class MicrophoneActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    StopMoves();
    WishTimersOff();
    Props(item);
    const Ref<ActivityTaker> chair = OnPlace(TakerType::INTERVIEW_CHAIR);
    // Away from the chair she just idles with the microphone; unlike the headphones, it does not
    // make her leave the place she is on.
    if (!chair) return Idle();
    ShineOff();
    const auto interview = chair->Get<InterviewGameController>();
    // A doll who sat down without the microphone was never joined to the interview, since
    // InterviewChairTakerState returns before Join. She has to be handed over here, before the
    // game starts.
    interview->SetPlayer(Doll().GetNode());
    interview->StartGame();
  }
};

using MicrophoneBreakActivityState = PutDownAndWalkOnBreak;

class HeadphonesBreakActivityState : public AActivityState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOff();
    PutDown();
    WishLater();
    // The timed walk is only the fallback, for when WalkOnOrIdle returns false.
    if (!WalkOnOrIdle()) WalkAfter(3, 4);
  }
};

ITEM_STATES(HeadphonesActivityState, HeadphonesBreakActivityState, HEADPHONES);
ITEM_STATES(MicrophoneActivityState, MicrophoneBreakActivityState, MICROPHONE);

// --- The places

class PerformanceTakerState : public GamePlaceTakerState {
 public:
  void StopPlay() override {
    GamePlaceTakerState::StopPlay();
    // Stopping a performance also takes the item from her, after the common stop has run.
    DropItems();
  }
};

class DJTableTakerState : public PerformanceTakerState {
  void Play(Ref<ActivityTaker> place) override {
    DollItem().ChangeLayer(SortingLayer::Default);
    // Joined before the headphones are checked, so a doll who waits without them already counts as
    // the table's player and HeadphonesActivityState can start the game directly.
    const Ref<GamePlace> table = Join(place);
    KeepWish();
    if (!Held(HEADPHONES)) {
      Doll().PropsController()->SetProps(TakerType::DJ_CONSOLE);
      return AskFor(WishType::WANT_HEADPHONES);
    }
    HideCloud();
    table->StartGame();
  }
};

// Without the microphone she sits and asks for it; with it she stands at the chair, in front of the camera.
class InterviewChairTakerState : public PerformanceTakerState {
  void Play(Ref<ActivityTaker> place) override {
    if (!Held(MICROPHONE)) {
      Sit(TakerType::CHAIR);
      AskFor(WishType::WANT_MICROFONE);
      // The wish is raised first; then its reset is stopped and further wishing turned off, so
      // that the request for the microphone stands while she waits.
      Wishes().StopResetWish();
      Wishes().isCanWish = false;
      return;
    }
    const Ref<GamePlace> interview = Join(place);
    WishTimersOff();
    HideCloud();
    interview->StartGame();
  }
};

class DJTableBreakTakerState : public ATakerState {
  void Play(Ref<ActivityTaker>) override {
    CancelTimer();
    // Undoes the ChangeLayer that DJTableTakerState made on arrival. The chair's states change no
    // layer, so its break state has no such step.
    DollItem().BackLayer();
    StepOff(Mood::Rested);
    WishLater();
    ColliderOn();
    PropsOff();
    WalkAfter(2, 4);
  }
};

class InterviewChairBreakTakerState : public ATakerState {
  void Play(Ref<ActivityTaker>) override {
    // Answers the ShineOff that MicrophoneActivityState made when the microphone reached her on
    // the chair.
    ShineOn();
    StepOff(Mood::Rested);
    HideCloud();
    WishLater();
    ColliderOn();
    CancelTimer();
    PropsOff();
    WalkAfter(2, 4);
  }
};

PLACE_STATES(DJTableTakerState, DJTableBreakTakerState, DJ_TABLE_PLACE);
PLACE_STATES(InterviewChairTakerState, InterviewChairBreakTakerState, INTERVIEW_CHAIR);

}  // namespace
}  // namespace Location::DanceClub
