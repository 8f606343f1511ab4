// Bound to a button, it plays a rewarded ad and raises one of its two events.
#pragma once

#include "engine/prelude.h"

class RewardedContent : public Component {
 public:
  AUTHORED(RewardedContent, Component, _onSucceeded, _onFailed);
  BINDABLE(OnClick);

  void OnClick();

 private:
  void Succeed() { _onSucceeded.Raise(); }
  void Fail() { _onFailed.Raise(); }

  Event<> _onSucceeded, _onFailed;
};
