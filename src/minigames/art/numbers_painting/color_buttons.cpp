/*
 * Shows the palette of numbers, with each button's colours and progress, and keeps the choice in
 * step with the painting. Choosing a button raises two events: OnSelected, by which buttons update
 * their marked look, and OnSelect, through which the handler changes the current number. News of
 * painting comes the other way, from the notifier through the handler to the button with that ID.
 * When a number is done its button is hidden and the next one left is chosen.
 */
#include "minigames/art/numbers_painting/color_buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "media/audio/audio_controller.h"
#include "minigames/art/numbers_painting/game.h"

namespace Game::DrawClub::NumbersPainting::Scripts {

REGISTER(SelectedButtonState);
REGISTER(ColorButton);
REGISTER(ColorButtonsHandler);

void SelectedButtonState::SetSelected(bool selected) {
  _isSelected = selected;
  selected ? Select() : UnSelect();
}

void SelectedButtonState::Select() {
  // Ends a scaling still under way, so that two tweens do not pull the same node to different
  // sizes.
  _tween.Kill();
  _tween = Tween::Scale(GetNode(), _targetScale, _tweenDuration);
  if (_focusImage) _focusImage->Activate();
}

void SelectedButtonState::UnSelect() {
  _tween.Kill();
  _tween = Tween::Scale(GetNode(), _defaultScale, _tweenDuration);
  if (_focusImage) _focusImage->Deactivate();
}

void ColorButton::OnCreated() {
  if (const Ref<Button> button = Get<Button>()) button->clicked.Add(this, &ColorButton::Button_OnClick);
  OnSelected.Add(this, &ColorButton::ColorButton_OnSelected);
}

// Meant for one call per button, as each call adds new stripes without removing earlier ones.
void ColorButton::Initialize(const ColorButtonData& data) {
  _id = data.ID;
  // IDs count from 0 and the labels from 1, so ID 0 shows as "1".
  if (_text) _text->text = std::to_string(data.ID + 1);
  _countOfElements = data.PuzzlePartsNumber;
  _paintedElementsCount = data.PaintedElementsCount;
  if (_progressImage)
    _progressImage->SetFill(_countOfElements > 0 ? float(_paintedElementsCount) / float(_countOfElements) : 0);
  if (data.Colors.empty()) return;
  _baseImage->color = data.Colors.front();
  const int count = int(data.Colors.size());
  // From the bottom: the second colour, the third and so on, up to half the height, and the first above.
  for (int i = count - 1; i >= 1; --i) {
    const Ref<Node> stripe = Node::Create(fmt::format("Color {0} of {1}", i, count - 1), _colorsHolder);
    const Ref<UiRect> rect = stripe->Add<UiRect>();
    rect->SetAnchor(Anchor::Fill());
    rect->SetSize({0, 0});
    const Ref<Image> image = stripe->Add<Image>();
    image->catches = false;
    image->picture = _baseImage->picture;
    image->color = data.Colors[size_t(i)];
    image->fill_direction = FillDirection::up;
    image->SetFill(0.5f / float(count - 1) * float(i));
  }
}

void ColorButton::OnPuzzlePartColored(int id) {
  if (id != _id) return;
  // Counts on even without a progress image. With 12 parts, the third one painted brings the fill
  // to 0.25.
  ++_paintedElementsCount;
  if (_progressImage && _countOfElements > 0) {
    _progressImage->SetFill(float(_paintedElementsCount) / float(_countOfElements));
  }
}

void ColorButton::Button_OnClick() {
  if (IsInteractable) SetSelected();
}

void ColorButton::SetSelected() {
  // Does not look at IsInteractable, which bars taps only. The handler can therefore still choose
  // the next number while the buttons are disabled.
  OnSelected(Ref<ColorButton>(this));
  OnSelect(_id);
}

void ColorButton::ColorButton_OnSelected(Ref<ColorButton> selected) {
  if (!_selectedButtonState) return;
  if (selected.Get() != this) {
    if (_selectedButtonState->IsSelected()) _selectedButtonState->SetSelected(false);
    return;
  }
  // Choosing the marked button again plays no sound and starts no tween, though SetSelected()
  // still raises OnSelect.
  if (_selectedButtonState->IsSelected()) return;
  AudioController::PlaySound(AudioMaterials::CHANGE_COLOR_NUMBER);
  _selectedButtonState->SetSelected(true);
}

void ColorButton::Hide() { GetNode()->Deactivate(); }

void ColorButtonsHandler::SetColorizeNotifier(IColorizeNotifier* colorizeNotifier) {
  // One picture's news at a time.
  if (_colorizeNotifier) {
    // The old notifier must still be alive here, since it is called to unsubscribe. The new one
    // must not be null.
    _colorizeNotifier->OnPartColored.Remove(this);
    _colorizeNotifier->OnNumberColored.Remove(this);
  }
  _colorizeNotifier = colorizeNotifier;
  colorizeNotifier->OnPartColored.Add(this, &ColorButtonsHandler::Game_OnPartColored);
  colorizeNotifier->OnNumberColored.Add(this, &ColorButtonsHandler::Game_OnNumberColored);
}

void ColorButtonsHandler::RegisterColorButton(Ref<ColorButton> button) {
  // The order of registration is the order of choice later, so buttons must be registered from the
  // smallest number up.
  _colorButtons.push_back(button);
  button->OnSelect.Add(this, [this](int id) {
    // The number changer is looked up at the time of the choice, so it may be set after the
    // buttons are registered.
    if (_colorNumberChanger) _colorNumberChanger->ChangeNumber(id);
  });
}

Ref<Node> ColorButtonsHandler::GetFirstActiveButtonTransform() const {
  for (const Ref<ColorButton>& button : _colorButtons) {
    if (!button->IsHidden()) return button->GetNode();
  }
  return nullptr;
}

void ColorButtonsHandler::DisableInteractionForAllButtons() {
  for (const Ref<ColorButton>& button : _colorButtons) button->IsInteractable = false;
}

void ColorButtonsHandler::EnableInteractionForFirstButton() {
  if (!_colorButtons.empty()) _colorButtons.front()->IsInteractable = true;
}

void ColorButtonsHandler::Game_OnPartColored(int id) {
  for (const Ref<ColorButton>& button : _colorButtons) {
    if (button->ID() == id) return button->OnPuzzlePartColored(id);
  }
}

void ColorButtonsHandler::Game_OnNumberColored(int id) {
  for (const Ref<ColorButton>& button : _colorButtons) {
    // Hiding comes before the search below, or the number just finished could be chosen again.
    // When no button is left, nothing is chosen.
    if (button->ID() == id) button->Hide();
  }
  // The smallest number left is chosen next.
  for (const Ref<ColorButton>& button : _colorButtons) {
    if (!button->IsHidden()) return button->SetSelected();
  }
}

}  // namespace Game::DrawClub::NumbersPainting::Scripts
