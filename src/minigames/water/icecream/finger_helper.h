// The finger that shows what to do next. Each kind of gesture starts once, until any drag ends.
#pragma once

#include "gameflow/finger/finger_tutorial.h"

namespace IceCream {

class FingerHelper : public Component {
 public:
  AUTHORED(FingerHelper, Component, tapPoint, startPointFinal, endPointFinal, startPointCorn, endPointCorn);

  static Ref<FingerHelper> Instance() { return instance; }

  void StartDragNDropFinger(Ref<Node> startPoint, Ref<Node> endPoint, float delay = 0);
  void StartTapFinger(float delay);
  // A tap that is still waiting out its delay goes ahead: the drag that asked for it ends right afterwards.
  void StopFinger();

  Ref<Node> StartPointFinal() const { return startPointFinal; }
  Ref<Node> EndPointFinal() const { return endPointFinal; }
  Ref<Node> StartPointCorn() const { return startPointCorn; }
  Ref<Node> EndPointCorn() const { return endPointCorn; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Play(Owned<QEL_Tutorials::FingerTutorial> tutorial, SortingLayer layer);

  static inline Ref<FingerHelper> instance;  // empties by itself when the scene ends
  Ref<Node> tapPoint, startPointFinal, endPointFinal, startPointCorn, endPointCorn;
  Owned<QEL_Tutorials::FingerTutorial> fingerTutorial;
  bool tapPlayed = false, dragPlayed = false;
};

}  // namespace IceCream
