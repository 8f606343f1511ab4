// A row of boxes that scrolls round without end: `CircularScrollList: {source: $, boxes: ./*}` on a UiRect whose
// children are the boxes. The row stands for the contents 0, 1, 2 ... of its source, again and again; each box shows
// the content of the place it stands on, taken by index from the source, and the box in the middle is the front one.
// A drag scrolls it and it settles with a box in front; a tap on a side box, or the wheel, brings the next one there.
#pragma once

#include <any>

#include "engine/input/finger_events.h"
#include "engine/prelude.h"

namespace Additions::CircularList {

class CircularScrollList;

// Where the boxes take their contents from.
class ListBankBase : public Component {
 public:
  AUTHORED(ListBankBase, Component);

  virtual std::any GetListContent(int index) const = 0;
  virtual int GetListLength() const = 0;
};

// One box of the row. Its own handling of the front remembers it; subclasses call it first.
class ListBox : public Component, public ClickListener {
 public:
  AUTHORED(ListBox, Component);

  bool IsFront() const { return _isFront; }
  int ContentIndex() const { return _contentIndex; }

  virtual void UpdateDisplayContent(const std::any& content) = 0;
  virtual void OnFrontAction() { _isFront = true; }
  virtual void OnBackAction() { _isFront = false; }

  void OnClick(const FingerEvent&) override;

 private:
  friend class CircularScrollList;

  Ref<CircularScrollList> _list;
  int _place = 0, _contentIndex = -1;
  bool _isFront = false, _placed = false;
};

class CircularScrollList : public Component, public DragListener, public WheelListener {
 public:
  AUTHORED(CircularScrollList, Component, source, boxes, spacing, sideScale, settleSeconds);
  BINDABLE(Refresh, ScrollNext, ScrollPrevious);

  // Takes every box's content from the source again, as after the source has changed.
  void Refresh();
  // One place on, as though the row had been dragged one box to the left; or back.
  void ScrollNext() { SettleAt(std::round(_settleTarget.value_or(_position)) + 1); }
  void ScrollPrevious() { SettleAt(std::round(_settleTarget.value_or(_position)) - 1); }
  void BringToFront(const Ref<ListBox>& box) { SettleAt(float(box->_place)); }

  // The index in the source of the front box's content; -1 while the source is empty.
  int FrontIndex() const;
  Ref<ListBox> FrontBox() const { return _front; }

  void OnDragBegin(const FingerEvent&) override { _settleTarget.reset(); }
  void OnDrag(const FingerEvent& event) override;
  void OnDragEnd(const FingerEvent&) override;
  void OnWheel(float notches) override { notches > 0 ? ScrollPrevious() : ScrollNext(); }

 private:
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void Start();
  void SettleAt(float place);
  void Place();
  int Length() const { return source ? source->GetListLength() : 0; }

  Ref<ListBankBase> source;
  std::vector<Ref<ListBox>> boxes;
  float spacing = 300;     // canvas units from one box to the next
  float sideScale = 0.7f;  // of a box one place from the front, and beyond
  float settleSeconds = 0.3f;

  float _position = 0;  // the place in front, between two while it moves
  float _velocity = 0;  // places a second, while dragged
  std::optional<float> _settleTarget;
  float _settleFrom = 0, _settleTime = 0;
  Ref<ListBox> _front;
  bool _started = false;
};

}  // namespace Additions::CircularList
