// The poster board: a background and a stack of pieces that the child puts on by tapping their buttons, then drags,
// pinches and twists. Only the newest piece moves; the next one freezes it. A piece dragged 5 units from the board's
// centre is thrown away, its highlight fading as it goes.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "toolkit/dragging/drag_n_drop_2d.h"
#include "toolkit/pointer/multi_touch_controller.h"
#include "toolkit/widgets/selection.h"

namespace Common {
class ContentItem;
}

namespace Game::Poster {

class MultiTouchElement;

// Where, on the board, a tapped piece comes on: of a few places spread over it, the one farthest from the pieces that
// lie there already (their places on the board given), the first of them on a tie.
Vec2 ArrivalOf(const std::vector<Vec2>& taken);

class Poster : public Component {
 public:
  AUTHORED(Poster, Component, minElement, background, showPos, _multiTouchController);

  void Show();
  void SetElement(Ref<MultiTouchElement> multiTouchElement);
  void UpdateElements();
  void RemoveElement(Ref<MultiTouchElement> multiTouchElement);

  int ElementCount() const { return int(_multiTouchElements.size()); }
  // Where the pieces lie, on the board.
  std::vector<Vec2> ElementPlaces() const;
  // The place nearest to `place` at which a piece of that size lies whole on the paper, on the board.
  Vec2 KeptOnPaper(Vec2 place, Vec2 size) const;
  int MinElement() const { return minElement; }

  Event<> OnElementsAreEnough, OnElementsAreNotEnough;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowBackground(Asset<Picture> sprite) { background->picture = std::move(sprite); }

  int minElement = 3;
  Ref<Sprite> background;
  Ref<Node> showPos;
  Ref<Additions::Utils::MultiTouchController> _multiTouchController;  // lets go of a frozen piece
  std::vector<Ref<MultiTouchElement>> _multiTouchElements;            // oldest first
};

class MultiTouchElement : public Component {
 public:
  AUTHORED(MultiTouchElement, Component, dragNDrop2D, boxCollider, sortingGroup, mainSprite, mask,
           _multiTouchController);

  static constexpr float distanceToRemoveElement = 5.0f;
  static constexpr float kMinScale = 0.1f, kMaxScale = 3;

  void SetSprite(Asset<Picture> sprite);
  void SetTarget(Ref<Node> target);
  void Interactable(bool interactable);
  void SetLayer(int index) { sortingGroup->order = index; }
  void Construct(Ref<Additions::Utils::MultiTouchController> multiTouchController) {
    _multiTouchController = multiTouchController;
  }
  // 1 at the board's centre, falling to 0 at 5 units and beyond.
  float GetDistance() const;
  int SortingOrder() const { return sortingGroup->order; }
  // Moved by a finger that took it out of its list: it fades as the board's own drag would fade it, and lands where
  // it is let go.
  void CarryTo(Vec2 world);
  void LetGo();

  Event<Ref<MultiTouchElement>> OnRemoveElement;

 private:
  void OnCreated() override;
  void OnPhysicsStep() override;
  void BeginDrag();
  void FinishDrag();
  void SetMaskAlpha(float alpha) { mask->color.a = alpha; }

  Ref<Additions::DragNDrop::DragNDrop2D> dragNDrop2D;
  Ref<BoxCollider> boxCollider;
  Ref<SortGroup> sortingGroup;
  Ref<Sprite> mainSprite, mask;
  Ref<Additions::Utils::MultiTouchController> _multiTouchController;
  Ref<Node> _target;
  bool _onDrag = false;
  SortingLayer _restingLayer = SortingLayer::Default;  // its own, while it is drawn above the interface
};

}  // namespace Game::Poster

namespace Poster::Game::Scripts::Game::Poster::UI {

// Every tap on its button puts a new piece with the button's picture on the board. A piece that is sold is put on
// only once it is owned; the tap that buys it puts it on too. A finger that drags the button sideways takes a new piece
// out of the list and lays it where it lifts; one that drags it up or down scrolls the list.
class MultiTouchElementFactory : public Component, public DragListener {
 public:
  AUTHORED(MultiTouchElementFactory, Component, _image, _button, _contentItem, _multiTouchElementPrefab,
           _multiTouchController, _poster);

  void Initialize(Ref<Additions::Utils::MultiTouchController> multiTouchController,
                  Ref<::Game::Poster::Poster> poster) {
    _multiTouchController = multiTouchController;
    _poster = poster;
  }

  void OnDragBegin(const FingerEvent& event) override;
  void OnDrag(const FingerEvent& event) override;
  void OnDragEnd(const FingerEvent& event) override;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  // A lift over the button that a drag of it began on is a click too: the drag has given its piece, or scrolled.
  void Tapped() {
    if (!_finger) Take();
  }
  // The new piece, if she may have one.
  Ref<::Game::Poster::MultiTouchElement> Take();
  Ref<::Game::Poster::MultiTouchElement> MakeElement();

  Ref<Image> _image;
  Ref<Button> _button;
  Ref<::Common::ContentItem> _contentItem;  // none on a free piece
  Ref<::Game::Poster::MultiTouchElement> _multiTouchElementPrefab;
  Ref<Additions::Utils::MultiTouchController> _multiTouchController;
  Ref<::Game::Poster::Poster> _poster;
  Ref<ScrollView> _list;  // that the button lies in, if any
  std::optional<int> _finger;
  Ref<::Game::Poster::MultiTouchElement> _carried;  // none while the finger scrolls
};

class BackgroundButton : public ::Game::Scripts::Common::SelectableButton {
 public:
  AUTHORED(BackgroundButton, SelectableButton, _image);

  static inline Event<Asset<Picture>> OnSelected;

 protected:
  void OnClick() override { OnSelected(_image->picture); }

 private:
  Ref<Image> _image;
};

}  // namespace Poster::Game::Scripts::Game::Poster::UI
