/*
 * Decides once, as a drag begins, whether the finger carries the figure or scrolls the strip, and
 * keeps to that until the finger lifts or a second one lands. _finger names the finger being
 * followed, and moves and lifts of others are ignored. Release puts the figure back in its card.
 */
#include "hub/dolls/panel/doll_drag_manager.h"

#include "engine/input/input.h"

namespace Game::BottomPanel {

REGISTER(DollDragManager);

constexpr float kLiftingSteepness = 0.5f;  // the sine of 30 degrees
constexpr float kStripEdge = -70;          // seen from the drag parent

void DollDragManager::Initialize(Ref<ScrollView> scrollRect, Ref<Node> dragParent) {
  _scrollRect = scrollRect;
  _dragParent = dragParent;
}

void DollDragManager::OnCreated() {
  _defaultDollLocalPosition = _doll->At();
  _defaultDollLocalScale = _doll->GetNode()->LocalScale();
}

void DollDragManager::OnDragBegin(const FingerEvent& event) {
  if (Input::TouchCount(Input::Reader::Interface) > 1) return;
  _finger = event.finger;
  // A delta of (8, 6) is 10 long, and 6 > 5 lifts the figure; (9, 4) is about 9.8 long, and 4 <
  // 4.9 scrolls.
  _canDrag = std::abs(event.delta.y) > kLiftingSteepness * glm::length(event.delta);
  if (!_canDrag) return _scrollRect->OnDragBegin(event);
  _doll->GetNode()->SetParent(_dragParent);
  _doll->GetNode()->SetLocalScale(_scaleFactor);
}

void DollDragManager::OnDrag(const FingerEvent& event) {
  if (_finger != event.finger) return;
  if (Input::TouchCount(Input::Reader::Interface) > 1) {
    // The strip was told that a drag began, so it must also hear that it ended.
    if (!_canDrag) _scrollRect->OnDragEnd(event);
    Release(event.position);
  } else if (_canDrag) {
    _doll->GetNode()->SetPosition(Vec2(_doll->ScreenToWorld(event.position)));
  } else {
    _scrollRect->OnDrag(event);
  }
}

void DollDragManager::OnDragEnd(const FingerEvent& event) {
  if (_finger != event.finger) return;
  if (_canDrag) return Release(event.position);
  _finger.reset();
  _scrollRect->OnDragEnd(event);
}

void DollDragManager::Release(Vec2 screen) {
  _finger.reset();
  // Read before the figure goes home, since the edge is measured from the drag parent.
  const bool aboveStrip = _doll->At().y > kStripEdge;
  _doll->GetNode()->SetParent(_parent);
  _doll->GetNode()->SetLocalScale(_defaultDollLocalScale);
  _doll->SetAt(_defaultDollLocalPosition);
  if (aboveStrip) OnEndDraging(screen);
}

}  // namespace Game::BottomPanel
