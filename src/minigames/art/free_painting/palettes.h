// The palettes of the painting panels: colours, sizes and instruments. A tapped item becomes its palette's choice,
// which stays published for every item painted after it, in this scene and the next.
#pragma once

#include "engine/prelude.h"
#include "minigames/art/free_painting/instruments.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace FreePainting {

class UsableItem : public Component {
 public:
  AUTHORED(UsableItem, Component);
  BINDABLE(ActionIfAllowed);

  virtual void SetSelected() {}
  virtual void SetEnable(bool enable) { GetNode()->ActivateIf(enable); }
  virtual void ActionIfAllowed() {}
};

// A dab of paint, with the spray brush of its colour.
class ColorUsableItem : public UsableItem {
 public:
  AUTHORED(ColorUsableItem, UsableItem, color, brush);

  static inline Event<Ref<ColorUsableItem>> OnColorSelected;

  void ActionIfAllowed() override { OnColorSelected(this); }
  void SetItemSelected();
  void SetItemDeselected();

  Color color;
  Asset<Picture> brush;

 private:
  void OnCreated() override;

  Ref<Image> ImageWithColor, ImageSelected;
};

class SizeUsableItem : public UsableItem {
 public:
  AUTHORED(SizeUsableItem, UsableItem, size);

  static inline Event<Ref<SizeUsableItem>> OnSizeSelected;

  void ActionIfAllowed() override { OnSizeSelected(this); }
  void SetItemSelected();
  void SetItemDeselected();

  float size = 1;

 private:
  void OnCreated() override;

  Ref<Image> ImageSelected;
};

// Makes the items of one instrument.
class PaintingInstrumentCreator : public UsableItem {
 public:
  AUTHORED(PaintingInstrumentCreator, UsableItem, srcPaintingInstrumentBase, brushType);

  static inline Event<Ref<PaintingInstrumentCreator>> OnPaintingInstrumentCreatorSelected;

  void ActionIfAllowed() override { OnPaintingInstrumentCreatorSelected(this); }
  Ref<PaintingInstrumentBase> CreatePaintingInstrument() const;

  Ref<PaintingInstrumentBase> srcPaintingInstrumentBase;
  BrushType brushType = BrushType::Line;
};

class ColorController : public Component {
 public:
  AUTHORED(ColorController, Component, list_ColorUsableItem);

  void Select(Ref<ColorUsableItem> item);

  static inline Color currentColor = kWhite;
  static inline Asset<Picture> currentSprite;

 private:
  void OnEnabled() override { ColorUsableItem::OnColorSelected.Add(this, &ColorController::Select); }
  void OnDisabled() override { ColorUsableItem::OnColorSelected.Remove(this); }
  void OnFirstFrame() override;

  std::vector<Ref<ColorUsableItem>> list_ColorUsableItem;
};

class SizeController : public Component {
 public:
  AUTHORED(SizeController, Component, list_SizeUsableItem);

  void Select(Ref<SizeUsableItem> item);

  static inline float currentSize = 1;

 private:
  void OnEnabled() override { SizeUsableItem::OnSizeSelected.Add(this, &SizeController::Select); }
  void OnDisabled() override { SizeUsableItem::OnSizeSelected.Remove(this); }
  void OnFirstFrame() override;

  std::vector<Ref<SizeUsableItem>> list_SizeUsableItem;
};

// The instrument buttons show no mark of their own: the panels say what is chosen.
class InstrumentController : public Component {
 public:
  AUTHORED(InstrumentController, Component, list_InstrumentUsableItem);

  void Select(Ref<PaintingInstrumentCreator> creator);

  static inline Ref<PaintingInstrumentCreator> currentPaintingInstrumentCreator;

 private:
  void OnEnabled() override;
  void OnDisabled() override { PaintingInstrumentCreator::OnPaintingInstrumentCreatorSelected.Remove(this); }
  void OnFirstFrame() override;

  std::vector<Ref<PaintingInstrumentCreator>> list_InstrumentUsableItem;
};

// A button that tells who listens which button it is.
class ButtonBase : public Component {
 public:
  AUTHORED(ButtonBase, Component);

  Event<Ref<ButtonBase>> OnButtonClick;

  virtual void OnButton() { OnButtonClick(this); }
  virtual void SetInteractable(bool interactable);

 protected:
  void OnCreated() override;

  Ref<Button> button;
};

// One of a group: once one is chosen, it shows its mark, and no button of the group takes a tap.
class ButtonDecorTypeSelect : public ButtonBase {
 public:
  AUTHORED(ButtonDecorTypeSelect, ButtonBase);

  static inline Event<Ref<ButtonDecorTypeSelect>> OnSelected;

  void OnButton() override;
  void SetSelected(bool selected);

 private:
  void OnCreated() override;
  void OnEnabled() override {
    OnSelected.Add(this, [this](Ref<ButtonDecorTypeSelect> chosen) { SetSelected(chosen == this); });
  }
  void OnDisabled() override { OnSelected.Remove(this); }

  Ref<Image> ImageSelected;
};

}  // namespace FreePainting
