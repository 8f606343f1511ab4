// Covers a part of the screen while the device is offline, and takes the presses there.
#pragma once

#include "engine/input/finger_events.h"
#include "framework/framework.h"

namespace QEL::Utility {

class NoInternetPlug : public Component, public PressListener {
 public:
  AUTHORED(NoInternetPlug, Component, plug, forAssetBundlesOnly);
  BINDABLE(Refresh);

  void Refresh();

 private:
  void OnEnabled() override;
  void OnDisabled() override { action.Stop(); }

  Ref<Node> plug;
  bool forAssetBundlesOnly = false;
  RoutineHandle action;
};

}  // namespace QEL::Utility
