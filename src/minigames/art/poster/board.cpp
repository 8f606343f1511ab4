/*
 * Keeps the stack of pieces on the poster and turns taps and finger drags into new ones. The
 * factory makes a piece, places it and hands it to the board, which freezes the others and reports
 * whether there are enough. After that the piece runs its own drag and, when let go too far out,
 * raises an event that the board answers by destroying it. A finger coming from the list drives
 * the same drag code through CarryTo and LetGo, so both ways fade and throw away alike.
 */
#include "minigames/art/poster/board.h"

#include "engine/render/camera.h"
#include "gameflow/content_items/content_item.h"

namespace Game::Poster {
namespace {

using ::Poster::Game::Scripts::Game::Poster::UI::BackgroundButton;

constexpr float kShowSeconds = 1;
// Where tapped pieces come on: the middle, the four corners, then the middles of the sides. A piece is about two
// units across and the paper six and a half, so these keep it on the paper.
constexpr std::array kArrivals{Vec2(0, 0.2f), Vec2(-2, 2),   Vec2(2, 2),     Vec2(2, -2),   Vec2(-2, -2),
                               Vec2(0, 2.1f), Vec2(2.1f, 0), Vec2(0, -2.1f), Vec2(-2.1f, 0)};

}  // namespace

// Scores each place by its distance to the nearest piece and keeps the highest score. On an empty
// board every score is the float maximum, so the first place, (0, 0.2), wins. With one piece
// there, (2, -2) and (-2, -2) both score about 2.97 and the earlier one is taken.
Vec2 ArrivalOf(const std::vector<Vec2>& taken) {
  Vec2 best = kArrivals.front();
  // Below any real distance, so the first place always replaces it, even when a piece lies exactly
  // there.
  float farthest = -1;
  for (const Vec2& place : kArrivals) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2& piece : taken) nearest = std::min(nearest, glm::distance(place, piece));
    if (nearest > farthest) {
      farthest = nearest;
      best = place;
    }
  }
  return best;
}

REGISTER(Poster);
REGISTER(MultiTouchElement);

// OnSelected is static and outlives the board, so the listener is held only while the board is
// enabled.
void Poster::OnEnabled() { BackgroundButton::OnSelected.Add(this, &Poster::ShowBackground); }

void Poster::OnDisabled() { BackgroundButton::OnSelected.Remove(this); }

void Poster::Show() { Tween::Move(GetNode(), showPos->Position(), kShowSeconds).Ease(Ease::OutBack); }

void Poster::SetElement(Ref<MultiTouchElement> multiTouchElement) {
  _multiTouchElements.push_back(multiTouchElement);
  // The piece before is frozen now, so pinching must not go on resizing it.
  if (_multiTouchController) _multiTouchController->RemoveTarget();
  UpdateElements();
}

// Freezes all pieces, then frees the last, so after a removal the piece before it can be moved
// again. Its order is the count plus one: the third piece gets 4 and lies above the second with 3.
void Poster::UpdateElements() {
  for (const Ref<MultiTouchElement>& element : _multiTouchElements) element->Interactable(false);
  if (!_multiTouchElements.empty()) {
    _multiTouchElements.back()->Interactable(true);
    _multiTouchElements.back()->SetLayer(int(_multiTouchElements.size()) + 1);
  }
  // Raised on every change, not just when the minimum is crossed, so listeners must bear repeats.
  int(_multiTouchElements.size()) < minElement ? OnElementsAreNotEnough() : OnElementsAreEnough();
}

std::vector<Vec2> Poster::ElementPlaces() const {
  std::vector<Vec2> places;
  for (const Ref<MultiTouchElement>& element : _multiTouchElements)
    places.emplace_back(element->GetNode()->LocalPosition());
  return places;
}

Vec2 Poster::KeptOnPaper(Vec2 place, Vec2 size) const {
  const Rect paper = background->LocalBounds();
  const Vec2 room = glm::max(paper.Size() - size, 0.f) / 2.f;
  return glm::clamp(place, paper.Center() - room, paper.Center() + room);
}

void Poster::RemoveElement(Ref<MultiTouchElement> multiTouchElement) {
  multiTouchElement->OnRemoveElement.Remove(this);
  if (!_multiTouchElements.empty()) std::erase(_multiTouchElements, multiTouchElement);
  multiTouchElement->GetNode()->Destroy();
  // The piece is already out of the list here, so the count and the newest piece are right.
  UpdateElements();
}

void MultiTouchElement::OnCreated() {
  dragNDrop2D->OnBeginDrag.Add(this, &MultiTouchElement::BeginDrag);
  dragNDrop2D->OnFinishDrag.Add(this, &MultiTouchElement::FinishDrag);
}

// The highlight takes the same picture, to match the piece's outline. Without a picture the
// collider keeps its old size.
void MultiTouchElement::SetSprite(Asset<Picture> sprite) {
  mainSprite->picture = sprite;
  mask->picture = sprite;
  if (sprite) boxCollider->SetSize(sprite->Size());
}

void MultiTouchElement::SetTarget(Ref<Node> target) {
  _target = target;
  GetNode()->SetParent(target);
  dragNDrop2D->target = target;
}

void MultiTouchElement::Interactable(bool interactable) {
  mask->SetEnabled(interactable);
  boxCollider->SetEnabled(interactable);
  dragNDrop2D->SetInteractable(interactable);
}

