/*
 * A click goes out to all created SelectableButtons, and those in the clicked one's group each set
 * their own highlight, so selecting one deselects the others.
 */
#include "toolkit/widgets/selection.h"

namespace UISelect {

REGISTER(SelectedHighlight);

void SelectedHighlight::SetSelected(bool value) {
  _selected = value;
  if (_highlightImage) _highlightImage->color = value ? _selectedColor : _notSelectedColor;
  if (_shadow) _shadow->SetEnabled(value);
  if (_outline) _outline->SetEnabled(value);
}

}  // namespace UISelect

namespace Game::Scripts::Common {

REGISTER(SelectableButton);

void SelectableButton::Follow(Ref<SelectableButton> clicked, bool notify) {
  if (clicked->_groupID != _groupID) return;
  _selectedHighlight->SetSelected(clicked == this);
  // Comes after the highlight, so OnClick runs with this button already shown as selected.
  if (clicked == this && notify) OnClick();
}

}  // namespace Game::Scripts::Common
