// Builds interface at run time, for the testers' menu and its pages, in the game's own pictures. What a child sees is
// authored instead.
// Everything made is a child of the given parent, and belongs to the caller.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "framework/framework.h"

namespace QEL {

class CanvasConstructor {
 public:
  // The look of a built toggle: a mint flag on the left, or a pink one on the right.
  class ChangeToggle : public Component {
   public:
    AUTHORED(ChangeToggle, Component, background, label, toggle);

    void OnChange(bool isOn);

    Ref<Image> background;
    Ref<Label> label;
    Ref<Toggle> toggle;
    Event<Ref<ChangeToggle>, bool> OnChangeEvent;
  };

  // Makes a node that fills the service canvas, or the given one.
  explicit CanvasConstructor(std::string nameObj);
  CanvasConstructor(std::string nameObj, Ref<Node> canvasRect);

  static Ref<Canvas> CreateCanvas(std::string nameObj, CanvasSpace renderMode, int sortingOrder = 0);
  static Ref<Canvas> CreateSimpleCanvas();

  static Ref<UiRect> AddObject(std::string name, Ref<Node> parent, Anchor anchor = Anchor::Fill(), Vec2 at = {},
                               Vec2 size = {}, Vec2 pivot = Vec2(0.5f));
  // Rows and columns share their room out among their children. `positionY` counts down from the parent's top.
  static Ref<Node> AddHorizontal(Ref<Node> parent);
  static Ref<Node> AddHorizontal(Ref<Node> parent, float height, float positionY);
  static Ref<Node> AddVertical(Ref<Node> parent);

  static Ref<Label> AddText(Ref<Node> parent, Anchor anchor = Anchor::Fill(), Vec2 at = {}, Vec2 size = {},
                            Vec2 pivot = Vec2(0.5f));
  static Ref<Label> AddText(std::string label, Ref<Node> parent, float height, float positionY);
  // The node of a button or toggle is named after its label.
  static Ref<Button> AddButton(Ref<Node> parent, std::string label, const Callback<>& onClick);
  // `onChange` hears only later changes.
  static Ref<Toggle> AddToggle(Ref<Node> parent, std::string label, bool isOn, Callback<bool> onChange);
  // A view that scrolls up and down. Gives its content, whose parent is the view.
  static Ref<UiRect> AddRectView(Ref<Node> parent, float contentHeight);
  static Ref<TextField> AddInputField(Ref<Node> parent);

  Ref<Node> baseObject;
  Ref<UiRect> baseTran;
};

}  // namespace QEL
