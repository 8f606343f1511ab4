/*
 * Lets the child drag decorations onto the tree and saves where they hang. A swipe on a decoration
 * reaches TreeDecor::SetDecor, which has the manager make a dragged copy and sets the matching
 * places pulsing. The copy follows the pointer frame by frame and, when let go, looks for a place,
 * raises one of its two events and destroys itself. The manager passes that result on to
 * TreeDecor, which updates the inventory, the saved progress and the places. Until the
 * FirstTimeSetDecorKey setting exists, a looping finger hint shows the move; every way of hiding
 * it goes through HideFinger.
 */
#include "events/winter/reception/tree_decor.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "events/winter/progress/analytics.h"
#include "events/winter/reception/decor_gift.h"
#include "events/winter/reception/decor_sets.h"
#include "gameflow/finger/finger.h"
#include "gameflow/flights/seen_places.h"
#include "media/audio/audio_controller.h"

namespace Game::WinterEventReception {

using Infrastructure::Services::GameEventService;
using Infrastructure::Services::InventoryService;
using Infrastructure::Services::WinterEventAnalytics;

REGISTER(DecorPosition);
REGISTER(DraggableDecor);
REGISTER(DraggableDecorManager);
REGISTER(TreeDecor);

namespace {

constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.5f;
constexpr float kHintWait = 3, kHintMoveSeconds = 1;
constexpr int kHintMoves = 2;
constexpr float kSparkleSeconds = 1.5f;

Vec3 PointerInWorld(float z) {
  const Ref<Camera> camera = Camera::Main();
  const Vec2 screen = Input::Pointer();
  // Without a main camera the raw screen coordinates stand in for world ones.
  return Vec3(camera ? camera->ScreenToWorld(screen) : screen, z);
}

}  // namespace

void DecorPosition::OnFirstFrame() {
  if (_highlight) _highlight->Deactivate();
  if (_collider) _collider->SetEnabled(true);
}

void DecorPosition::StartPulseAnimation() {
  if (_collider) _collider->SetEnabled(true);
  if (!_highlight) return;
  _highlight->Activate();
  // A place that is already pulsing keeps its tween, so two never scale the same highlight.
  if (!pulseTween.IsActive())
    pulseTween =
        Tween::Scale(_highlight, kPulseScale, kPulseSeconds).Ease(Ease::InOutSine).Loops(kForever, Loop::BackAndForth);
}

void DecorPosition::StopPulseAnimation() {
  if (_collider) _collider->SetEnabled(false);
  if (!_highlight) return;
  _highlight->Deactivate();
  if (pulseTween.IsActive()) {
    pulseTween.Kill();
    // The tween can be killed anywhere between 1 and 1.1, so the scale is put back for the next
    // pulse to start from 1.
    _highlight->SetLocalScale(1);
  }
}

void DecorPosition::SetDecor(int setIndex, const ItemConfig& itemConfig) {
  // PlacedCorrectly offers the decoration to each place of its kind; this test lets only the one
  // with the matching index take it.
  if (setIndex != index || !decorElement) return;
  decorElement->picture = itemConfig.IconPreview;
  decorElement->GetNode()->Activate();
}

void DraggableDecor::Init(DecorChristmasTreeType type, const ItemConfig& itemConfig) {
  _decorType = type;
  _itemConfig = itemConfig;
  if (_spriteRenderer) _spriteRenderer->picture = itemConfig.Icon;
}

Vec3 DraggableDecor::FingerPoint() const { return PointerInWorld(GetNode()->Position().z); }

void DraggableDecor::StartDragging(Vec3 initialMousePosition) {
  // Keeps the distance between decoration and finger for the whole drag. With the node at (2, 3),
  // the finger at (1, 3) and a dragOffset of (0, 1), the offset is (1, 1), so a finger at (4, 0)
  // puts the decoration at (5, 1). The given point must have the node's own z: FingerPoint already
  // carries that depth, and a difference would be added again on each frame.
  _offset = (GetNode()->Position() - initialMousePosition) + Vec3(dragOffset, 0);
  _isDragging = true;
  GetNode()->SetPosition(FingerPoint() + _offset);
}

void DraggableDecor::OnFrame() {
  if (!_isDragging) return;
  // Moved before the release is checked, so the drop is judged from where the pointer is in this
  // frame.
  GetNode()->SetPosition(FingerPoint() + _offset);
  if (!Input::PointerHeld(Input::Reader::Interface)) StopDragging();
}

void DraggableDecor::StopDragging() {
  // Clearing the flag first makes the drop count once; a further call returns here.
  if (!std::exchange(_isDragging, false)) return;
  CheckCollision();
}

// Of the places of its kind that reach that circle, the last found, or with `nearest` the one nearest its middle.
Ref<DecorPosition> DraggableDecor::PlaceWithin(Vec2 middle, float radius, bool nearest) const {
  Ref<DecorPosition> found;
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<Collider>& collider : Physics::Overlapping(Convex::Circle(middle, radius))) {
    const Ref<DecorPosition> place = collider->GetNode()->Get<DecorPosition>();
    if (!place || place->ChristmasTreeType() != _decorType) continue;
    const float distance = nearest ? glm::distance(Vec2(place->GetNode()->Position()), middle) : 0;
    // Without `nearest` each distance is 0, and 0 is never greater than `best`, so a later place
    // replaces an earlier one. With it, places at 0.2, 0.1 and 0.15 leave the one at 0.1.
    if (distance > best) continue;
    found = place;
    best = distance;
  }
  return found;
}

