/*
 * Builds simple UI out of plates, captions and layouts, adding nodes below a given parent.
 * AddObject makes and places the rects; AddPlate puts a picture on one, and buttons, toggles,
 * scroll views and input fields are plates with further components. The layout calls return the
 * node whose children they arrange, so callers pass it on as the parent of the next elements.
 */
#include "framework/ui/canvas_constructor.h"

#include "engine/content/catalog.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/agents/service_container.h"

namespace QEL {
namespace {

// The game's own buttons and trays, sliced to whatever size a row gives them.
constexpr const char* kButtonPicture = "ui/art/wide_button_water";
constexpr const char* kTogglePicture = "ui/art/wide_button_grey";
constexpr const char* kOnPicture = "ui/art/wide_button_mint";
constexpr const char* kOffPicture = "ui/art/wide_button_pink";
constexpr const char* kViewPicture = "ui/art/tray_violet";
constexpr const char* kFieldPicture = "ui/art/pill";
constexpr float kButtonBorders = 0.6f;  // a row is 70 high, the pictures 100
constexpr Color kInk = Color::Hex(0x33244a), kFieldColor = Color::Hex(0xf1ecfc);
// Stretched across the parent at its top edge: a size of {0, 70} is then the parent's full width
// and 70 high.
constexpr Anchor kAlongTop{{0, 1}, {1, 1}};
// With the pivot at the top, a position places the element's top edge, whatever its height.
constexpr Vec2 kTopPivot{0.5f, 1};
constexpr float kSmallestText = 10;
constexpr Vec2 kCaptionInset{-32, -16};  // keeps a caption of two lines, descenders and all, off the rim
constexpr float kCaptionOutline = 2;

Ref<Image> AddPlate(std::string name, Ref<Node> parent, const char* picture, float borders = kButtonBorders) {
  const Ref<Image> image = CanvasConstructor::AddObject(std::move(name), parent)->GetNode()->Add<Image>();
  image->picture = Catalog::Load<Picture>(picture);
  image->border_scale = borders;
  return image;
}

// White on a coloured button, with the dark rim the game's captions have.
Ref<Label> AddCaption(Ref<Node> button, std::string text) {
  // The inset is added to the filled parent, so a button of 200 by 70 leaves the caption 168 by
  // 54. The colour is set after AddText, which has already applied the dark ink.
  const Ref<Label> caption = CanvasConstructor::AddText(button, Anchor::Fill(), {0, 2}, kCaptionInset);
  caption->SetText(std::move(text));
  caption->color = kWhite;
  caption->outline = kCaptionOutline;
  caption->outline_color = kInk;
  return caption;
}

Ref<Node> AddLayout(Ref<UiRect> rect, Flow flow, float spacing, float padding) {
  const Ref<Layout> layout = rect->GetNode()->Add<Layout>();
  layout->flow = flow;
  layout->spacing = Vec2(spacing);
  layout->padding = Vec2(padding);
  layout->share = true;
  return rect->GetNode();
}

Ref<Node> AddRow(Ref<UiRect> rect) { return AddLayout(rect, Flow::row, /*spacing=*/10, /*padding=*/5); }

}  // namespace

REGISTER(CanvasConstructor::ChangeToggle);

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  // The flag covers the left half when on and the right half when off. The background must be set
  // before the first call, as AddToggle does, and listeners hear of the change after the look is
  // updated.
  background->GetRect()->SetAnchor(isOn ? Anchor{{0, 0}, {0.5f, 1}} : Anchor{{0.5f, 0}, {1, 1}});
  background->picture = Catalog::Load<Picture>(isOn ? kOnPicture : kOffPicture);
  OnChangeEvent.Raise(this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string nameObj)
    : CanvasConstructor(std::move(nameObj), ServiceContainer::canvas()) {}

CanvasConstructor::CanvasConstructor(std::string nameObj, Ref<Node> canvasRect) {
  baseTran = AddObject(std::move(nameObj), canvasRect);
  baseObject = baseTran->GetNode();
}

Ref<Canvas> CanvasConstructor::CreateCanvas(std::string nameObj, CanvasSpace renderMode, int sortingOrder) {
  const Ref<Canvas> canvas = Node::Create(std::move(nameObj))->Add<Canvas>();
  canvas->space = renderMode;
  canvas->order = sortingOrder;
  canvas->Relayout();
  return canvas;
}

Ref<Canvas> CanvasConstructor::CreateSimpleCanvas() {
  const Ref<Canvas> canvas = CreateCanvas("SimpleCanvas", CanvasSpace::overlay, /*sortingOrder=*/-500);
  canvas->reference = {700, 700};
  // CreateCanvas laid the canvas out before the reference size was set, so it has to be done
  // again.
  canvas->Relayout();
  return canvas;
}

Ref<UiRect> CanvasConstructor::AddObject(std::string name, Ref<Node> parent, Anchor anchor, Vec2 at, Vec2 size,
                                         Vec2 pivot) {
  const Ref<UiRect> rect = UiRect::Of(Node::Create(std::move(name), parent));
  // Pivot and anchor come before size and position, which are measured from them.
  rect->SetPivot(pivot);
  rect->SetAnchor(anchor);
  rect->SetSize(size);
  rect->SetAt(at);
  return rect;
}

Ref<Node> CanvasConstructor::AddHorizontal(Ref<Node> parent) { return AddRow(AddObject("Horizontal", parent)); }

Ref<Node> CanvasConstructor::AddHorizontal(Ref<Node> parent, float height, float positionY) {
  // A caller's positionY counts downwards from the top while y grows upwards: 80 becomes -80.
  return AddRow(AddObject("Horizontal", parent, kAlongTop, {0, -positionY}, {0, height}, kTopPivot));
}

Ref<Node> CanvasConstructor::AddVertical(Ref<Node> parent) {
  return AddLayout(AddObject("Vertical", parent), Flow::column, /*spacing=*/0, /*padding=*/0);
}

Ref<Label> CanvasConstructor::AddText(Ref<Node> parent, Anchor anchor, Vec2 at, Vec2 size, Vec2 pivot) {
  const Ref<Label> label = AddObject("Text", parent, anchor, at, size, pivot)->GetNode()->Add<Label>();
  label->color = kInk;
  label->min_size = kSmallestText;
  return label;
}

Ref<Label> CanvasConstructor::AddText(std::string label, Ref<Node> parent, float height, float positionY) {
  const Ref<Label> text = AddText(parent, kAlongTop, {0, -positionY}, {0, height}, kTopPivot);
  text->SetText(std::move(label));
  return text;
}

Ref<Button> CanvasConstructor::AddButton(Ref<Node> parent, std::string label, const Callback<>& onClick) {
  // The label is copied for the node's name here and moved only into the caption, so the order of
  // these two lines matters.
  const Ref<Node> node = AddPlate(label, parent, kButtonPicture)->GetNode();
  AddCaption(node, std::move(label));
  const Ref<Button> button = node->Add<Button>();
  button->clicked.Add(onClick);
  return button;
}

Ref<Toggle> CanvasConstructor::AddToggle(Ref<Node> parent, std::string label, bool isOn, Callback<bool> onChange) {
  const Ref<Node> node = AddPlate(label, parent, kTogglePicture)->GetNode();
  const Ref<ChangeToggle> look = node->Add<ChangeToggle>();
  look->background = AddPlate("Flag", node, kOffPicture);
  look->label = AddCaption(node, std::move(label));
  look->toggle = node->Add<Toggle>();
  // The state is set silently and then drawn by a direct call to OnChange, before the caller's
  // onChange is attached, so the caller is not told of the starting value. The background has to
  // exist by then, because OnChange places it.
  look->toggle->SetOnSilently(isOn);
  look->toggle->changed.Add(look, &ChangeToggle::OnChange);
  look->OnChange(isOn);
  // The callback is captured by value, since the parameter is gone by the time the toggle is used.
  look->OnChangeEvent.Add(look, [onChange](Ref<ChangeToggle>, bool on) { onChange(on); });
  return look->toggle;
}

Ref<UiRect> CanvasConstructor::AddRectView(Ref<Node> parent, float contentHeight) {
  const Ref<Node> view = AddPlate("RectView", parent, kViewPicture, /*borders=*/0.5f)->GetNode();
  UiRect::Of(view)->SetPivot(kTopPivot);
  view->Add<ClipRect>();
  const Ref<ScrollView> scroll = view->Add<ScrollView>();
  scroll->horizontal = false;
  scroll->vertical = true;
  // Returns the content and not the view, so that what callers add to it scrolls and is clipped. A
  // contentHeight of 900 in a view 400 high leaves 500 to scroll.
  return scroll->content = AddObject("Content", view, kAlongTop, {}, {0, contentHeight}, kTopPivot);
}

Ref<TextField> CanvasConstructor::AddInputField(Ref<Node> parent) {
  const Ref<Image> plate = AddPlate("InputField", parent, kFieldPicture, /*borders=*/2);
  plate->color = kFieldColor;
  const Ref<Node> node = plate->GetNode();
  const Ref<TextField> field = node->Add<TextField>();
  field->label = AddText(node);
  return field;
}

}  // namespace QEL
