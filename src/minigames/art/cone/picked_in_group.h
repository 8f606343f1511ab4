// A button of a row of which one at a time is picked: a tap picks it and lets go of the one picked before. Every kind
// of button (`Self`) is a row of its own, so the paint tubes and the strips never let go of each other.
//
//   class Strip : public PickedInGroup<Strip> { public: AUTHORED(Strip, PickedInGroup<Strip>, ...); ... };
#pragma once

#include "engine/prelude.h"
#include "toolkit/widgets/selection.h"

namespace ConeGame::GoldenFingers {

template <class Self>
class PickedInGroup : public Component {
 public:
  AUTHORED_TEMPLATE(Component, _state, _selectable);

  void Button_OnClick() {
    if (_selected) return;
    Ref<Self> self = static_cast<Self*>(this);
    OnPicked();
    OnSelected(self);
    _tapped(self);
  }
  bool IsSelected() const { return _selected; }
  virtual void SetSelectedState(bool selected) {
    _selected = selected;
    if (_selectable) _selectable->SetSelected(selected);
    if (_state) _state->ActivateIf(selected);
  }

  Event<Ref<Self>> OnSelected;

 protected:
  void OnCreated() override { _tapped.Add(this, &PickedInGroup::Follow); }
  void OnEnabled() override { SetSelectedState(false); }
  // Before the row hears of the tap.
  virtual void OnPicked() {}

 private:
  void Follow(Ref<Self> tapped) {
    const bool mine = tapped.Identity() == Identity();
    if (mine != _selected) SetSelectedState(mine);
  }

  static inline Event<Ref<Self>> _tapped;

  Ref<Node> _state;  // shown while picked
  Ref<UISelect::SelectedHighlight> _selectable;
  bool _selected = false;
};

}  // namespace ConeGame::GoldenFingers
