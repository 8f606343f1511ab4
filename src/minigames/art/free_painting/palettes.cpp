/*
 * Passes taps on palette items to the controllers that hold the current choice. A tapped item
 * raises its class's shared event; the controller listening for it updates the marks, where there
 * are any, and stores the choice in static fields, which PaintController::StartDraw reads for each
 * new item. The decor buttons work differently: they tell one another directly, and one choice
 * locks the group.
 */
#include "minigames/art/free_painting/palettes.h"

#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "media/audio/audio_controller.h"

namespace FreePainting {

REGISTER(UsableItem);
REGISTER(ColorUsableItem);
REGISTER(SizeUsableItem);
REGISTER(PaintingInstrumentCreator);
REGISTER(ColorController);
REGISTER(SizeController);
REGISTER(InstrumentController);
REGISTER(ButtonBase);
REGISTER(ButtonDecorTypeSelect);

namespace {

// The image of the node of that name below this one, inactive ones included.
Ref<Image> ImageNamed(const Ref<Node>& node, std::string_view name) {
  // The search goes depth first and ends at a node with this name: if that node has no Image, the
  // nodes below it are not tried, though its siblings still are.
  if (node->Name() == name) return node->Get<Image>();
  for (Node* const child : node->RawChildren()) {
    if (const Ref<Image> image = ImageNamed(child, name)) return image;
  }
  return {};
}

void ShowMark(const Ref<Image>& mark, bool shown) {
  // Items whose template has no such image simply show no mark.
  if (mark) mark->GetNode()->ActivateIf(shown);
}

}  // namespace

void ColorUsableItem::OnCreated() {
  ImageWithColor = ImageNamed(GetNode(), "ImageWithColor");
  ImageSelected = ImageNamed(GetNode(), "ImageSelected");
  if (ImageWithColor) ImageWithColor->color = color;
}

void ColorUsableItem::SetItemSelected() { ShowMark(ImageSelected, true); }
void ColorUsableItem::SetItemDeselected() { ShowMark(ImageSelected, false); }

void SizeUsableItem::OnCreated() { ImageSelected = ImageNamed(GetNode(), "ImageSelected"); }
void SizeUsableItem::SetItemSelected() { ShowMark(ImageSelected, true); }
void SizeUsableItem::SetItemDeselected() { ShowMark(ImageSelected, false); }

Ref<PaintingInstrumentBase> PaintingInstrumentCreator::CreatePaintingInstrument() const {
  // Each call gives a new copy, so the colour and size set on one item don't reach the template or
  // the items before it.
  return MakeCopy(srcPaintingInstrumentBase);
}

void ColorController::Select(Ref<ColorUsableItem> item) {
  // The whole list is walked so that the old mark goes as the new one comes. An item from outside
  // the list clears the marks but leaves the published colour and picture as they were.
  for (const Ref<ColorUsableItem>& entry : list_ColorUsableItem) {
    if (entry == item) {
      entry->SetItemSelected();
      currentColor = entry->color;
      currentSprite = entry->brush;
    } else {
      entry->SetItemDeselected();
    }
  }
}

void ColorController::OnFirstFrame() {
  // The first colour is chosen at the start, so a choice carried over from an earlier scene
  // survives only where the list is empty.
  if (!list_ColorUsableItem.empty()) Select(list_ColorUsableItem.front());
}

void SizeController::Select(Ref<SizeUsableItem> item) {
  for (const Ref<SizeUsableItem>& entry : list_SizeUsableItem) {
    if (entry == item) {
      entry->SetItemSelected();
      currentSize = entry->size;
    } else {
      entry->SetItemDeselected();
    }
  }
}

void SizeController::OnFirstFrame() {
  if (!list_SizeUsableItem.empty()) Select(list_SizeUsableItem.front());
}

void InstrumentController::OnEnabled() {
  PaintingInstrumentCreator::OnPaintingInstrumentCreatorSelected.Add(this, &InstrumentController::Select);
}

void InstrumentController::Select(Ref<PaintingInstrumentCreator> creator) {
  // The event is shared, so a creator that isn't in this list is ignored and the current one
  // stays.
  if (std::ranges::find(list_InstrumentUsableItem, creator) != list_InstrumentUsableItem.end()) {
    currentPaintingInstrumentCreator = creator;
  }
}

void InstrumentController::OnFirstFrame() {
  if (!list_InstrumentUsableItem.empty()) Select(list_InstrumentUsableItem.front());
}

void ButtonBase::OnCreated() {
  button = Get<Button>();
  // The lambda calls the virtual OnButton, so a derived button's own version answers the tap.
  if (button) button->clicked.Add(this, [this] { OnButton(); });
}

void ButtonBase::SetInteractable(bool interactable) {
  if (button) button->SetInteractive(interactable);
}

void ButtonDecorTypeSelect::OnCreated() {
  // The base finds the button and subscribes to its taps; without this call OnButton would not run
  // and SetInteractable would do nothing.
  ButtonBase::OnCreated();
  ImageSelected = ImageNamed(GetNode(), "ImageSelected");
  ShowMark(ImageSelected, false);
}

void ButtonDecorTypeSelect::OnButton() {
  AudioController::PlaySound("Button - Click");
  // A button already marked still clicks audibly but doesn't announce itself again.
  if (ImageSelected && ImageSelected->GetNode()->IsSelfActive()) return;
  // This reaches every enabled button of the type, this one included, and each compares itself
  // with the chosen one in SetSelected.
  OnSelected(this);
  OnButtonClick(this);
}

void ButtonDecorTypeSelect::SetSelected(bool selected) {
  // False for the chosen and the others alike: after one choice the whole group is locked, and
  // only the mark tells them apart.
  SetInteractable(false);
  ShowMark(ImageSelected, selected);
}

}  // namespace FreePainting
