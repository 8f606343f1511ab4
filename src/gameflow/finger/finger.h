// The cartoon hand that shows what to do, and the pool that hands it out. Its node is the fingertip, and stands in the
// main camera's world: WorldPlaceOf says where that is for a widget.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"
#include "engine/render/sorting.h"

namespace engine {
class Particles;
}

namespace QEL_Tutorials {

class FingerTutorial;

// Where a finger points: a node, whose place is read each time it is needed, or a point in the main camera's world.
struct Place {
  Place(Vec3 point) : position(point) {}
  Place(Vec2 point) : position(point, 0) {}
  Place(Ref<Node> node);

  Vec3 position;  // of a node, where it was when the place was made
  Ref<Node> node;
};

NAMED_ENUM(FingerAnimations, Tap_Down, Tap, Tap_Up, Tap_Down_Idle, Idle, Zoom_In, Zoom_Out, Double_Tap, Tap_Scaling,
           Point_Up, Point_Down, Point_Left, Point_Right, Swipe_Up, Swipe_Down, Swipe_Left, Swipe_Right,
           Swipe_Up_Stationary, Swipe_Down_Stationary, Swipe_Left_Stationary, Swipe_Right_Stationary, Twist_ClockWise,
           Twist_AntiClockWise, Shake, Clean, Wipe, Circle_ClockWise, Circle_CounterClockWise, None);

// Drawn among the overlays, so that it can point at buttons too, and equally large whatever the camera.
class FingerSkeleton : public Skeleton {
 public:
  AUTHORED(FingerSkeleton, Skeleton);

  // Which ways the hand is mirrored to stay on screen.
  struct Turn {
    bool x = false, y = false;
  };

  bool IsOverlay() const override { return true; }
  Rect LocalBounds() const override { return kEverywhere; }
  void Draw(Batch& batch) override;

 private:
  Turn _turn;
};

class Finger : public Component {
 public:
  AUTHORED(Finger, Component, skeleton, fingerParticle, sortingGroup);

  // Shown, it keeps out of sight for as long as the interface covers what it points at (Aim), as a panel or a
  // question does, and comes back when that has gone: a tap where it points would only land on the cover.
  void Show();
  void Hide();
  bool IsShown() const { return _shown; }  // though it may be out of sight
  void Aim(std::vector<Place> places);
  bool IsCovered() const;
  void Release();
  void Occupy() { _avaliable = false; }
  bool isAvaliable() const { return _avaliable; }

  void Pause() { SetTimeScale(0); }
  void Resume();
  void SetTimeScale(float scale) { skeleton->speed = scale; }
  // `loop` is for the last of the two.
  void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
  void SetAnimation(std::string_view name, std::string_view name2, bool loop);

  void SetScale(float scale) { GetNode()->SetLocalScale(scale); }
  void SetScale(Vec3 scale) { GetNode()->SetLocalScale(scale); }
  void SetEulerAngle(Vec3 angles) { GetNode()->SetAngles(angles); }
  void SetParent(Ref<Node> parent) { GetNode()->SetParent(parent); }
  Tween MoveTo(Vec3 target, float moveTime, Ease moveEase, Callback<> callback = {});

  void SetSortingOrder(int order) { sortingGroup->order = order; }
  void SetSortingLayer(SortingLayer layer) { sortingGroup->sorting_layer = layer; }
  void SetFingerLayer(Layer layer);
  void ParticlePlay();
  void ParticleStop();

  Ref<Node> SelfTransform() const { return GetNode(); }
  Ref<Skeleton> GetSelfMeshRenderer() const { return skeleton; }

  // Each finger shown goes out of sight, or comes back, as what it points at is covered or clear.
  static void KeepOffCovers();

 private:
  void OnCreated() override;

  Ref<Skeleton> skeleton;
  Ref<Particles> fingerParticle;
  Ref<SortGroup> sortingGroup;
  bool _avaliable = true;
  bool _shown = false;
  // Of what it points at, the nodes. One is covered by whatever of the interface takes a touch where it is seen,
  // but itself, what lies in it and what holds it.
  std::vector<Ref<Node>> _aims;

  static inline std::vector<Ref<Finger>> everyFinger;
};

class FingerManager {
 public:
  static void Init();
  // A finger is soon to point, though none is shown yet: what it shows is foreseen (Renderer::Foresee).
  static void Foresee();
  // Hidden, and the caller's alone until it is released. It dies with its scene.
  static Ref<Finger> GetAvaliableFinger();
  static void ClearFingersList() { fingerList.clear(); }

  // Stops the tutorials that were added.
  static void KillAll();
  static void Add(Ref<FingerTutorial> tutorial) { allTutorials.push_back(tutorial); }

 private:
  static constexpr std::string_view PREFAB_PATH = "FingerTutorial/Prefabs/FingerPrefab";

  static Ref<Finger> CreateNewFinger();

  static inline Ref<Finger> fingerPrefab;
  static inline std::vector<Ref<Finger>> fingerList;
  static inline std::vector<Ref<FingerTutorial>> allTutorials;
};

}  // namespace QEL_Tutorials

using QEL_Tutorials::FingerAnimations;
