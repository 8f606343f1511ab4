// Hanging decorations on the reception's tree. A decoration swiped out of the page becomes a copy in the world that
// follows the finger while the places of its kind pulse; let go over one of them it hangs there, anywhere else it
// vanishes. Each place remembers its decoration in the winter progress, so the tree is dressed on every visit.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"
#include "events/winter/progress/inventory.h"
#include "media/audio/sound_name.h"

namespace engine {
class Sprite;
}

namespace QEL_Tutorials {
class Finger;
}

namespace Game::WinterEventReception {

using Infrastructure::Services::DecorChristmasTreeType;
using Infrastructure::Services::ItemConfig;

class WinterDecorSet;

// One place on the tree, of one kind.
class DecorPosition : public Component {
 public:
  AUTHORED(DecorPosition, Component, index, decorChristmasTreeType, _collider, _highlight, decorElement);

  int Index() const { return index; }
  DecorChristmasTreeType ChristmasTreeType() const { return decorChristmasTreeType; }
  bool IsPulsing() const { return pulseTween.IsActive(); }
  Ref<Sprite> DecorElement() const { return decorElement; }

  void StartPulseAnimation();
  void StopPulseAnimation();
  // Shows the decoration when `setIndex` is this place's own.
  void SetDecor(int setIndex, const ItemConfig& itemConfig);

 private:
  void OnFirstFrame() override;

  int index = 0;
  DecorChristmasTreeType decorChristmasTreeType = DecorChristmasTreeType::Ball;
  Ref<Collider> _collider;
  Ref<Node> _highlight;
  Ref<Sprite> decorElement;
  Tween pulseTween;
};

// The copy that follows the finger.
class DraggableDecor : public Component {
 public:
  AUTHORED(DraggableDecor, Component, _spriteRenderer, winterParticle, dragOffset);

  static constexpr float kCatchRadius = 0.25f;

  void Init(DecorChristmasTreeType type, const ItemConfig& itemConfig);
  void StartDragging(Vec3 initialMousePosition);
  void StopDragging();
  void CheckCollision();
  bool IsDragging() const { return _isDragging; }

  Event<int, DecorChristmasTreeType, const ItemConfig&> OnPlacedCorrectly;
  Event<DecorChristmasTreeType, const ItemConfig&> OnPlacedIncorrectly;

 private:
  void OnFrame() override;
  Vec3 FingerPoint() const;
  Ref<DecorPosition> PlaceWithin(Vec2 middle, float radius, bool nearest) const;

  Ref<Sprite> _spriteRenderer;
  Ref<Node> winterParticle;  // a template, made where the decoration lands
  Vec2 dragOffset;
  Vec3 _offset;
  bool _isDragging = false;
  DecorChristmasTreeType _decorType = DecorChristmasTreeType::Ball;
  ItemConfig _itemConfig;
};

class DraggableDecorManager : public Component {
 public:
  AUTHORED(DraggableDecorManager, Component, _draggableDecor, startDragSound, correctDragSound);

  static constexpr float kSpawnDepth = 10;

  Ref<DraggableDecor> SpawnDraggableDecor(DecorChristmasTreeType type, const ItemConfig& itemConfig, Ref<Node> parent);
  Ref<DraggableDecor> CreateDraggableDecor(Vec3 point, Ref<Node> parent, DecorChristmasTreeType type,
                                           const ItemConfig& itemConfig);

  Event<int, DecorChristmasTreeType, const ItemConfig&> OnPlacedCorrectly;
  Event<DecorChristmasTreeType, const ItemConfig&> OnPlacedIncorrectly;

 private:
  void PlacedCorrectly(int index, DecorChristmasTreeType type, const ItemConfig& itemConfig);

  Ref<DraggableDecor> _draggableDecor;
  SoundName startDragSound, correctDragSound;
};

class TreeDecor : public Component {
 public:
  AUTHORED(TreeDecor, Component, decorPositions, winterDecors, _draggableDecorManager, finger);

  static constexpr std::string_view FirstTimeSetDecorKey = "FirstTimeSetDecor";

  const std::vector<Ref<DecorPosition>>& DecorPositions() const { return decorPositions; }
  Ref<DraggableDecorManager> DraggableDecorManager() const { return _draggableDecorManager; }

  void LoadDecors();
  void InitSet(Ref<WinterDecorSet> set);
  void SetShown();
  void SetDecor(DecorChristmasTreeType type, const ItemConfig* itemConfig);
  void PlacedCorrectly(int index, DecorChristmasTreeType type, const ItemConfig& itemConfig);
  void PlacedIncorrectly(DecorChristmasTreeType type, const ItemConfig& itemConfig);
  void ShowFingerHelper();
  void HideFinger();
  void HideFingerHelper();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override { LoadDecors(); }
  void StopAllPulses();
  Routine FingerHelper(Ref<WinterDecorSet> set);

  std::vector<Ref<DecorPosition>> decorPositions;
  std::vector<Ref<WinterDecorSet>> winterDecors;
  Ref<Game::WinterEventReception::DraggableDecorManager> _draggableDecorManager;
  Ref<QEL_Tutorials::Finger> finger;
  RoutineHandle _fingerSequence;
  Tween _helpFingerTween;
  bool _hintWaitsForGift = false;
};

}  // namespace Game::WinterEventReception
