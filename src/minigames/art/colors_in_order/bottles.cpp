/*
 * Lets bottles be dragged along their shelf, closes up the row after a drop and checks its order.
 * The shelf sends the dropped bottle and the neighbours it displaces to their slots, updates
 * listBottles at once, and checks that list while the bottles still slide. The carried bottle and
 * its finger are static, so the shelves share a single drag. OnDrop has to come before the
 * bottle's own OnDragEnd, which tells from canMove and the parent whether a shelf took it.
 */
#include "minigames/art/colors_in_order/bottles.h"

#include "engine/animation/tween/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/text/world_text.h"
#include "media/audio/audio_controller.h"

namespace ColorsInOrder {

REGISTER(BottleController);
REGISTER(BottleMovementController);
REGISTER(BottlesImagesOrdersSorter);
REGISTER(BottlesOrderChecker);
REGISTER(BottlesLiningUpController);

// --- A bottle

void BottleController::HideHint() {
  // A fade that is still running would write over the alpha, so it is stopped before the text is
  // made clear.
  Tween::KillAll(textHint);
  textHint->color = Color::Hex(0xffffff, 0);
}

// It blinks in and out and in again, and then goes.
void BottleController::ShowHint() {
  HideHint();
  // Five passes of half a second, in, out, in, out, in, take 2.5 seconds and end with the number
  // in full view, which is why HideHint has to follow.
  Tween::Fade(textHint, 1, kHintBlinkSeconds)
      .Ease(Ease::Linear)
      .Loops(kHintBlinks, Loop::BackAndForth)
      .Then(this, [this] { HideHint(); });
}

void BottleController::UpLayer() { spriteRenderer->sorting_layer = SortingLayer::OverDefault; }

void BottleController::BackLayer() { spriteRenderer->sorting_layer = SortingLayer::Default; }

void BottleController::SetOrder(int order) { spriteRenderer->order = order; }

// --- Carrying it

Ref<BottleMovementController> BottleMovementController::CarriedBy(int finger) {
  return finger == _carryingFinger ? _carried : nullptr;
}

void BottleMovementController::OnCreated() { startParent = GetNode()->Parent(); }

// A bottle put away in mid-drag lets the next one be taken.
void BottleMovementController::OnDisabled() {
  if (_carried == this) _carried = nullptr, _carryingFinger = -1;
}

void BottleMovementController::OnDragBegin(const FingerEvent& event) {
  // canMove is false while a bottle slides, so it cannot be lifted on the way and startPosition is
  // not taken from a point between slots.
  if (!canMove || _carried) return;
  _carried = this;
  _carryingFinger = event.finger;
  AudioController::PlaySound("SFX_take_paint_container");
  coll->SetEnabled(false);  // so that the shelf under it feels the drop
  // A shelf that takes a bottle makes it its own child, so a new drag first brings it back under
  // startParent. OnDragEnd can then read an unchanged parent as a drop that no shelf took.
  GetNode()->SetParent(startParent);
  startPosition = GetNode()->Position();
  BottleItem = this;
  startDrag();
  bottleController->UpLayer();
}

void BottleMovementController::OnDrag(const FingerEvent& event) {
  if (!canMove || _carried != this || event.finger != _carryingFinger) return;
  const Ref<Camera> camera = event.camera ? event.camera : mainCamera;
  const Vec2 finger = camera->ScreenToWorld(event.position);
  // offset.y counts downwards, so it is subtracted: with the finger at (2, 3) and an offset of
  // (0.5, 1) the bottle stands at (2.5, 2).
  GetNode()->SetPosition(Vec3(finger.x + offset.x, finger.y - offset.y, 0));
}

// A shelf that took the bottle has already sent it to its slot; any other goes back to where it was taken.
void BottleMovementController::OnDragEnd(const FingerEvent& event) {
  if (_carried != this || event.finger != _carryingFinger) return;
  _carried = nullptr;
  _carryingFinger = -1;
  bottleController->BackLayer();
  AudioController::PlaySound("SFX_put_paint_container");
  // If a shelf took the bottle, MoveOnTargetPos has already cleared canMove, and leaving here lets
  // the slide to the slot go on. The carry was ended above in either case, so another bottle can
  // be lifted.
  if (!canMove) return;
  canMove = false;
  coll->SetEnabled(true);
  endDrag();
  if (GetNode()->Parent() != startParent) return;
  BottleItem = nullptr;
  Tween::Move(GetNode(), startPosition, kBackSeconds).Ease(Ease::Linear).Then(this, &BottleMovementController::Arrived);
}

void BottleMovementController::MoveOnTargetPos(Ref<Node> target) {
  // A neighbour may still be sliding from an earlier drop, and two moves would pull it to
  // different slots.
  Tween::KillAll(GetNode());
  endDrag();
  coll->SetEnabled(false);
  canMove = false;
  const Vec3 to = target->Position();
  // The time grows with the distance, so bottles sent to a slot move at one speed: 3 units take
  // 0.6 seconds.
  const float seconds = kSecondsPerUnit * glm::distance(GetNode()->Position(), to);
  Tween::Move(GetNode(), to, seconds).Ease(Ease::Linear).Then(this, &BottleMovementController::Arrived);
}

void BottleMovementController::Arrived() {
  // Bottles may still be sliding when OnOrdered closes the shelf. Without this test their landing
  // would make them draggable again.
  if (finish) return;
  canMove = true;
  coll->SetEnabled(true);
}

void BottleMovementController::EnableCollider(bool enable) { coll->SetEnabled(enable); }

// --- Order

void BottlesImagesOrdersSorter::SortList(const std::vector<Ref<Node>>& listBottlesToSort) {
  for (size_t i = 0; i < listBottlesToSort.size(); ++i) {
    if (const auto bottle = listBottlesToSort[i]->Get<BottleController>()) bottle->SetOrder(static_cast<int>(i));
  }
}

bool BottlesOrderChecker::CheckList(const std::vector<Ref<Node>>& listBottlesToCheck) {
  checkedList.clear();
  for (const Ref<Node>& bottle : listBottlesToCheck) checkedList.push_back(bottle->Get<BottleController>());
  std::vector<Ref<BottleController>> sorted = checkedList;
  // Ranks 3, 2, 2, 1 sort to 1, 2, 2, 3, which differs, but the reversed list matches and the row
  // passes. Ranks 2, 1, 3 match neither way. An empty list passes.
  std::ranges::stable_sort(sorted, {}, &BottleController::Index);
  bool equal = CompareTwoLists(sorted, checkedList);
  if (!equal) {
    std::ranges::reverse(sorted);
    equal = CompareTwoLists(sorted, checkedList);
  }
  if (equal) Log::Info("Equal!!!");
  return equal;
}

bool BottlesOrderChecker::CompareTwoLists(const std::vector<Ref<BottleController>>& a,
                                          const std::vector<Ref<BottleController>>& b) {
  if (b.size() < a.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i]->Index() != b[i]->Index()) return false;
  }
  return true;
}

