// What the four instrument scenes share: the bar of instrument buttons, on which the instrument being shown stands out
// and cannot be pressed, and the backing tracks, radio buttons that each loop a tune while they are on.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"
#include "media/audio/playing_sound.h"
#include "media/audio/sound_name.h"
#include "minigames/dance/instruments/group_switch.h"
#include "model/scenes.h"
#include "toolkit/patterns/roles.h"
#include "toolkit/patterns/toggle_group.h"
#include "toolkit/pointer/pointer_system.h"

namespace engine {
class Button;
class Sprite;
class UiRect;
}  // namespace engine

namespace Game::DanceClub::Music_Instruments::Scripts {

namespace InstrumentsSceneSwitch {

class InstrumentButton : public Component {
 public:
  AUTHORED(InstrumentButton, Component, m_ScalableRectTransforms, m_Button, m_Scene, _selectedMultiplier);
  BINDABLE(Open);

  Scenes Scene() const { return m_Scene; }
  // It stands out, and is no longer pressed.
  void SetSelected();
  // To its instrument's scene.
  void Open();

 private:
  std::vector<Ref<UiRect>> m_ScalableRectTransforms;
  Ref<Button> m_Button;
  Scenes m_Scene = Scenes::None;
  float _selectedMultiplier = 1.25f;
};

struct ElementsContainer {
  RECORD(InstrumentButtons);

  std::vector<Ref<InstrumentButton>> InstrumentButtons;
};

class InstrumentsSceneSwitchModel {
 public:
  // Marks the button of the scene being shown, if there is one.
  static void SetSelectedButton(const std::vector<Ref<InstrumentButton>>& buttons);
};

class InstrumentsSceneSwitch : public Component {
 public:
  AUTHORED(InstrumentsSceneSwitch, Component, m_Elements);

 private:
  void OnFirstFrame() override { InstrumentsSceneSwitchModel::SetSelectedButton(m_Elements.InstrumentButtons); }

  ElementsContainer m_Elements;
};

}  // namespace InstrumentsSceneSwitch

// A backing track: while it is on, its tune loops. One of the group is on at a time.
class BackgroundMusicButton : public PressedGroupSwitch {
 public:
  AUTHORED(BackgroundMusicButton, PressedGroupSwitch, _musicName, _selectable);

  void OnSwitchOn() override;
  void OnSwitchOff() override;

 private:
  void OnDestroyed() override;

  SoundName _musicName;
  Ref<Game::Scripts::Interfaces::ISelectable> _selectable;
  PlayingSound _playingSound;
};

class ChangeSpriteRendererColorSelectable : public Component, public Game::Scripts::Interfaces::ISelectable {
 public:
  AUTHORED(ChangeSpriteRendererColorSelectable, Component, _spriteRenderer, _selectedColor, _deSelectedColor);

  void Select() override;
  void DeSelect() override;

 private:
  Ref<Sprite> _spriteRenderer;
  Color _selectedColor, _deSelectedColor;
};

class DoScaleSelectable : public Component, public Game::Scripts::Interfaces::ISelectable {
 public:
  AUTHORED(DoScaleSelectable, Component, _scaleTransform, _selectedScale, _deSelectedScale, _duration);

  void Select() override { ScaleTo(_selectedScale); }
  void DeSelect() override { ScaleTo(_deSelectedScale); }

 private:
  void ScaleTo(Vec3 scale);

  Ref<Node> _scaleTransform;
  Vec3 _selectedScale{1, 1, 1}, _deSelectedScale{1, 1, 1};
  float _duration = 0.2f;
  Tween _tween;
};

// Several selectables of one node as one: each is selected and deselected in turn.
class SelectableGroup : public Component, public Game::Scripts::Interfaces::ISelectable {
 public:
  AUTHORED(SelectableGroup, Component, _selectables);

  void Select() override;
  void DeSelect() override;

 private:
  std::vector<Ref<Game::Scripts::Interfaces::ISelectable>> _selectables;
};

}  // namespace Game::DanceClub::Music_Instruments::Scripts
