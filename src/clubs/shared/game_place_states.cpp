/*
 * Seats a doll at a game place and hands the game back, so that the state's Play can start it once
 * she is settled.
 */
#include "clubs/shared/game_place_states.h"

namespace Location {

Ref<GamePlace> GamePlaceTakerState::Join(Ref<ActivityTaker> place) const {
  const auto game = place->Get<GamePlace>();
  // She is entered first, because her spot is looked up by her node.
  game->SetPlayer(Doll().GetNode());
  StandAt(game->GetPlayablePosition(Doll().GetNode()));
  DropItems(game->Gear());
  ShineOff();
  StopMoves();
  return game;
}

void GamePlaceTakerState::StopPlay() {
  ATakerState::StopPlay();
  StopIndicator();
  PropsOff();
}

void GamePlaceBreakTakerState::Play(Ref<ActivityTaker>) {
  CancelTimer();
  ItemsAgain();
  Release();
  WishLater();
  ColliderOn();
  WalkAway();
}

}  // namespace Location
