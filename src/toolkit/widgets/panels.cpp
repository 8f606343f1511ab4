/*
 * Small independent components that slide, fade, colour or reveal parts of the interface, or start
 * the scene over. They do their work or hook themselves up when created, when enabled or on the
 * first frame; PanelMover's slides can also be called later.
 */
#include "toolkit/widgets/panels.h"

#include "engine/ui/button.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/qel_settings.h"

REGISTER(PanelMover);
REGISTER(HiddenPanel);
REGISTER(VisualAppearance);

void PanelMover::ShowPanel() {
  Panel()->SlideTo({showX, showY}, showTime).Ease(ease);
  OnShowEvent();
}

void PanelMover::HidePanel() {
  Panel()->SlideTo({hideX, hideY}, hideTime).Then(this, [this] { OnHideEvent(); });
}

// Read once, at creation: a later change of the setting does not reach the canvas from here.
void HiddenPanel::OnCreated() { _hiddenCanvas->SetEnabled(QELSettings::isUnlockedProgress); }

void VisualAppearance::OnFirstFrame() {
  for (const Ref<Image>& image : _playerShineImages) image->color = _playerPartColor;
  for (const Ref<Image>& image : _opponentShineImages) image->color = _opponentPartColor;
  _backgroundImage->picture = _backgroundSprite;
  if (!_backgroundSprite) _backgroundImage->color = kClear;  // it still stops fingers
}

namespace Game::Scripts::Components {

REGISTER(AnimatedCanvasGroupComponent);

void AnimatedCanvasGroupComponent::OnEnabled() {
  // A fade left over from the last enabling would go on writing alpha alongside the new one.
  _tween.Kill();
  _canvasGroup->alpha = 0;
  _tween = Tween::Fade(_canvasGroup, 1, _duration);
}

}  // namespace Game::Scripts::Components

namespace Game::Scripts::Common {

REGISTER(ReloadSceneButton);

void ReloadSceneButton::OnCreated() {
  Get<Button>()->clicked.Add(this, [] { SceneLoaderBase::SwitchToScene(World::ActiveScene()); });
}

}  // namespace Game::Scripts::Common
