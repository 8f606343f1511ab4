/*
 * Runs the game of a doll who sprays by herself. StartGame plays the Spray routine, which dresses
 * her, starts the figure's colouring on the spray controller and, unless a wish is being filled,
 * waits and then ends the game through FinalActions.
 */
#include "clubs/draw/spray/spray_place.h"

#include "clubs/draw/spray/painting_machine.h"
#include "hub/location/personage/personage.h"

namespace Location::DrawClub {

REGISTER(SprayDrawingPlaceController);

void SprayDrawingPlaceController::OnCreated() {
  SoloGamePlace::OnCreated();
  _taker = Get<ActivityTaker>();
}

void SprayDrawingPlaceController::StartGame() {
  if (TargetPlayer()) Play(Spray(TargetPlayer()));
}

Routine SprayDrawingPlaceController::Spray(Doll painter) {
  Activate(false);
  painter->PropsController()->SetProps(ActivityType::SPRAY_GLASSES, 0);
  Swing(painter, ActivityType::PAINTING_SPRAY, 1, 2);
  // The answer picks the colouring time, 10 seconds with a wish and 5 without. With a wish the
  // routine stops after starting the colouring and does not call FinalActions itself.
  const bool wished = FillWishIndicators(kWishSeconds, true);
  // Even with no spray in her hands.
  paintingSprayController->AutoColoredTargetFigure(wished ? kWishSeconds : kSprayingSeconds);
  if (wished) co_return;
  co_await Seconds(kSprayingSeconds);
  FinalActions();
}

void SprayDrawingPlaceController::FinalActions() {
  // Taken before ClearPlayers, since the loop below still needs the dolls who were seated.
  const Dolls painters = Seated();
  StopGame();
  ClearPlayers();
  for (const Doll& painter : painters) Rejoice(painter);
  Close();
}

void SprayDrawingPlaceController::ReloadPlaying() {
  SoloGamePlace::ReloadPlaying();
  // The colouring runs on the spray controller and not in the Spray routine, so it has to be
  // stopped separately.
  paintingSprayController->BreakAutoColoredTaretFigure();
}

}  // namespace Location::DrawClub
