// The map's tutorial: it dims the town, all but the club that a new player should begin with.
#pragma once

#include "gameflow/tutorials/fade_tutorial.h"
#include "gameflow/tutorials/tutorial_base.h"

class MapFinger : public TutorialBase {
 public:
  AUTHORED(MapFinger, TutorialBase, _fadeTutorial, _transform);

 private:
  using TutorialBase::StartStepAction;
  void StartStepAction(Vec3) override { _fadeTutorial->Show(_transform); }
  void EndStepAction() override;

  Ref<FadeTutorial> _fadeTutorial;
  Ref<Node> _transform;
};
