// A question box with a yes and a no button over a dimmed screen. The template toolkit/ask_panel has all of its parts.
// While it asks, the back key is its own: it answers no, and a box with only a yes button stays.
#pragma once

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class AskPanel : public Component {
 public:
  AUTHORED(AskPanel, Component, canvas, confirmButton, cancelButton, panelImage, backgroundImage, titleText, xOffset,
           badge, badges);

  // A question with a picture of its own on the badge, for those who cannot read it.
  struct Badge {
    RECORD(title, picture);

    std::string title;
    Asset<Picture> picture;
  };

  // A button closes the box and then runs its action. Without `cancel` there is only one button. A request is ignored
  // while a box asks; one that comes while it closes opens it again.
  void Show(std::string title, Callback<> confirm, Callback<> cancel);
  void Show(std::string title, Callback<> confirm) { Show(std::move(title), confirm, {this, &AskPanel::Hide}); }
  void Show(std::string title) { Show(std::move(title), {this, &AskPanel::Hide}, {}); }
  void Hide();
  bool Showing() const { return showing; }

 private:
  void OnCreated() override;
  void Offer(Ref<Button> button, Callback<> action, float x);
  void OnBackKey();
  void Animate(bool open);

  Ref<Canvas> canvas;
  Ref<Button> confirmButton, cancelButton;
  Ref<Image> panelImage, backgroundImage;
  Ref<Label> titleText;
  float xOffset = 100;  // half the distance between the buttons
  Ref<Image> badge;
  std::vector<Badge> badges;
  Asset<Picture> _usual_badge;  // of the questions not listed
  Tween toggleTween, fadeTween;
  Callback<Key> _back_key;
  bool showing = false;
};