// --- A shelf

void BottlesLiningUpController::CheckAuthoring() {
  // OnCreated and LineUp use one index for both the bottles and the slots, so the counts have to
  // match.
  if (bottlesHolder->ChildCount() != posesHolder->ChildCount())
    throw std::runtime_error("a shelf needs as many slots as bottles");
}

void BottlesLiningUpController::OnCreated() {
  listBottlesPoses = posesHolder->Children();
  listBottles = bottlesHolder->Children();
  for (const Ref<Node>& bottle : listBottles) {
    const auto movement = bottle->Get<BottleMovementController>();
    if (!movement) continue;
    // The drop zone is switched on by the shelf's own bottles only, so a bottle lifted from
    // another shelf finds it off.
    movement->startDrag.Add(this, [this] {
      HideHints();
      EnableCollider(true);
    });
    movement->endDrag.Add(this, [this] { EnableCollider(false); });
  }
  Random::Shuffle(listBottles);
  for (size_t i = 0; i < listBottles.size(); ++i) listBottles[i]->SetPosition(listBottlesPoses[i]->Position());
  EnableCollider(false);
  imagesOrdersSorter->SortList(listBottles);
}

void BottlesLiningUpController::EnableCollider(bool enable) { coll->SetEnabled(enable); }

void BottlesLiningUpController::OnDrop(const FingerEvent& event) {
  const Ref<BottleMovementController> dropped = BottleMovementController::CarriedBy(event.finger);
  if (isOrdered || !coll->IsEnabled() || !dropped || dropped != BottleMovementController::BottleItem) return;
  const auto at = std::ranges::find(listBottles, dropped->GetNode());
  if (at == listBottles.end()) return;
  const Ref<Node> target = NearestPose(dropped->GetNode()->Position());
  dropped->GetNode()->SetParent(GetNode());
  dropped->MoveOnTargetPos(target);
  const auto from = static_cast<size_t>(at - listBottles.begin());
  const auto to = static_cast<size_t>(std::ranges::find(listBottlesPoses, target) - listBottlesPoses.begin());
  LineUp(from, to);
  imagesOrdersSorter->SortList(listBottles);

  if (orderedChecker->CheckList(listBottles)) {
    ordered();
    finalParticle->Play();
    OnOrdered();
  } else if (++mistakesCounter == kMistakesBeforeHint) {
    // Every third failed drop shows the hints, and the count starts over. A bottle put back on its
    // own slot counts as a failed drop too while the row is out of order.
    mistakesCounter = 0;
    ShowHints();
  }
}

