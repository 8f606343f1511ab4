#include "toolkit/widgets/circular_list.h"

#include "engine/ui/ui_rect.h"

namespace Additions::CircularList {
namespace {

constexpr float kFlickSeconds = 0.15f;  // how far a flick carries on: the places it would pass in this time

int Wrapped(int place, int length) { return ((place % length) + length) % length; }

}  // namespace

REGISTER(ListBankBase);
REGISTER(ListBox);
REGISTER(CircularScrollList);

void ListBox::OnClick(const FingerEvent&) {
  if (_list && !_isFront) _list->BringToFront(this);
}

int CircularScrollList::FrontIndex() const {
  const int length = Length();
  return length > 0 ? Wrapped(int(std::lround(_position)), length) : -1;
}

void CircularScrollList::Refresh() {
  for (const Ref<ListBox>& box : boxes) box->_placed = false;
  Place();
}

// The boxes are made after the list, so the first start waits for the first frame.
void CircularScrollList::OnEnabled() {
  if (_started) Start();
}

void CircularScrollList::OnFirstFrame() {
  _started = true;
  Start();
}

void CircularScrollList::Start() {
  for (const Ref<ListBox>& box : boxes) box->_list = this;
  // The boxes hear who is in front only once they are made, and every box but the front hears that it is not.
  Refresh();
  for (const Ref<ListBox>& box : boxes) {
    if (box != _front) box->OnBackAction();
  }
}

void CircularScrollList::OnDrag(const FingerEvent& event) {
  const Ref<UiRect> rect = Get<UiRect>();
  const float moved = rect->ScreenToLocal(event.position).x - rect->ScreenToLocal(event.position - event.delta).x;
  _position -= moved / spacing;
  if (Clock::Delta() > 0) _velocity = -moved / spacing / Clock::Delta();
  Place();
}

void CircularScrollList::OnDragEnd(const FingerEvent&) {
  SettleAt(std::round(_position + Clamp(_velocity * kFlickSeconds, -1.f, 1.f)));
  _velocity = 0;
}

void CircularScrollList::SettleAt(float place) {
  _settleTarget = place;
  _settleFrom = _position;
  _settleTime = 0;
}

void CircularScrollList::OnFrame() {
  if (!_settleTarget) return;
  _settleTime += Clock::Delta();
  const float done = settleSeconds > 0 ? std::min(1.f, _settleTime / settleSeconds) : 1.f;
  _position = std::lerp(_settleFrom, *_settleTarget, done * done * (3 - 2 * done));
  if (done >= 1) _settleTarget.reset();
  Place();
}

// Each box takes the place of its own number nearest the front, so the row wraps round; a box shrinks to nothing
// before it jumps from one end to the other.
void CircularScrollList::Place() {
  const int count = int(boxes.size()), length = Length();
  if (count == 0) return;
  const int in_front = int(std::lround(_position));
  Ref<ListBox> front;
  for (int i = 0; i < count; ++i) {
    const Ref<ListBox>& box = boxes[size_t(i)];
    const int place = i + count * int(std::lround((_position - float(i)) / float(count)));
    if (!box->_placed || box->_place != place) {
      box->_placed = true;
      box->_place = place;
      const int index = length > 0 ? Wrapped(place, length) : -1;
      if (index != box->_contentIndex || index < 0) {
        box->_contentIndex = index;
        if (index >= 0) box->UpdateDisplayContent(source->GetListContent(index));
      }
    }
    const float distance = float(place) - _position, away = std::abs(distance);
    const float edge = Clamp((float(count) / 2 - away) / 0.5f, 0.f, 1.f);
    const float scale = length > 0 ? std::lerp(1.f, sideScale, std::min(away, 1.f)) * edge : 0.f;
    Ref<UiRect>(box->Get<UiRect>())->SetAt({distance * spacing, 0});
    box->GetNode()->SetLocalScale(Vec3(scale, scale, 1));
    if (place == in_front && length > 0) front = box;
  }
  if (front == _front) return;
  if (_front) _front->OnBackAction();
  _front = front;
  if (_front) {
    _front->GetNode()->MakeLastSibling();  // drawn over its neighbours
    _front->OnFrontAction();
  }
}

}  // namespace Additions::CircularList
