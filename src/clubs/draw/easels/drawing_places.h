// The studio's two drawing places: the brush easel, where a doll paints the canvas with her brush, and the pencil
// desk, where she sits and draws on paper. Each opens when a free doll picks up its tool, draws for a while once she
// is set there with it, and then lets her go, glad. When it was her wish, the bar fills instead, and pays.
#pragma once

#include "clubs/draw/painting/canvas.h"
#include "clubs/shared/game_place.h"

namespace Location::DrawClub {

class DrawingPlace : public SoloGamePlace {
 public:
  AUTHORED(DrawingPlace, SoloGamePlace);

  void StartGame() override;
  void ReloadPlaying() override;

 protected:
  struct Drawing {
    ActivityType tool;
    PersonagePosition pose;
    float wished_extra;  // seconds of the bar beyond the plain wait
  };
  explicit DrawingPlace(Drawing drawing) : SoloGamePlace({drawing.tool}), _drawing(drawing) {}

  // The tool she draws with, if she holds it as this place wants.
  virtual Ref<Activity> ToolOf(Doll doll) const { return GearOf(doll); }
  // She takes up the tool, begins to draw, and draws for so long unless it was her wish.
  virtual void TakeUp(Doll doll, Ref<Activity> tool) = 0;
  virtual void StartDrawing() {}
  virtual float DrawingSeconds(Doll doll) const = 0;
  virtual void StopDrawing() {}
  // She is glad, and goes.
  void FinalActions() override;

 private:
  Routine Draw(Doll painter);

  Drawing _drawing;
};

class BrushDrawingPlaceController : public DrawingPlace {
 public:
  AUTHORED(BrushDrawingPlaceController, DrawingPlace, dollBrush);

  BrushDrawingPlaceController() : DrawingPlace({ActivityType::PAINTING_BRUSH, PersonagePosition::STAY, 3}) {}

  Ref<DollTransparentBrush> dollBrush;

 private:
  void TakeUp(Doll doll, Ref<Activity> brush) override;
  void StartDrawing() override { dollBrush->PlayBrush(true); }
  float DrawingSeconds(Doll doll) const override;  // one turn of her animation
  void StopDrawing() override;
};

class PencilDrawingPlaceController : public DrawingPlace {
 public:
  AUTHORED(PencilDrawingPlaceController, DrawingPlace);

  static constexpr float kDrawingSeconds = 5, kWishSeconds = 10;

  PencilDrawingPlaceController()
      : DrawingPlace({ActivityType::PAPER_PENCIL, PersonagePosition::SIT, kWishSeconds - kDrawingSeconds}) {}

 private:
  void OnEnabled() override;
  // Only the first thing in her hands counts.
  Ref<Activity> ToolOf(Doll doll) const override;
  void TakeUp(Doll doll, Ref<Activity> pencil) override;
  float DrawingSeconds(Doll) const override { return kDrawingSeconds; }
};

}  // namespace Location::DrawClub