// The first of the nearest, in slot order.
Ref<Node> BottlesLiningUpController::NearestPose(Vec3 position) const {
  Ref<Node> nearest;
  float best = std::numeric_limits<float>::max();
  for (const Ref<Node>& pose : listBottlesPoses) {
    // Depth is left out, so only the place on the screen plane decides which slot is nearest.
    const float distance = glm::distance(Vec2(position), Vec2(pose->Position()));
    if (distance < best) best = distance, nearest = pose;
  }
  return nearest;
}

// The dropped bottle goes into slot `to`, and those between step one slot towards the place it left.
void BottlesLiningUpController::LineUp(size_t from, size_t to) {
  const Ref<Node> dropped = listBottles[from];
  // With A B C D, taking A from 0 to 2 sends B to slot 0 and C to slot 1, which gives B C A D.
  // Taking D from 3 to 1 sends C to slot 3 and B to slot 2, which gives A D B C. When from equals
  // to, neither loop runs and no neighbour moves.
  if (from < to) {
    for (size_t k = from; k < to; ++k) {
      listBottles[k + 1]->Get<BottleMovementController>()->MoveOnTargetPos(listBottlesPoses[k]);
      std::swap(listBottles[k], listBottles[k + 1]);
    }
  } else {
    for (size_t k = from; k > to; --k) {
      listBottles[k - 1]->Get<BottleMovementController>()->MoveOnTargetPos(listBottlesPoses[k]);
      std::swap(listBottles[k - 1], listBottles[k]);
    }
  }
  listBottles[to] = dropped;
}

void BottlesLiningUpController::OnOrdered() {
  isOrdered = true;
  AudioController::PlaySound("SFX_line_done_in_puzzle");
  EnableCollider(false);
  for (const Ref<Node>& bottle : listBottles) {
    const auto movement = bottle->Get<BottleMovementController>();
    movement->EnableCollider(false);
    movement->SetFinish();
    bottle->Get<BottleController>()->HideHint();
  }
}

void BottlesLiningUpController::ShowHints() {
  for (const Ref<Node>& bottle : listBottles) bottle->Get<BottleController>()->ShowHint();
}

void BottlesLiningUpController::HideHints() {
  for (const Ref<Node>& bottle : listBottles) bottle->Get<BottleController>()->HideHint();
}

}  // namespace ColorsInOrder
