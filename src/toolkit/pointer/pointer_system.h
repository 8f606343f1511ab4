// Tells the things in the world under the first finger that they were pressed, released, entered or left.
// The system, one raycaster and any handlers stand on one node, with the initializer that ties them together.
#pragma once

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace Game::Scripts::PointerSystem {

using Hits = std::vector<Ref<Node>>;

struct IPointerDown {
  virtual ~IPointerDown() = default;
  virtual void OnPointerDown() = 0;
};
// Goes to what is under the finger when it lifts, not to what was pressed.
struct IPointerUp {
  virtual ~IPointerUp() = default;
  virtual void OnPointerUp() = 0;
};
// Only while a finger is down: lifting it leaves whatever it was on.
struct IPointerEnter {
  virtual ~IPointerEnter() = default;
  virtual void OnPointerEnter() = 0;
};
struct IPointerExit {
  virtual ~IPointerExit() = default;
  virtual void OnPointerExit() = 0;
};

struct IRaycaster {
  virtual ~IRaycaster() = default;
  virtual Hits GetRaycastHits() = 0;
  // Whose fingers it follows: one that casts through the interface also feels a finger that landed on it.
  virtual Input::Reader FingersOf() const { return Input::Reader::World; }
};
struct IRaycastHitsHandler {
  virtual ~IRaycastHitsHandler() = default;
  virtual void Handle(const Hits& raycastHits, Input::Reader fingers) = 0;
};

class PointerSystem : public Component {
 public:
  AUTHORED(PointerSystem, Component);

  void Initialize(Ref<IRaycaster> raycaster, std::vector<Ref<IRaycastHitsHandler>> handlers);

 private:
  void OnFrame() override;

  Ref<IRaycaster> _raycaster;
  std::vector<Ref<IRaycastHitsHandler>> _raycastHitsHandlers;
};

class PointerSystemAwakeInitializer : public Component {
 public:
  AUTHORED(PointerSystemAwakeInitializer, Component);

 private:
  void OnCreated() override;
};

class CameraMousePositionRaycaster : public Component, public IRaycaster {
 public:
  AUTHORED(CameraMousePositionRaycaster, Component, CastOverUI, RaycastCamera);

  Hits GetRaycastHits() override;
  Input::Reader FingersOf() const override { return CastOverUI ? Input::Reader::Interface : Input::Reader::World; }

  bool CastOverUI = false;
  Ref<Camera> RaycastCamera;
};

// Of overlapping sort groups it gives only the one on top. A higher layer still needs a higher order to win.
class CameraMousePositionRaycasterHighestSortingGroupOrder : public Component, public IRaycaster {
 public:
  AUTHORED(CameraMousePositionRaycasterHighestSortingGroupOrder, Component, RaycastCamera);

  Hits GetRaycastHits() override;

  Ref<Camera> RaycastCamera;
};

class PointerDownPointerUpRaycastHitsHandler : public Component, public IRaycastHitsHandler {
 public:
  AUTHORED(PointerDownPointerUpRaycastHitsHandler, Component);

  void Handle(const Hits& raycastHits, Input::Reader fingers) override;
};

class PointerEnterPointerExitRaycastHitsHandler : public Component, public IRaycastHitsHandler {
 public:
  AUTHORED(PointerEnterPointerExitRaycastHitsHandler, Component);

  void Handle(const Hits& raycastHits, Input::Reader fingers) override;

 private:
  Hits _enteredPointers;
};

class PointerEventRelay : public Component,
                          public IPointerUp,
                          public IPointerDown,
                          public IPointerEnter,
                          public IPointerExit {
 public:
  AUTHORED(PointerEventRelay, Component, OnPointerUpEvent, OnPointerDownEvent, OnPointerEnterEvent, OnPointerExitEvent);

  void OnPointerUp() override { OnPointerUpEvent(); }
  void OnPointerDown() override { OnPointerDownEvent(); }
  void OnPointerEnter() override { OnPointerEnterEvent(); }
  void OnPointerExit() override { OnPointerExitEvent(); }

  Event<> OnPointerUpEvent, OnPointerDownEvent, OnPointerEnterEvent, OnPointerExitEvent;
};

}  // namespace Game::Scripts::PointerSystem
