// Ways for a panel to come and go, and to dress itself.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"

// Slides in or out as soon as it is created. The show event comes as the slide starts, the hide event as it ends.
class PanelMover : public Component {
 public:
  AUTHORED(PanelMover, Component, panel, hideOnAwake, ease, showX, showY, showTime, OnShowEvent, hideX, hideY, hideTime,
           OnHideEvent);
  BINDABLE(ShowPanel, HidePanel, ChangeHideY);

  void ShowPanel();
  void HidePanel();
  void ChangeHideY(float offset) { hideY += offset; }

  Event<> OnShowEvent, OnHideEvent;

 private:
  void OnCreated() override { hideOnAwake ? HidePanel() : ShowPanel(); }
  Ref<UiRect> Panel() const { return panel ? panel : UiRect::Of(GetNode()); }

  Ref<UiRect> panel;
  bool hideOnAwake = false;
  Ease ease = Ease::OutQuad;
  float showX = 0, showY = 0, showTime = 0, hideX = 0, hideY = 0, hideTime = 0;
};

// A canvas for testers, there only while progress is unlocked.
class HiddenPanel : public Component {
 public:
  AUTHORED(HiddenPanel, Component, _hiddenCanvas);

 private:
  void OnCreated() override;

  Ref<Canvas> _hiddenCanvas;
};

// The colours of a player-against-opponent screen.
class VisualAppearance : public Component {
 public:
  AUTHORED(VisualAppearance, Component, _playerPartColor, _opponentPartColor, _backgroundSprite, _playerShineImages,
           _opponentShineImages, _backgroundImage);

 private:
  void OnFirstFrame() override;

  Color _playerPartColor, _opponentPartColor;
  Asset<Picture> _backgroundSprite;
  std::vector<Ref<Image>> _playerShineImages, _opponentShineImages;
  Ref<Image> _backgroundImage;
};

namespace Game::Scripts::Components {

// Fades a group in each time it is enabled.
class AnimatedCanvasGroupComponent : public Component {
 public:
  AUTHORED(AnimatedCanvasGroupComponent, Component, _canvasGroup, _duration);

 private:
  void OnCreated() override { _canvasGroup->alpha = 0; }
  void OnEnabled() override;

  Ref<AlphaGroup> _canvasGroup;
  float _duration = 1;
  Tween _tween;
};

}  // namespace Game::Scripts::Components

namespace Game::Scripts::Common {

// Makes the Button on its node start the scene over.
class ReloadSceneButton : public Component {
 public:
  AUTHORED(ReloadSceneButton, Component);

 private:
  void OnCreated() override;
};

}  // namespace Game::Scripts::Common