void DraggableDecor::CheckCollision() {
  const Vec3 here = GetNode()->Position();
  // The place under the finger, where a child lets go of it, quick or slow; else one that the decoration reaches,
  // which shows a little above the finger. The place above a ball's place also reaches a decoration let go on it.
  Ref<DecorPosition> found = PlaceWithin(FingerPoint(), 0, true);
  if (!found) found = PlaceWithin(here, kCatchRadius, false);
  if (found) {
    OnPlacedCorrectly(found->Index(), _decorType, _itemConfig);
    // The sparkle hangs under the decoration's parent, because the decoration itself is destroyed
    // a few lines further down.
    if (winterParticle) MakeCopyAt(winterParticle, here, GetNode()->Parent())->DestroyAfter(kSparkleSeconds);
  } else {
    OnPlacedIncorrectly(_decorType, _itemConfig);
  }
  // The handlers receive `_itemConfig` by reference, so the node may go only after they have run.
  GetNode()->Destroy();
}

Ref<DraggableDecor> DraggableDecorManager::SpawnDraggableDecor(DecorChristmasTreeType type,
                                                               const ItemConfig& itemConfig, Ref<Node> parent) {
  const Vec3 point = PointerInWorld(parent ? parent->Position().z : 0);
  AudioController::PlaySound(startDragSound);
  return CreateDraggableDecor(point, parent, type, itemConfig);
}

Ref<DraggableDecor> DraggableDecorManager::CreateDraggableDecor(Vec3 point, Ref<Node> parent,
                                                                DecorChristmasTreeType type,
                                                                const ItemConfig& itemConfig) {
  const Ref<DraggableDecor> decor = MakeCopyAt(_draggableDecor, point, parent);
  decor->GetNode()->Activate();
  decor->Init(type, itemConfig);
  decor->StartDragging(point);
  // Adding the listeners after StartDragging is early enough: it only places the node, and the
  // first event can come no sooner than the drop.
  decor->OnPlacedCorrectly.Add(this, &DraggableDecorManager::PlacedCorrectly);
  decor->OnPlacedIncorrectly.Add(
      this, [this](DecorChristmasTreeType kind, const ItemConfig& item) { OnPlacedIncorrectly(kind, item); });
  return decor;
}

void DraggableDecorManager::PlacedCorrectly(int index, DecorChristmasTreeType type, const ItemConfig& itemConfig) {
  AudioController::PlaySound(correctDragSound);
  WinterEventAnalytics::SendSettedTreeDecor();
  OnPlacedCorrectly(index, type, itemConfig);
}

void TreeDecor::OnEnabled() {
  // The gift lies over the page: its hint waits until the gift has gone.
  OpenDecorGift::OnGiftShown.Add(this, [this](bool shown) {
    if (shown) {
      // Has to be read before HideFinger, which stops the sequence. Only a hint that the gift
      // interrupted is started again.
      _hintWaitsForGift = _fingerSequence.IsRunning();
      HideFinger();
    } else if (std::exchange(_hintWaitsForGift, false)) {
      SetShown();
    }
  });
  if (_draggableDecorManager) {
    _draggableDecorManager->OnPlacedCorrectly.Add(this, &TreeDecor::PlacedCorrectly);
    _draggableDecorManager->OnPlacedIncorrectly.Add(this, &TreeDecor::PlacedIncorrectly);
  }
  for (const Ref<WinterDecorSet>& set : winterDecors) {
    set->OnSpawnCompleted.Add(this, &TreeDecor::InitSet);
    set->OnShown.Add(this, &TreeDecor::SetShown);
    // A set that was made before the tree heard of it.
    if (!set->Decors().empty()) InitSet(set);
  }
}

void TreeDecor::OnDisabled() {
  OpenDecorGift::OnGiftShown.Remove(this);
  if (_draggableDecorManager) {
    _draggableDecorManager->OnPlacedCorrectly.Remove(this);
    _draggableDecorManager->OnPlacedIncorrectly.Remove(this);
  }
  for (const Ref<WinterDecorSet>& set : winterDecors) {
    if (!set) continue;
    set->OnSpawnCompleted.Remove(this);
    set->OnShown.Remove(this);
    for (const Ref<WinterDecor>& decor : set->Decors())
      if (decor) decor->OnSwipeDecorElement.Remove(this);
  }
  HideFinger();
}

