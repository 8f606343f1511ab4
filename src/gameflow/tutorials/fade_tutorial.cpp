#include "gameflow/tutorials/fade_tutorial.h"

#include "engine/ui/image.h"
#include "gameflow/flights/seen_places.h"

REGISTER(FadeTutorial);

void FadeTutorial::Show() {
  Reset(true);
  _fading = Tween::Fade(_fade, _finalFade, _fadeTime);
}

void FadeTutorial::Show(Vec3 position) {
  Show();
  _circlePosition->Activate();
  _circlePosition->SetPosition(CanvasPlaceOf(position, _circlePosition));
}

void FadeTutorial::Show(Ref<Node> point) {
  followPoint = point;
  Show(WorldPlaceOf(point));
}

void FadeTutorial::Hide() {
  followPoint = {};
  if (_canvas) Reset(false);
}

void FadeTutorial::OnCreated() {
  if (!_canvas) _canvas = Get<Canvas>();
}

void FadeTutorial::OnLateFrame() {
  if (followPoint) _circlePosition->SetPosition(CanvasPlaceOf(WorldPlaceOf(followPoint), _circlePosition));
}

void FadeTutorial::Reset(bool shown) {
  _fading.Kill();
  _fade->color = {0, 0, 0, _startFade};
  _canvas->SetEnabled(shown);
  for (const Ref<Image>& block : _blocks) block->catches = shown;
}
