// Buttons of which one in a group is selected, and how that looks.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"

namespace UISelect {

struct ISelectable {
  virtual ~ISelectable() = default;
  virtual void SetSelected(bool value) = 0;
  virtual bool IsSelected() const = 0;
};

// Every part is optional. The shadow and the outline are graphics that show only while it is selected.
class SelectedHighlight : public Component, public ISelectable {
 public:
  AUTHORED(SelectedHighlight, Component, _highlightImage, _selectedColor, _notSelectedColor, _shadow, _outline);
  BINDABLE(SetSelected);

  void SetSelected(bool value) override;
  bool IsSelected() const override { return _selected; }

 private:
  Ref<Image> _highlightImage;
  Color _selectedColor, _notSelectedColor;
  Ref<UiGraphic> _shadow, _outline;
  bool _selected = false;
};

}  // namespace UISelect

namespace Game::Scripts::Common {

// Buttons with the same id are a group.
class SelectableButton : public Component {
 public:
  AUTHORED(SelectableButton, Component, _groupID, _selectedHighlight);
  BINDABLE(Click, ClickWithoutNotify);

  // With whether the clicked button runs its action.
  static inline Event<Ref<SelectableButton>, bool> OnClicked;

  void Click() { OnClicked(this, true); }
  void ClickWithoutNotify() { OnClicked(this, false); }

 protected:
  void OnCreated() override { OnClicked.Add(this, &SelectableButton::Follow); }
  virtual void OnClick() = 0;

 private:
  void Follow(Ref<SelectableButton> clicked, bool notify);

  int _groupID = 0;
  Ref<UISelect::SelectedHighlight> _selectedHighlight;
};

}  // namespace Game::Scripts::Common