// Gives closeness, not distance: 2 units from the centre gives 1 - 2 / 5 = 0.6.
float MultiTouchElement::GetDistance() const {
  const float distance = glm::distance(_target->Position(), GetNode()->Position());
  return Clamp(1 - distance / distanceToRemoveElement, 0.f, 1.f);
}

// The resting layer is remembered only when the piece is not already on top, so a second start
// cannot store OverCanvas as the layer to return to.
void MultiTouchElement::BeginDrag() {
  _onDrag = true;
  // Above the interface while a finger holds it, so that it shows under the finger over the list and the panels too.
  if (sortingGroup->sorting_layer != SortingLayer::OverCanvas) _restingLayer = sortingGroup->sorting_layer;
  sortingGroup->sorting_layer = SortingLayer::OverCanvas;
  if (_multiTouchController) _multiTouchController->RemoveTarget();
}

void MultiTouchElement::OnPhysicsStep() {
  if (_onDrag) SetMaskAlpha(GetDistance());
}

// The first call starts the drag, since this finger never pressed the piece itself. The z is kept,
// because the finger gives only x and y.
void MultiTouchElement::CarryTo(Vec2 world) {
  if (!_onDrag) BeginDrag();
  GetNode()->SetPosition(Vec3(world, GetNode()->Position().z));
}

void MultiTouchElement::LetGo() {
  if (_onDrag) FinishDrag();
}

void MultiTouchElement::FinishDrag() {
  _onDrag = false;
  sortingGroup->sorting_layer = _restingLayer;
  if (_multiTouchController) _multiTouchController->SetTarget(GetNode(), kMinScale, kMaxScale, 0, 0);
  // Comparing with 0 is exact, since the clamp returns 0 from 5 units on. This comes last because
  // the board's handler destroys the piece.
  if (GetDistance() == 0) OnRemoveElement(this);
}

}  // namespace Game::Poster

namespace Poster::Game::Scripts::Game::Poster::UI {

namespace {

// A finger that goes more across than up or down takes a piece out of the list.
constexpr float kAcross = 1;

}  // namespace

REGISTER(MultiTouchElementFactory);
REGISTER(BackgroundButton);

void MultiTouchElementFactory::OnCreated() {
  _button->clicked.Add(this, &MultiTouchElementFactory::Tapped);
  _list = FindAbove<ScrollView>();
}

// Empty when the piece is sold and still not bought after the click, so callers must check the
// result.
Ref<::Game::Poster::MultiTouchElement> MultiTouchElementFactory::Take() {
  if (_contentItem && !_contentItem->IsItemFree() && !_contentItem->IsItemBought()) {
    _contentItem->Click();  // buys it when there are diamonds enough
    if (!_contentItem->IsItemBought()) return {};
  }
  return MakeElement();
}

Ref<::Game::Poster::MultiTouchElement> MultiTouchElementFactory::MakeElement() {
  const Ref<::Game::Poster::MultiTouchElement> element = MakeCopy(_multiTouchElementPrefab, _poster->GetNode());
  element->SetSprite(_image->picture);
  // A wide piece that comes on at a corner is moved in until it lies whole on the paper.
  const Vec2 size = _image->picture ? _image->picture->Size() : Vec2(0);
  element->GetNode()->SetLocalPosition(_poster->KeptOnPaper(::Game::Poster::ArrivalOf(_poster->ElementPlaces()), size));
  element->SetTarget(_poster->GetNode());
  element->Construct(_multiTouchController);
  // Joins the stack only after its place is chosen, or its own position would count among the
  // taken ones.
  _poster->SetElement(element);
  element->OnRemoveElement.Add(_poster, &::Game::Poster::Poster::RemoveElement);
  return element;
}

// The direction is decided once, at the start: a move of (12, 5) takes a piece out, while (5, 5)
// is not more across than down and scrolls. Further fingers are ignored until this one ends.
void MultiTouchElementFactory::OnDragBegin(const FingerEvent& event) {
  if (_finger) return;
  _finger = event.finger;
  const Vec2 moved = event.position - event.press_position;
  if (std::abs(moved.x) > kAcross * std::abs(moved.y)) {
    _carried = Take();
    if (_carried) _carried->CarryTo(Camera::Main()->ScreenToWorld(event.position));
  } else if (_list) {
    _list->OnDragBegin(event);
  }
}

void MultiTouchElementFactory::OnDrag(const FingerEvent& event) {
  // An empty _finger differs from every id, so a drag whose start was ignored is dropped too.
  if (_finger != event.finger) return;
  if (_carried) {
    _carried->CarryTo(Camera::Main()->ScreenToWorld(event.position));
  } else if (_list) {
    _list->OnDrag(event);
  }
}

void MultiTouchElementFactory::OnDragEnd(const FingerEvent& event) {
  if (_finger != event.finger) return;
  _finger.reset();
  // _carried is emptied before LetGo, which may destroy the piece.
  if (const Ref<::Game::Poster::MultiTouchElement> carried = std::exchange(_carried, {})) {
    carried->LetGo();
  } else if (_list) {
    _list->OnDragEnd(event);
  }
}

// Being disabled in mid-drag counts as lifting the finger: the piece lands, or is thrown away,
// where it is.
void MultiTouchElementFactory::OnDisabled() {
  _finger.reset();
  if (const Ref<::Game::Poster::MultiTouchElement> carried = std::exchange(_carried, {})) carried->LetGo();
}

}  // namespace Poster::Game::Scripts::Game::Poster::UI
