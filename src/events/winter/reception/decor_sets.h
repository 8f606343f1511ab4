// The decorations page: each set of the booster database as a grid of entries, one a decoration, with the number
// held. A finger that swipes out of an entry starts hanging that decoration; the tree takes it from there.
#pragma once

#include "engine/prelude.h"
#include "events/winter/progress/inventory.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game::WinterEventReception {

using Infrastructure::Services::DecorChristmasTreeType;
using Infrastructure::Services::ItemConfig;

class WinderDecorBooster;

class WinterDecor : public Component, public DragListener {
 public:
  AUTHORED(WinterDecor, Component, itemId, decorChristmasTreeType, icon, itemCount);

  static constexpr float SwipeThreshold = 1.0f;  // screen pixels

  const std::string& ItemId() const { return itemId; }
  DecorChristmasTreeType ChristmasTreeType() const { return decorChristmasTreeType; }
  Ref<Image> Icon() const { return icon; }
  bool IsDragging() const { return isDragging; }

  void Init(const std::string& item, DecorChristmasTreeType decorType);
  void CheckDecor();
  void UpdateDecor(const std::string& decorId, int oldCount, int newCount);
  Ref<WinterDecor> GetDecor() { return this; }

  float DragThreshold() const override { return 0; }
  void OnDragBegin(const FingerEvent& finger) override;
  void OnDrag(const FingerEvent& finger) override;
  void OnDragEnd(const FingerEvent& finger) override;

  // The item is none for an entry whose id the items database lacks.
  Event<DecorChristmasTreeType, const ItemConfig*> OnSwipeDecorElement;

 private:
  std::string itemId;
  DecorChristmasTreeType decorChristmasTreeType = DecorChristmasTreeType::Ball;
  Ref<Image> icon;
  Ref<Label> itemCount;
  bool isDragging = false;
  Vec2 _startTouchPosition, _endTouchPosition;
};

class WinterDecorSet : public Component {
 public:
  AUTHORED(WinterDecorSet, Component, setIndex, _entryTemplate, parent, winderDecorBooster);

  int SetIndex() const { return setIndex; }
  const std::vector<Ref<WinterDecor>>& Decors() const { return _decors; }

  void ShowDecorsWithAnimation();
  // The set is in the booster database, and each of its decorations in the items database.
  void CheckAuthoring() override;

  Event<Ref<WinterDecorSet>> OnSpawnCompleted;
  Event<> OnShown;

 private:
  void OnEnabled() override;
  void OnFirstFrame() override;

  int setIndex = 0;
  Ref<WinterDecor> _entryTemplate;
  Ref<Node> parent;
  Ref<WinderDecorBooster> winderDecorBooster;
  std::vector<Ref<WinterDecor>> _decors;
};

}  // namespace Game::WinterEventReception
