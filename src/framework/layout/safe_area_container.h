// Keeps an interface rectangle inside the part of the screen that no notch hides, along the axes that it minds.
#pragma once

#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "framework/layout/get_screen.h"

namespace QEL::Utility {

class SafeAreaContainer : public Component {
 public:
  AUTHORED(SafeAreaContainer, Component, ignoreX, ignoreY);

  void Refresh();
  static void Refresh(Ref<UiRect> rect, bool ignoreX, bool ignoreY);

  static Rect SafeArea() { return Screen::SafeArea(); }  // in pixels; the others in world units
  static Rect InWorld(Ref<Camera> camera = GetScreen::FindCamera());
  static Vec2 MinSafeAreaWorld() { return InWorld().min; }
  static Vec2 MaxSafeAreaWorld() { return InWorld().max; }
  static Vec2 CenterSafeAreaWorld() { return InWorld().Center(); }
  static float left() { return InWorld().min.x; }
  static float right() { return InWorld().max.x; }
  static float bottom() { return InWorld().min.y; }
  static float top() { return InWorld().max.y; }

 private:
  void OnCreated() override;
  void OnFrame() override { Refresh(); }

  bool ignoreX = false, ignoreY = false;
  Ref<UiRect> container;
  Rect lastSafeArea;
};

}  // namespace QEL::Utility
