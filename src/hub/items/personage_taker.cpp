/*
 * Decides whether a doll may take an offered item, chooses where on her body it goes, and
 * announces the start and end of its use. IsCanUsed judges the item by who she is and the place
 * she is on; SetActivity then makes room, accepts it and checks that a use began. Action and
 * BreakAction are a pair: each raises two static events with the item's kind and her node, and
 * then has the PersonageController play or break the reactions. The tables below drive both the
 * permission check and the choice of slot.
 */
#include "hub/items/personage_taker.h"

#include "hub/location/personage/personage.h"
#include "media/audio/location_sounds.h"

namespace Location {
namespace {

using enum ActivityType;

constexpr std::array kForAvatarsOnly{OUTFIT, BOWLING_SHOES, SHOP_OUTFIT, SHOP_ACCESSORY};
// The full list for a doll on a chair, armchair, pillow, sofa or longue; a kind missing here is
// refused on those seats.
constexpr std::array kForSeated{BACKGROUND_ITEM, FOOD,       BLENDER_FRUITS, DRINK_COCTAIL, ITEM_ON_SHELF, EMPTY_GLASS,
                                DRINK_CUPS,      DRINK_SODA, DRINK_PACKS,    DRINK_FRESH,   POPCORN};
constexpr std::array kInRightHand{BADMINTON_RACQUET, BASEBALL_BAT, BOOK,         TENNIS_RACQUET, WHISTLE,   DRINK_FRESH,
                                  ICE_CREAM,         MICROPHONE,   PAPER_PENCIL, PAINTING_SPRAY, SUB_BOARD, SERF_BOARD};
constexpr std::array kAtWaist{HOOP, LIFE_BUOY};
constexpr std::array kUnderfoot{ROLLER_SHOES, ONE_WHEEL, SCOOTER, SKATE_BOARD, GYROSCOOTER};

}  // namespace

REGISTER(PersonageTaker);

void PersonageTaker::OnCreated() {
  _personageController = Get<PersonageController>();
  currentActivityPositions = {_handLf, _handRt, _middle, _up, _down};
}

bool PersonageTaker::IsCanUsed(Ref<Node> target) {
  const Ref<Activity> item = target ? target->Get<Activity>() : nullptr;
  if (!item || _personageController->IsOnExceptionTaker()) return false;
  if (!_personageController->IsAvatar() && IsListed(kForAvatarsOnly, item->activityType)) return false;
  // With no current place there is no limit by place.
  const Ref<ActivityTaker> place = _personageController->CurrentTaker();
  if (place && !IsAllowedOn(place->takerType, item->activityType)) return false;

  const auto wishes = _personageController->WishesController();
  // Asking has an effect here, so this follows all the refusals: an item that she may not take
  // leaves the wish open.
  if (wishes->IsItWishedActivity(item->wishType)) wishes->wishCompleted = true;
  return true;
}

bool PersonageTaker::IsAllowedOn(TakerType place, ActivityType kind) const {
  // The kind must match and she must not hold one yet: on TENNIS_PLACE a first TENNIS_RACQUET
  // passes and a second is refused.
  const auto one = [&](ActivityType wanted) { return kind == wanted && !TryToFindActivity(wanted); };
  switch (place) {
    case TakerType::TENNIS_PLACE:
      return one(TENNIS_RACQUET);
    case TakerType::RUGBY_PLACE:
      return one(OVOID_BALL);
    case TakerType::WATER_BALL_PLACE:
      return one(WATER_BALL);
    case TakerType::VOLLEY_BALL_PLACE:
      return one(VOLLEY_BALL);
    case TakerType::BASKETBALL_PLACE:
      return one(BASKETBALL_BALL);
    case TakerType::WATER_POOL:
      return one(LIFE_BUOY);
    case TakerType::BOWLING_PLACE:
      return kind == BOWLING_BALL || kind == BOWLING_SHOES;
    case TakerType::BADMINTON_PLACE:
      return kind == BADMINTON_RACQUET || kind == BASEBALL_BAT;
    case TakerType::CHAIR:
    case TakerType::ARMCHAIR:
    case TakerType::PILLOW:
    case TakerType::SOFA:
    case TakerType::LONGUE:
      return IsListed(kForSeated, kind);
    case TakerType::WATER_LONG_POOL:
      return false;
    default:
      return true;
  }
}

// The first match wins, and a kind in no list falls to the left hand: SCOOTER goes to _down,
// HEADPHONES to _up, PHONE to _handLf.
void PersonageTaker::SetActivityPosition(ActivityType kind) {
  activityPosition = IsListed(kInRightHand, kind) ? _handRt
                     : IsListed(kAtWaist, kind)   ? _middle
                     : IsListed(kUnderfoot, kind) ? _down
                     : kind == HEADPHONES         ? _up
                                                  : _handLf;
}

void PersonageTaker::SetActivity(Ref<Activity> target) {
  if (_personageController->isOnDialog) _personageController->BreakCurrentDialog();
  if (!MakeRoomFor(target->activityType)) return;
  Accept(target);
  // Read only after Accept. If no use is under way by then, the item is told to break from her.
  if (!_personageController->isStartActivity) {
    target->BreakAction(this);
  } else if (!target->GetNode()->IsWithin(GetNode())) {
    // Clothes leave her hands as they come, so nothing else would end their use.
    BreakAction(target);
  }
}

void PersonageTaker::Action(Ref<Activity> target) {
  if (!target) return;
  onSetActivity(target->activityType, GetNode());
  onSetActivityPosition(target->activityType, GetNode());
  _personageController->PlayReactionsOnActivity(target);
  LocationSounds::PlayTakerSound(TakerType::PERSONAGE);
}

void PersonageTaker::BreakAction(Ref<Activity> target) {
  // The base gets the target as given, even null. The lookup comes after it, and if she holds
  // nothing, no event is raised.
  ActivityTaker::BreakAction(target);
  if (!target) target = TryToFindActivity();
  if (!target) return;
  onBreakActivity(target->activityType, GetNode());
  onBreakActivityPosition(target->activityType, GetNode());
  _personageController->BreakReactionsOnActivity(target);
}

void PersonageTaker::KillAllMovements() {
  StopRoutines();
  Tween::KillAll(GetNode());
}

}  // namespace Location
