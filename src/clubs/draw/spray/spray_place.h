// The spray easel. A doll handed the spray can stands at it in her spray glasses and sprays the figure on the
// painter table by herself.
#pragma once

#include "clubs/shared/game_place.h"

namespace Location::DrawClub {

class PaintingSprayController;

class SprayDrawingPlaceController : public SoloGamePlace {
 public:
  AUTHORED(SprayDrawingPlaceController, SoloGamePlace, paintingSprayController);

  static constexpr float kSprayingSeconds = 5, kWishSeconds = 10;

  SprayDrawingPlaceController() : SoloGamePlace({ActivityType::PAINTING_SPRAY}) {}

  void StartGame() override;
  void ReloadPlaying() override;
  bool HasPlayer() const { return bool(TargetPlayer()); }
  const Ref<ActivityTaker>& TakerComponent() const { return _taker; }

  Ref<PaintingSprayController> paintingSprayController;

 protected:
  void OnCreated() override;
  // She is glad, and goes.
  void FinalActions() override;

 private:
  Routine Spray(Doll painter);

  Ref<ActivityTaker> _taker;
};

}  // namespace Location::DrawClub
