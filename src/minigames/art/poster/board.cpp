#include "minigames/art/poster/board.h"

#include "gameflow/content_items/content_item.h"

namespace Game::Poster {
namespace {

using ::Poster::Game::Scripts::Game::Poster::UI::BackgroundButton;

constexpr float kShowSeconds = 1;
// New pieces come on in turn at these places around the middle, so that none hides the one before.
constexpr std::array kArrivals{Vec2(0, 0),        Vec2(-1.4f, 1.3f),  Vec2(1.4f, 1.3f),
                               Vec2(1.4f, -1.3f), Vec2(-1.4f, -1.3f), Vec2(0, 1.8f)};

}  // namespace

Vec2 ArrivalOf(int count) { return kArrivals.at(size_t(count) % kArrivals.size()); }

REGISTER(Poster);
REGISTER(MultiTouchElement);

void Poster::OnEnabled() { BackgroundButton::OnSelected.Add(this, &Poster::ShowBackground); }

void Poster::OnDisabled() { BackgroundButton::OnSelected.Remove(this); }

void Poster::Show() { Tween::Move(GetNode(), showPos->Position(), kShowSeconds).Ease(Ease::OutBack); }

void Poster::SetElement(Ref<MultiTouchElement> multiTouchElement) {
  _multiTouchElements.push_back(multiTouchElement);
  // The piece before is frozen now, so pinching must not go on resizing it.
  if (_multiTouchController) _multiTouchController->RemoveTarget();
  UpdateElements();
}

void Poster::UpdateElements() {
  for (const Ref<MultiTouchElement>& element : _multiTouchElements) element->Interactable(false);
  if (!_multiTouchElements.empty()) {
    _multiTouchElements.back()->Interactable(true);
    _multiTouchElements.back()->SetLayer(int(_multiTouchElements.size()) + 1);
  }
  int(_multiTouchElements.size()) < minElement ? OnElementsAreNotEnough() : OnElementsAreEnough();
}

void Poster::RemoveElement(Ref<MultiTouchElement> multiTouchElement) {
  multiTouchElement->OnRemoveElement.Remove(this);
  if (!_multiTouchElements.empty()) std::erase(_multiTouchElements, multiTouchElement);
  multiTouchElement->GetNode()->Destroy();
  UpdateElements();
}

void MultiTouchElement::OnCreated() {
  dragNDrop2D->OnBeginDrag.Add(this, &MultiTouchElement::BeginDrag);
  dragNDrop2D->OnFinishDrag.Add(this, &MultiTouchElement::FinishDrag);
}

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

float MultiTouchElement::GetDistance() const {
  const float distance = glm::distance(_target->Position(), GetNode()->Position());
  return Clamp(1 - distance / distanceToRemoveElement, 0.f, 1.f);
}

void MultiTouchElement::BeginDrag() {
  _onDrag = true;
  if (_multiTouchController) _multiTouchController->RemoveTarget();
}

void MultiTouchElement::OnPhysicsStep() {
  if (_onDrag) SetMaskAlpha(GetDistance());
}

void MultiTouchElement::FinishDrag() {
  _onDrag = false;
  if (_multiTouchController) _multiTouchController->SetTarget(GetNode(), kMinScale, kMaxScale, 0, 0);
  if (GetDistance() == 0) OnRemoveElement(this);
}

}  // namespace Game::Poster

namespace Poster::Game::Scripts::Game::Poster::UI {

REGISTER(MultiTouchElementFactory);
REGISTER(BackgroundButton);

void MultiTouchElementFactory::Tapped() {
  if (_contentItem && !_contentItem->IsItemFree() && !_contentItem->IsItemBought()) {
    _contentItem->Click();  // buys it when there are diamonds enough
    if (!_contentItem->IsItemBought()) return;
  }
  MakeElement();
}

void MultiTouchElementFactory::MakeElement() {
  const Ref<::Game::Poster::MultiTouchElement> element = MakeCopy(_multiTouchElementPrefab, _poster->GetNode());
  element->GetNode()->SetLocalPosition(::Game::Poster::ArrivalOf(_poster->ElementCount()));
  element->SetSprite(_image->picture);
  element->SetTarget(_poster->GetNode());
  element->Construct(_multiTouchController);
  _poster->SetElement(element);
  element->OnRemoveElement.Add(_poster, &::Game::Poster::Poster::RemoveElement);
}

}  // namespace Poster::Game::Scripts::Game::Poster::UI
