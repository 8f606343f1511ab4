/*
 * Marks the button of the scene being shown, opens scenes from the bar, and runs the backing
 * tracks. A track going on or off starts or stops its tune first and then tells its selectable, if
 * it has one, which may recolour a sprite, scale a node or pass the call on to a list of others.
 * The sound handle kept from switching on is what switching off and destruction stop.
 */
#include "minigames/dance/instruments/instrument_switch.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "framework/scenes/scene_loader.h"
#include "media/audio/audio_controller.h"

namespace Game::DanceClub::Music_Instruments::Scripts {

using Game::Scripts::Interfaces::ISelectable;

REGISTER(BackgroundMusicButton);
REGISTER(ChangeSpriteRendererColorSelectable);
REGISTER(DoScaleSelectable);
REGISTER(SelectableGroup);

namespace InstrumentsSceneSwitch {

REGISTER(InstrumentButton);
REGISTER(InstrumentsSceneSwitch);

void InstrumentsSceneSwitchModel::SetSelectedButton(const std::vector<Ref<InstrumentButton>>& buttons) {
  const Scenes current = SceneLoader::GetCurrentScene();
  const auto found = std::ranges::find_if(
      buttons, [current](const Ref<InstrumentButton>& button) { return button->Scene() == current; });
  if (found != buttons.end()) (*found)->SetSelected();
}

void InstrumentButton::SetSelected() {
  m_Button->SetInteractive(false);
  // With the default multiplier a rect 100 wide becomes 125.
  for (const Ref<UiRect>& rect : m_ScalableRectTransforms) rect->SetSize(rect->OwnSize() * _selectedMultiplier);
}

void InstrumentButton::Open() {
  // A child taps twice, and the loader takes a second switch for a mistake.
  if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(m_Scene);
}

}  // namespace InstrumentsSceneSwitch

void BackgroundMusicButton::OnDestroyed() {
  PressedGroupSwitch::OnDestroyed();
  // The tune loops and would not end by itself, so it is stopped with the button.
  _playingSound.Stop();
}

void BackgroundMusicButton::OnSwitchOn() {
  _playingSound = AudioController::PlayMusic(_musicName, 1, true);
  if (_selectable) _selectable->Select();
}

void BackgroundMusicButton::OnSwitchOff() {
  _playingSound.Stop();
  if (_selectable) _selectable->DeSelect();
}

void ChangeSpriteRendererColorSelectable::Select() { _spriteRenderer->color = _selectedColor; }

void ChangeSpriteRendererColorSelectable::DeSelect() { _spriteRenderer->color = _deSelectedColor; }

void DoScaleSelectable::ScaleTo(Vec3 scale) {
  // The earlier tween goes first, or a quick change of selection would leave two of them pulling
  // one scale.
  _tween.Kill();
  _tween = Tween::Scale(_scaleTransform, scale, _duration);
}

void SelectableGroup::Select() {
  for (const Ref<ISelectable>& selectable : _selectables) selectable->Select();
}

void SelectableGroup::DeSelect() {
  for (const Ref<ISelectable>& selectable : _selectables) selectable->DeSelect();
}

}  // namespace Game::DanceClub::Music_Instruments::Scripts
