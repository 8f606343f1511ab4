// Dims the screen and shuts it off from fingers, all but a circle: the template gameflow/tutorial_fade. A circle round
// something near an edge of the screen shrinks, as far as the thing inside allows, so as to be seen whole.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"

namespace engine {
class Canvas;
class Image;
class UiRect;
}  // namespace engine

class FadeTutorial : public Component {
 public:
  AUTHORED(FadeTutorial, Component, _canvas, _circlePosition, _fade, _finalFade, _startFade, _fadeTime, _blocks, _halo,
           _smallestHalo);
  BINDABLE(Hide);

  void Show();
  void Show(Vec3 position);    // in the main camera's world
  void Show(Ref<Node> point);  // and follows it
  void Hide();

 private:
  void OnCreated() override;
  void OnLateFrame() override;
  void Reset(bool shown);
  void KeepWhole();

  Ref<Canvas> _canvas;
  Ref<Node> _circlePosition;
  Ref<Image> _fade;
  float _finalFade = 0.5f, _startFade = 0, _fadeTime = 0.4f;
  std::vector<Ref<Image>> _blocks;
  Ref<UiRect> _halo;            // the ring drawn round the circle
  float _smallestHalo = 0.55f;  // of its own size
  Ref<Node> followPoint;
  Tween _fading;
};
