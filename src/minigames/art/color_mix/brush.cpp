/*
 * Turns collider contacts into single dips of the brush. A bottle asks BrushColorController
 * whether the collider belongs to a brush in hand, lets BrushContacts reduce several colliders to
 * one arrival, then paints the brush and raises setColorVariant, which the mixer listens to.
 */
#include "minigames/art/color_mix/brush.h"

#include "engine/ui/image.h"
#include "media/audio/audio_controller.h"

namespace ColorMix {

REGISTER(BrushMover);
REGISTER(BrushColorController);
REGISTER(ColorsItem);

void BrushMover::OnBeginDragAction() { AudioController::PlaySound("SFX_take_item"); }

void BrushMover::CompleteMoveBack() {
  AudioController::PlaySound("SFX_take_item");
  stopDrag();
}

Ref<BrushColorController> BrushColorController::Of(const Ref<Collider>& collider) {
  const Ref<Node> node = collider ? collider->GetNode() : nullptr;
  return node && node->HasTag("Player") ? node->Get<BrushColorController>() : nullptr;
}

Ref<BrushColorController> BrushColorController::InHand(const Ref<Collider>& collider) {
  const Ref<BrushColorController> brush = Of(collider);
  return brush && brush->IsMovementStarted() ? brush : nullptr;
}

void BrushColorController::SetColor(Color color) { _brushColorImage->color = color; }

Color BrushColorController::GetColor() const { return _brushColorImage->color; }

bool BrushContacts::Enter(const Ref<Collider>& collider) {
  if (std::ranges::find(_inside, collider) != _inside.end()) return false;
  _inside.push_back(collider);
  // With two colliders A and B, A entering gives true and B false; then A leaving gives false and
  // B true. A repeated entry changes nothing.
  return _inside.size() == 1;
}

bool BrushContacts::Exit(const Ref<Collider>& collider) {
  const auto found = std::ranges::find(_inside, collider);
  if (found == _inside.end()) return false;
  // Erasing keeps the order, so when the leading collider goes, Leads passes to the next one that
  // came in.
  _inside.erase(found);
  return _inside.empty();
}

void ColorsItem::OnCreated() { _colorImage = Get<Image>(); }

Color ColorsItem::GetColor() const { return _colorImage->color; }

void ColorsItem::SetColor(Color color) { _colorImage->color = color; }

void ColorsItem::OnTriggerEnter(Ref<Collider> other) {
  const Ref<BrushColorController> brush = BrushColorController::InHand(other);
  if (!brush || !_brush.Enter(other)) return;
  // Only a dip in this bottle's own step moves the tutorial on.
  if (_tutorial && _tutorial->IsTutorialActive() && _tutorial->CurrentStepIndex() == _tutorialIndex) {
    _tutorial->NextStep();
  }
  brush->SetColor(GetColor());
  AudioController::PlaySound("SFX_color_palette_tap");
  setColorVariant(GetColor());
}

// There is no check that the brush is in hand: one let go inside the bottle must still be struck
// off, or the next dip would not count as an arrival.
void ColorsItem::OnTriggerExit(Ref<Collider> other) { _brush.Exit(other); }

}  // namespace ColorMix
