#include "clubs/water/games/ball_games.h"

#include "clubs/shared/game_place_states.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "hub/items/states/state_factories.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {
namespace {

constexpr int kHits = 5, kWishedHits = 9;
constexpr float kWishSeconds = 5, kSwingSeconds = 0.2f, kFlightSeconds = 0.4f;

bool IsOnAPlace(const Ref<Node>& doll) { return doll->Get<PersonageController>()->IsOnTaker(); }

Ref<Sprite> LookOf(const Ref<Activity>& ball) {
  const Ref<Node> look = ball->GetNode()->FindChild("Look");
  return (look ? look : ball->GetNode())->Get<Sprite>();
}

using BallPlaceTakerState = StartingGameTakerState<>;

class BallPlaceBreakTakerState : public GamePlaceBreakTakerState {
  void WalkAway() const override {
    Movement().CorrectPosition();
    GamePlaceBreakTakerState::WalkAway();
  }
};

PLACE_STATES(BallPlaceTakerState, BallPlaceBreakTakerState, WATER_BALL_PLACE, VOLLEY_BALL_PLACE);

}  // namespace

REGISTER(RallyPlace);
REGISTER(VolleyBallPlaceController);
REGISTER(WaterBallPlaceController);
REGISTER(VolleyBallGamePlaceTaker);
REGISTER(WaterBallGamePlaceTaker);
REGISTER(WaterGamePlacesController);

void RallyPlace::StartGame() {
  if (GetPlayersCount() < 2 || gameStarted) return;
  Activate(false);
  if (const Dolls with_ball = Prepared(); !with_ball.empty())
    return Play(PlayDoublesGame(with_ball[0], OpponentOf(with_ball[0])));
  Seated()[0]->WishesController()->ShowWishCloud(_rules.wish_for_ball);
  Seated()[0]->WishesController()->StopResetWish();
}

Routine RallyPlace::PlayDoublesGame(Doll player1, Doll player2) {
  for (const Doll& doll : {player1, player2}) {
    doll->WishesController()->HideWishCloud();
    doll->StopDelayBreakActivityCoroutine();
  }
  const bool wished = FillWishIndicators(kWishSeconds, /*breaks_place=*/false);
  HideOwnBalls(player1);
  for (int hit = 0; hit < (wished ? kWishedHits : kHits); ++hit) {
    const Doll hitter = hit % 2 == 0 ? player1 : player2;
    Swing(hitter, _rules.ball, 0);
    LocationSounds::PlayActionSound(_rules.hit_sound, Random::Int(0, 2));
    co_await Seconds(kSwingSeconds);
    ballController->Fly(fmt::format("Play{}", IndexOf(hitter)));
    co_await Seconds(kFlightSeconds);
  }
  TidyField();
  if (!wished) FinalActions();
}

void RallyPlace::HideOwnBalls(Doll server) {
  ballController->SetBallImage(LookOf(GearOf(server))->picture);
  for (const Doll& doll : Prepared()) _hiddenBalls.push_back(GearOf(doll));
  for (const Ref<Activity>& ball : _hiddenBalls) {
    LookOf(ball)->SetEnabled(false);
    ball->EnableCollider(false);
  }
}

void RallyPlace::TidyField() {
  ballController->Hide();
  for (const Ref<Activity>& ball : std::exchange(_hiddenBalls, {})) {
    if (!ball) continue;
    LookOf(ball)->SetEnabled(true);
    ball->EnableCollider(true);
  }
}

void WaterBallPlaceController::OnFirstFrame() {
  RallyPlace::OnFirstFrame();
  Activate(true);
}

void WaterBallPlaceController::SetPlayer(Ref<Node> player) {
  _seeingOff = false;
  RallyPlace::SetPlayer(player);
  onPlayerSet(player, GetNode());
}

void WaterBallPlaceController::OnPlayerLeft(Ref<Node> player) {
  // Set first: her going, and the other's putting down her gear, ask whether the place is still wanted.
  _seeingOff = gameStarted;
  ClearPlayer(player);
  if (gameStarted) FinalActions();
}

void WaterGamePlacesController::OnEnabled() {
  Listen(WaterBallPlaceController::onPlayerSet, &WaterGamePlacesController::Tie);
  Listen(PersonageTaker::onSetActivityPosition, [this](ActivityType kind, Ref<Node> doll) {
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
    const Vec2 shift = Vec2(anchor->Position()) - origin;
    areas.Keep({footprint.min + shift, footprint.max + shift});
    areas.KeepRound(anchor->Position());
  }
}

void WaterGamePlacesController::CreatePlace(Ref<Node> doll) {
  std::vector<Ref<Node>> anchors = GetNode()->Children();
  for (const PlaceInitiatorPair& pair : pairs) std::erase(anchors, pair.place->GetNode()->Parent());
  if (anchors.empty()) return;
  const auto distance = [&](const Ref<Node>& anchor) { return glm::distance(anchor->Position(), doll->Position()); };
  const Ref<Node> anchor = std::ranges::min(anchors, {}, distance);
  pairs.push_back({MakeCopyAt(gamePlaceTemplate, anchor->Position(), anchor), {doll}});
}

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
    const Ref<GamePlace> place = pair->place;
    pairs.erase(pair);
    place->ReloadPlaying();
    place->GetNode()->Destroy();
  }
}

void WaterGamePlacesController::Tie(Ref<Node> doll, Ref<Node> place) {
  for (PlaceInitiatorPair& pair : pairs) {
    if (pair.place->GetNode() == place && !IsListed(pair.initiators, doll)) pair.initiators.push_back(doll);
  }
}

}  // namespace Location::WaterClub
