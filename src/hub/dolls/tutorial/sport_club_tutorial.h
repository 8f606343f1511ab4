// Leads a new player, button by button, through making a doll, in the sport club and again in the water club. Until it
// ends, only the button of the present step, and Home, work; a tap anywhere else is answered with a nudge, and the
// finger shows the way again. The template is hub/dolls/club_tutorial.
#pragma once

#include "engine/input/gestures.h"
#include "engine/ui/button.h"
#include "gameflow/tutorials/fade_tutorial.h"
#include "gameflow/tutorials/tutorial_base.h"

namespace Location {
class CreatePersonController;
}

class SportClubTutorial : public TutorialBase {
 public:
  AUTHORED(SportClubTutorial, TutorialBase, fadeTutorial, _shield, _finished);

  void Init() override;
  void ButtonClickNext();
  void OnFinish();

  Ref<Location::CreatePersonController> CreatePersonController;

 protected:
  using TutorialBase::StartStepAction;
  void StartStepAction(Ref<Node> point) override { fadeTutorial->Show(point); }
  void EndStepAction() override { fadeTutorial->Hide(); }

 private:
  void PointAtFirstDress();
  void AwaitButton();
  void ReleaseButtons();
  void Nudge(const Gesture& tap);

  Ref<FadeTutorial> fadeTutorial;
  Ref<Node> _shield;  // keeps fingers off the club between the steps too
  Event<> _finished;  // for the tutorial that follows
  Ref<Button> _awaited;
  std::vector<Ref<Component>> _switchedOff;
};
