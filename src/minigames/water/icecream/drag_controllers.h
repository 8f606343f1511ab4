// How each thing behaves in the hand. Whatever happens at the drop, a part goes back to its tray.
#pragma once

#include "minigames/water/icecream/parts.h"
#include "toolkit/dragging/drag_object_controller.h"

namespace IceCream {

// For a part that is seen only while it is held.
class TrayDragController : public DragObjectController {
 public:
  AUTHORED(TrayDragController, DragObjectController);

 private:
  virtual std::string_view TakingSound() const = 0;
  void OnBeginDragAction() override;
  void OnBackAction() override;
  void CompleteMoveBack() override;
};

class CornDragController : public TrayDragController {
 public:
  AUTHORED(CornDragController, TrayDragController);

 private:
  std::string_view TakingSound() const override { return "SFX_take_waffle_cup"; }
};

class IceBallDragController : public TrayDragController {
 public:
  AUTHORED(IceBallDragController, TrayDragController);

 private:
  std::string_view TakingSound() const override { return "SFX_take_ice_cream_from_tray"; }
};

class SprinkleDragController : public TrayDragController {
 public:
  AUTHORED(SprinkleDragController, TrayDragController);

 private:
  std::string_view TakingSound() const override { return "SFX_take_decoration"; }
};

class BottleDragController : public DragObjectController {
 public:
  AUTHORED(BottleDragController, DragObjectController, _dragOrder);

 private:
  void OnFirstFrame() override { _defaultOrder = Get<Sprite>()->order; }
  void OnBeginDragAction() override;
  void OnDragAction() override { Get<BottleAssemblyPart>()->ChekRotation(); }
  void OnBackAction() override;
  void CompleteMoveBack() override { Get<Sprite>()->order = _defaultOrder; }

  int _dragOrder = 0, _defaultOrder = 0;
};

// The finished ice cream.
class IceCreamDragController : public DragObjectController {
 public:
  AUTHORED(IceCreamDragController, DragObjectController);

 private:
  void OnBeginDragAction() override;
};

}  // namespace IceCream
