#include "clubs/water/games/ball_games.h"

#include "clubs/shared/game_place_states.h"
#include "clubs/water/items/floats.h"
#include "clubs/water/items/hand_items.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "hub/items/states/state_factories.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {
namespace {

// Hits are counted over both dolls together. At 0.2 + 0.4 seconds each, 5 hits last 3 seconds and
// 9 last 5.4, so a wished rally outlasts the 5 seconds in which the wish indicators fill.
constexpr int kHits = 5, kWishedHits = 9;
constexpr float kWishSeconds = 5, kSwingSeconds = 0.2f, kFlightSeconds = 0.4f;

bool IsOnAPlace(const Ref<Node>& doll) { return doll->Get<PersonageController>()->IsOnTaker(); }

// The two kinds of ball hand out their sprite through their controllers; other gear uses the
// sprite on its own node. The ball must not be null.
Ref<Sprite> LookOf(const Ref<Activity>& ball) {
  if (const auto volleyball = ball->Get<VolleyBallController>()) return volleyball->SpriteRenderer();
  if (const auto water_ball = ball->Get<WaterBallController>()) return water_ball->SpriteRenderer();
  return ball->Get<Sprite>();
}

// The two ball places are twins.
using WaterBallPlaceTakerState = StartingGameTakerState<>;
using VolleyBallPlaceTakerState = WaterBallPlaceTakerState;

class WaterBallPlaceBreakTakerState : public GamePlaceBreakTakerState {
  // Her position is put right first, so that the walk starts from the corrected spot.
  void WalkAway() const override {
    Movement().CorrectPosition();
    GamePlaceBreakTakerState::WalkAway();
  }
};
using VolleyBallBreakTakerState = WaterBallPlaceBreakTakerState;

PLACE_STATES(WaterBallPlaceTakerState, WaterBallPlaceBreakTakerState, WATER_BALL_PLACE);
PLACE_STATES(VolleyBallPlaceTakerState, VolleyBallBreakTakerState, VOLLEY_BALL_PLACE);

}  // namespace

REGISTER(RallyBall);
REGISTER(VolleyGameBallController);
REGISTER(WaterGameBallController);
REGISTER(RallyPlace);
REGISTER(VolleyBallPlaceController);
REGISTER(WaterBallPlaceController);
REGISTER(VolleyBallGamePlaceTaker);
REGISTER(WaterBallGamePlaceTaker);
REGISTER(WaterGamePlacesController);

// Does nothing with fewer than two dolls or while a rally runs, so it may be called repeatedly.
void RallyPlace::StartGame() {
  if (GetPlayersCount() < 2 || gameStarted) return;
  Activate(false);
  if (const Doll player1 = GetPlayer({}, /*needToBePrepared=*/true)) {
    // The ball starts from the spot of the doll who has it, who need not be the one who sat down
    // first.
    personageIndex = IndexOf(player1);
    return Play(PlayDoublesGame(player1, GetPlayer(player1)));
  }
  Seated()[0]->WishesController()->ShowWishCloud(_rules.wish_for_ball);
  Seated()[0]->WishesController()->StopResetWish();
}

Routine RallyPlace::PlayDoublesGame(Doll player1, Doll player2) {
  const Dolls personageControllers{player1, player2};
  for (const Doll& doll : personageControllers) {
    doll->WishesController()->HideWishCloud();
    doll->StopDelayBreakActivityCoroutine();
  }
  const bool isWishedActivity = FillWishIndicators(kWishSeconds, /*breaks_place=*/false);
  const int cyclesCount = isWishedActivity ? kWishedHits : kHits;
  HideOwnBalls(player1, player2);
  // With nobody as the last to hit, the first pass picks player1, since null differs from her.
  // After that the two alternate, and because both counts are odd player1 also has the last hit.
  currentPlayer = nullptr;
  for (int i = 0; i < cyclesCount; ++i) {
    const Doll targetPlayer = currentPlayer == player1 ? player2 : player1;
    currentPlayer = targetPlayer;
    Swing(targetPlayer, _rules.ball, 0);
    LocationSounds::PlayActionSound(_rules.hit_sound, Random::Int(0, 2));
    co_await Seconds(kSwingSeconds);
    // The ball leaves only after the swing has had its time. If player1 sits at spot 1, the clips
    // run Play1, Play0, Play1 and so on.
    ballController->SetTriggerAnimation(personageIndex);
    co_await Seconds(kFlightSeconds);
    personageIndex = (personageIndex + 1) % std::ssize(personageControllers);
  }
  TidyField();
  if (!isWishedActivity) FinalActions();
}

void RallyPlace::HideOwnBalls(Doll player1, Doll player2) {
  playerBallTarget = GearOf(player1);
  playerBallOpponent = GearOf(player2);
  // player1 was chosen for being prepared, so her ball is used unchecked. player2 may have none,
  // which the loop allows for.
  ballController->SetBallImage(LookOf(playerBallTarget)->picture);
  for (const Ref<Activity>& ball : {playerBallTarget, playerBallOpponent}) {
    if (!ball) continue;
    LookOf(ball)->SetEnabled(false);
    ball->EnableCollider(false);
  }
}

