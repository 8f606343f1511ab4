/*
 * Holds one looping finger gesture at a time and keeps a flag for each kind, so that repeated
 * requests do not restart it. Starting a gesture sets its flag. StopFinger, which also runs at the
 * end of a drag, clears both flags and stops the finger.
 */
#include "minigames/water/icecream/finger_helper.h"

#include "toolkit/dragging/drag_object_controller.h"

namespace IceCream {
namespace {

using QEL_Tutorials::FingerTutorial;

constexpr float kDragSeconds = 2;
constexpr int kFingerOrder = 1000;

}  // namespace

REGISTER(FingerHelper);

void FingerHelper::OnCreated() {
  // A second component removes itself, so the first one stays the instance.
  if (instance) return DestroyComponent();
  instance = this;
}

void FingerHelper::OnEnabled() { DragObjectController::onDragEnd.Add(this, &FingerHelper::StopFinger); }

void FingerHelper::OnDisabled() { DragObjectController::onDragEnd.Remove(this); }

void FingerHelper::StartDragNDropFinger(Ref<Node> startPoint, Ref<Node> endPoint, float delay) {
  if (std::exchange(dragPlayed, true)) return;
  QEL_Tutorials::DragNDrop gesture(startPoint, endPoint, kDragSeconds);
  Play(MakeOwned<FingerTutorial>(gesture.SetDelay(delay).SetLoops(kForever)), SortingLayer::OverDefault);
}

void FingerHelper::StartTapFinger(float delay) {
  if (std::exchange(tapPlayed, true)) return;
  // The flag is already set during the delay, so a second request in that time starts no second
  // timer unless StopFinger has cleared it.
  Tween::After(this, delay, [this] {
    Play(MakeOwned<FingerTutorial>(QEL_Tutorials::Tap(tapPoint).SetLoops(kForever)), SortingLayer::UI);
  });
}

void FingerHelper::Play(Owned<FingerTutorial> tutorial, SortingLayer layer) {
  fingerTutorial = std::move(tutorial);
  fingerTutorial->Play();
  const auto look = fingerTutorial->GetFinger()->GetSelfMeshRenderer();
  look->sorting_layer = layer;
  look->order = kFingerOrder;
}

void FingerHelper::StopFinger() {
  tapPlayed = dragPlayed = false;
  if (fingerTutorial) fingerTutorial->Stop();
}

}  // namespace IceCream