void TreeDecor::LoadDecors() {
  for (int i = 0; i < int(decorPositions.size()); ++i) {
    const std::optional<std::string> id = GameEventService::GetTreeDecor(i);
    Log::Info("Tree decor {}: {}", i, id.value_or(""));
    if (!id) continue;
    // The place's position in the list must equal its Index(), since SetDecor ignores any other
    // number. An id without an item config leaves the place as it is.
    if (const ItemConfig* config = InventoryService::GetItemConfig(*id)) decorPositions[i]->SetDecor(i, *config);
  }
}

void TreeDecor::InitSet(Ref<WinterDecorSet> set) {
  for (const Ref<WinterDecor>& decor : set->Decors()) {
    // A set can come here both from OnEnabled and from its own spawn event; a second subscription
    // would make two dragged copies from one swipe.
    if (!decor->OnSwipeDecorElement.Has(Owner(this), &TreeDecor::SetDecor))
      decor->OnSwipeDecorElement.Add(this, &TreeDecor::SetDecor);
  }
}

void TreeDecor::SetDecor(DecorChristmasTreeType type, const ItemConfig* itemConfig) {
  // The item is only checked for here and is taken from the inventory in PlacedCorrectly, so a
  // drop that misses costs nothing.
  if (!itemConfig || !InventoryService::HasItem(itemConfig->Id, 1)) return;
  HideFingerHelper();
  _draggableDecorManager->SpawnDraggableDecor(type, *itemConfig, GetNode());
  for (const Ref<DecorPosition>& place : decorPositions)
    if (place->ChristmasTreeType() == type) place->StartPulseAnimation();
}

void TreeDecor::StopAllPulses() {
  for (const Ref<DecorPosition>& place : decorPositions) place->StopPulseAnimation();
}

void TreeDecor::PlacedCorrectly(int index, DecorChristmasTreeType type, const ItemConfig& itemConfig) {
  // Ends the hint for good: SetShown and ShowFingerHelper ask whether the key exists, not what it
  // holds.
  Settings::SetInt(FirstTimeSetDecorKey, 1);
  // A copy: the dragged decoration that holds `itemConfig` is on its way out.
  const ItemConfig item = itemConfig;
  InventoryService::RemoveItem(item.Id, 1);
  GameEventService::SetTreeDecor(index, item.Id);
  StopAllPulses();
  for (const Ref<DecorPosition>& place : decorPositions)
    if (place->ChristmasTreeType() == type) place->SetDecor(index, item);
}

void TreeDecor::PlacedIncorrectly(DecorChristmasTreeType, const ItemConfig&) {
  StopAllPulses();
  // After a miss the hint starts over, provided no decoration has ever been placed.
  SetShown();
}

void TreeDecor::SetShown() {
  if (Settings::Has(FirstTimeSetDecorKey)) {
    HideFinger();
  } else {
    ShowFingerHelper();
  }
}

void TreeDecor::HideFinger() {
  if (finger) finger->Hide();
  // Both must stop: the routine would otherwise show the finger again on its next round, and the
  // tween would go on moving it.
  _fingerSequence.Stop();
  _helpFingerTween.Kill();
}

void TreeDecor::HideFingerHelper() { HideFinger(); }

void TreeDecor::ShowFingerHelper() {
  HideFinger();
  if (Settings::Has(FirstTimeSetDecorKey) || !finger) return;
  const auto active = std::ranges::find_if(
      winterDecors, [](const Ref<WinterDecorSet>& set) { return set && set->GetNode()->IsActive(); });
  // With no set active there is nothing to point at; the next OnShown of a set tries again.
  if (active == winterDecors.end()) return;
  RestartRoutine(_fingerSequence, FingerHelper(*active));
}

Routine TreeDecor::FingerHelper(Ref<WinterDecorSet> set) {
  // Never ends by itself, only when HideFinger stops it. One round takes 5 seconds: 3 of waiting,
  // then two moves of 1 second with the finger visible.
  for (;;) {
    co_await Seconds(kHintWait);
    // Looked up anew in each round, as the stock may have changed. The last decoration in stock
    // wins; with none, the finger sets out from wherever it stands.
    Ref<Node> held;
    for (const Ref<WinterDecor>& decor : set->Decors())
      if (InventoryService::HasItem(decor->ItemId(), 1)) held = decor->GetNode();
    if (held) finger->GetNode()->SetPosition(WorldPlaceOf(held));
    finger->Aim(held ? std::vector<QEL_Tutorials::Place>{held, GetNode()}
                     : std::vector<QEL_Tutorials::Place>{GetNode()});
    finger->Show();
    const Vec3 from = finger->GetNode()->Position();
    for (int move = 0; move < kHintMoves; ++move) {
      finger->GetNode()->SetPosition(from);
      _helpFingerTween = Tween::Move(finger->GetNode(), GetNode()->Position(), kHintMoveSeconds).Ease(Ease::Linear);
      co_await _helpFingerTween;
    }
    finger->Hide();
  }
}

}  // namespace Game::WinterEventReception
