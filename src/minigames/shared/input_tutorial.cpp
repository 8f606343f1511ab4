/*
 * Each call adds a looping tap hint to _fingerTutorials, which owns it until ClearAll stops them
 * all together.
 */
#include "minigames/shared/input_tutorial.h"

#include "media/audio/audio_controller.h"

namespace Game::DanceClub::DanceBattle::Scripts::InputSystems {

using namespace QEL_Tutorials;

REGISTER(InputTutorial);

constexpr Vec3 kFromAbove{0, 0, 180};  // buttons lie along the bottom edge, with no room for a hand below them

void InputTutorial::ActivateNewTutorial(Ref<Node> target, Ref<Node> parent) {
  FingerTutorial& hint =
      *_fingerTutorials.emplace_back(MakeOwned<FingerTutorial>(Tap(target).SetLoops(kForever).SetParent(parent)));
  hint.Play();
  hint.GetFinger()->SetScale(_fingerScale);
  hint.GetFinger()->SetEulerAngle(kFromAbove);
  AudioController::PlaySound("SFX_finger");
}

void InputTutorial::ClearAll() {
  // The exchange empties the member before the first hint is stopped; the hints themselves live
  // until the loop ends.
  for (const Owned<FingerTutorial>& hint : std::exchange(_fingerTutorials, {})) {
    // Undoes the half turn of kFromAbove while the hint still has its finger.
    hint->GetFinger()->SetEulerAngle({});
    hint->Stop();
  }
}

}  // namespace Game::DanceClub::DanceBattle::Scripts::InputSystems
