// The parts of the rate-me dialog. They speak to each other, and to RateMeModule, through their static events.
#pragma once

#include "framework/ui/click_handlers.h"
#include "framework/views/ordered_views_manager.h"

namespace engine {
class Image;
}

namespace QEL::RateMe {

inline constexpr float kFaintAlpha = 100.f / 255;

class PanelScript : public Component, public IOrderedView {
 public:
  AUTHORED(PanelScript, Component, order, background);
  static constexpr float target_alpha = kFaintAlpha;

  void OnVisibilityChanged(bool visible) override { GetNode()->SetLocalScale(visible ? 1.f : 0.f); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Routine Greet();

  int order = 0;
  Ref<Image> background;
};

class TextScript : public Component {
 public:
  AUTHORED(TextScript, Component, localizationKey);

 private:
  void OnEnabled() override;

  std::string localizationKey = "qel_rateme_dialogue";
};

// Lit when it, or a star to its right, was tapped last.
class StarScript : public PointerClickBase {
 public:
  AUTHORED(StarScript, PointerClickBase, positive, starImage);

  static inline Event<bool /*positive*/, float /*world x*/> OnStarClicked;

 protected:
  virtual void SetLit(bool lit);

 private:
  void OnEnabled() override;
  void OnDisabled() override { OnStarClicked.Remove(this); }
  void Click(const FingerEvent&) override { OnStarClicked.Raise(positive, GetNode()->Position().x); }

  bool positive = false;
  Ref<Image> starImage;  // its own, unless another is named
};

// Waits for a star, unless it ignores them: then it is itself the good answer.
class RateButtonScript : public PointerClickBase {
 public:
  AUTHORED(RateButtonScript, PointerClickBase, ignoreStars, animator);

  static inline Event<> OnRateClicked;

 private:
  void OnEnabled() override;
  void OnDisabled() override { StarScript::OnStarClicked.Remove(this); }
  void Click(const FingerEvent&) override;
  void SetAwake(bool awake);

  bool ignoreStars = false;
  Ref<Component> animator;
};

class CloseButton : public PointerClickBase {
 public:
  AUTHORED(CloseButton, PointerClickBase);

  static inline Event<> OnClose;

 private:
  void Click(const FingerEvent&) override;
  // The back key closes the dialogue as the button does.
  void OnEnabled() override;
  void OnDisabled() override;
};

// Pulses from the first tap on a star.
class RateMeButton : public Component {
 public:
  AUTHORED(RateMeButton, Component);

 private:
  void OnCreated() override { StarScript::OnStarClicked.Add(this, &RateMeButton::StartPulsing); }
  void StartPulsing();
};

class RateMeStar : public StarScript {
 public:
  AUTHORED(RateMeStar, StarScript, _starChild);

 private:
  void SetLit(bool lit) override { _starChild->ActivateIf(lit); }

  Ref<Node> _starChild;
};

// Stills the row of stars once one is tapped.
class RateMeStarsBlockAnimator : public Component {
 public:
  AUTHORED(RateMeStarsBlockAnimator, Component);

 private:
  void OnCreated() override;
};

}  // namespace QEL::RateMe
