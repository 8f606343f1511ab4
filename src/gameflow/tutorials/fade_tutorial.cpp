/*
 * Dims the screen by a tween and switches the input blocks on and off together with the canvas.
 * Every Show goes through Reset, which kills the running fade and puts the start colour back, so a
 * repeated call starts over. A followed node has its circle placed again each late frame, before
 * the circle is fitted to the safe area.
 */
#include "gameflow/tutorials/fade_tutorial.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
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
  if (_canvas->IsEnabled()) KeepWhole();
}

void FadeTutorial::KeepWhole() {
  if (!_halo || !_circlePosition->IsActive()) return;
  const float scale = _circlePosition->LocalScale().x;
  const Vec2 middle = _halo->LocalToScreen({0, 0});
  // Dividing by the present scale gives the radius at scale 1, so last frame's shrinking does not
  // feed into this one. A radius of 100 at scale 0.5 counts as 200, and with room for 150 the new
  // scale is 0.75.
  const float radius = glm::distance(_halo->LocalToScreen({_halo->Area().max.x, 0}), middle) / scale;
  const Rect safe = Screen::SafeArea();
  const float room =
      std::min({middle.x - safe.min.x, safe.max.x - middle.x, middle.y - safe.min.y, safe.max.y - middle.y});
  _circlePosition->SetLocalScale(Vec2(Clamp(room / radius, _smallestHalo, 1)));
}

void FadeTutorial::Reset(bool shown) {
  _fading.Kill();
  _fade->color = {0, 0, 0, _startFade};
  _canvas->SetEnabled(shown);
  for (const Ref<Image>& block : _blocks) block->catches = shown;
}
