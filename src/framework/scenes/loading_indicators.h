// Three ways to show how far the running transition is. Each starts empty when it is enabled.
#pragma once

#include "framework/framework.h"

namespace QEL {

class LoadProgressView : public Component {
 public:
  AUTHORED(LoadProgressView, Component);

 protected:
  virtual void Show(float progress) = 0;
  virtual void ShowNothing() { Show(0); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

// Fills its node's image.
class LoadingIndicator : public LoadProgressView {
 public:
  AUTHORED(LoadingIndicator, LoadProgressView);

 private:
  void Show(float progress) override;
};

// Writes a percentage into its node's label.
class LoadingPercent : public LoadProgressView {
 public:
  AUTHORED(LoadingPercent, LoadProgressView);

 private:
  void Show(float progress) override;
  void ShowNothing() override;
};

// Moves the right anchor of its node's rectangle.
class LoadingProgressRect : public LoadProgressView {
 public:
  AUTHORED(LoadingProgressRect, LoadProgressView);

 private:
  void Show(float progress) override;
};

}  // namespace QEL
