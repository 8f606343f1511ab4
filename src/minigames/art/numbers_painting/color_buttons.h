// The palette: a button for each number that has regions left, with its colours and how much of it is done.
#pragma once

#include "engine/prelude.h"
#include "minigames/art/numbers_painting/game_interfaces.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

// SceneInitializer fills this for one number. ID is zero-based, and PaintedElementsCount differs
// from PuzzlePartsNumber at that point, because a number with nothing left to paint gets no
// button.
struct ColorButtonData {
  int ID = 0;
  std::vector<Color> Colors;
  int PuzzlePartsNumber = 0;
  int PaintedElementsCount = 0;
};

class SelectedButtonState : public Component {
 public:
  AUTHORED(SelectedButtonState, Component, _targetScale, _defaultScale, _focusImage, _tweenDuration);

  bool IsSelected() const { return _isSelected; }
  void SetSelected(bool selected);
  void Select();
  void UnSelect();

 private:
  float _targetScale = 1.2f, _defaultScale = 0.8f;
  Ref<Node> _focusImage;
  float _tweenDuration = 0.3f;
  Tween _tween;
  bool _isSelected = false;
};

class ColorButton : public Component {
 public:
  AUTHORED(ColorButton, Component, _text, _progressImage, _baseImage, _colorsHolder, _selectedButtonState);

  // Shared by the whole class, so that a button can hear of the choice of another one. OnSelect
  // below belongs to a single button and carries an int instead.
  static inline Event<Ref<ColorButton>> OnSelected;

  void Initialize(const ColorButtonData& data);
  void OnPuzzlePartColored(int id);
  void SetSelected();
  void Hide();
  int ID() const { return _id; }
  // Read from the node itself, with no flag of its own: deactivating the node by other means
  // counts as hiding too.
  bool IsHidden() const { return !GetNode()->IsActive(); }
  bool IsInteractable = true;

  Event<int> OnSelect;

 private:
  void OnCreated() override;
  void Button_OnClick();
  void ColorButton_OnSelected(Ref<ColorButton> selected);

  Ref<Label> _text;
  Ref<Image> _progressImage, _baseImage;
  Ref<Node> _colorsHolder;
  Ref<SelectedButtonState> _selectedButtonState;
  int _countOfElements = 0, _paintedElementsCount = 0, _id = 0;
};

class ColorButtonsHandler : public Component {
 public:
  AUTHORED(ColorButtonsHandler, Component, _parent);

  const Ref<Node>& Parent() const { return _parent; }
  void SetColorNumberChanger(IColorNumberChanger* colorNumberChanger) { _colorNumberChanger = colorNumberChanger; }
  void SetColorizeNotifier(IColorizeNotifier* colorizeNotifier);
  // SceneInitializer registers the buttons before UI::Initialize hands over the number changer and
  // the notifier, so both pointers are still null while this runs.
  void RegisterColorButton(Ref<ColorButton> button);
  Ref<Node> GetFirstActiveButtonTransform() const;
  void DisableInteractionForAllButtons();
  void EnableInteractionForFirstButton();
  const std::vector<Ref<ColorButton>>& Buttons() const { return _colorButtons; }

 private:
  void Game_OnPartColored(int id);
  void Game_OnNumberColored(int id);

  Ref<Node> _parent;
  // Neither pointer is owned. UI::Initialize passes addresses of the scene's Game, which has to
  // outlive their use here.
  IColorNumberChanger* _colorNumberChanger = nullptr;
  IColorizeNotifier* _colorizeNotifier = nullptr;
  std::vector<Ref<ColorButton>> _colorButtons;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