// Undoes HideOwnBalls. The loop goes over the addresses of the members so that it can clear them,
// and a second call then finds no balls to restore.
void RallyPlace::TidyField() {
  ballController->Hide();
  for (Ref<Activity>* ball : {&playerBallTarget, &playerBallOpponent}) {
    if (!*ball) continue;
    LookOf(*ball)->SetEnabled(true);
    (*ball)->EnableCollider(true);
    *ball = nullptr;
  }
}

// IsOpenedBy is false for every doll, so the pool has to be opened here.
void WaterBallPlaceController::OnFirstFrame() {
  RallyPlace::OnFirstFrame();
  Activate(true);
}

// A newcomer ends any seeing off. The event comes after the base call, when she already has her
// place.
void WaterBallPlaceController::SetPlayer(Ref<Node> player) {
  _seeingOff = false;
  RallyPlace::SetPlayer(player);
  onPlayerSet(player, GetNode());
}

void WaterBallPlaceController::ResetTargetPlayer(Ref<Node> player) {
  // Set first: her going, and the other's putting down her gear, ask whether the place is still wanted.
  _seeingOff = gameStarted;
  ClearPlayer(player);
  if (gameStarted) FinalActions();
}

void WaterGamePlacesController::OnEnabled() {
  Listen(WaterBallPlaceController::onPlayerSet, &WaterGamePlacesController::Tie);
  Listen(PersonageTaker::onSetActivityPosition, [this](ActivityType kind, Ref<Node> doll) {
    // Gear taken or dropped while she is on a place is ignored here; her leaving it arrives
    // through onBreakTaker.
    if (kind == activityType && !IsOnAPlace(doll)) CreatePlace(doll);
  });
  Listen(PersonageTaker::onBreakActivityPosition, [this](ActivityType kind, Ref<Node> doll) {
    if (kind == activityType && !IsOnAPlace(doll)) RemovePlacesOf(doll);
  });
  Listen(PersonageActivity::onBreakTaker, [this](TakerType kind, Ref<Node> doll) {
    if (kind == takerType) RemovePlacesOf(doll);
  });
}

void WaterGamePlacesController::KeepFloor(PlayAreas& areas) const {
  const Ref<Collider> ground = gamePlaceTemplate->Get<Collider>();
  const Rect footprint = ground ? ground->Bounds() : Rect();
  const Vec2 origin = gamePlaceTemplate->GetNode()->Position();
  for (const Ref<Node>& anchor : GetNode()->Children()) {
    // The template's bounds are moved by the offset between anchor and template. With the template
    // at x = 10 covering 8 to 12, an anchor at x = 30 keeps 28 to 32.
    const Vec2 shift = Vec2(anchor->Position()) - origin;
    areas.Keep({footprint.min + shift, footprint.max + shift});
    areas.KeepRound(anchor->Position());
  }
}

// An anchor is taken when a listed place is its child, which holds because the copy is made under
// the anchor. With none free no place is put out, and of two equally near the earlier child wins.
void WaterGamePlacesController::CreatePlace(Ref<Node> doll) {
  std::vector<Ref<Node>> anchors = GetNode()->Children();
  for (const PlaceInitiatorPair& pair : pairs) std::erase(anchors, pair.place->GetNode()->Parent());
  if (anchors.empty()) return;
  const auto distance = [&](const Ref<Node>& anchor) { return glm::distance(anchor->Position(), doll->Position()); };
  const Ref<Node> anchor = std::ranges::min(anchors, {}, distance);
  pairs.push_back({MakeCopyAt(gamePlaceTemplate, anchor->Position(), anchor), {doll}});
}

// When one of two dolls leaves in mid-rally, one player remains but IsSeeingOff is true, so the
// place stays. When the other leaves nobody is seated, IsSeeingOff turns false and the place goes.
// The search starts afresh after each removal, because the nested call may have changed pairs and
// left the iterator invalid.
void WaterGamePlacesController::RemovePlacesOf(Ref<Node> doll) {
  // A doll who is left when the other is taken off in the midst of their game ends it as if it were over, and the
  // place waits until she has gone.
  const auto is_over = [&](const PlaceInitiatorPair& pair) {
    const auto pool = pair.place.As<WaterBallPlaceController>();
    return IsListed(pair.initiators, doll) && pair.place->GetPlayersCount() <= 1 && !(pool && pool->IsSeeingOff());
  };
  // Each is forgotten first: the doll whom it sends off drops her ball, which leads back here.
  for (auto pair = std::ranges::find_if(pairs, is_over); pair != pairs.end();
       pair = std::ranges::find_if(pairs, is_over)) {
    // This copy of the reference is needed after the erase, which destroys the pair.
    const Ref<GamePlace> place = pair->place;
    pairs.erase(pair);
    place->ReloadPlaying();
    place->GetNode()->Destroy();
  }
}

// A doll already listed is not added twice, and a place that is not in pairs is passed over.
void WaterGamePlacesController::Tie(Ref<Node> doll, Ref<Node> place) {
  for (PlaceInitiatorPair& pair : pairs) {
    if (pair.place->GetNode() == place && !IsListed(pair.initiators, doll)) pair.initiators.push_back(doll);
  }
}

}  // namespace Location::WaterClub
