/*
 * Brings the club up on the first frame, in a fixed order: the visit is reported, the base class
 * sets up, and the club tutorial starts. Only if that one is already complete may the second
 * tutorial follow, a quarter of a second later, and the camera glide to its winter start.
 */
#include "clubs/sport/scene_initializer.h"

#include "clubs/sport/tutorial/set_doll_in_location.h"
#include "engine/platform/settings.h"
#include "hub/dolls/tutorial/sport_club_tutorial.h"
#include "hub/dolls/tutorial/tutorial_keys.h"
#include "media/audio/voice_player.h"

namespace Location::SportClub {

REGISTER(SceneInitializer);

constexpr float kSecondTutorialDelay = 0.25f, kWinterGlideSeconds = 1.5f;

void SceneInitializer::OnFirstFrame() {
  ReportFirstVisit(_key);
  SceneInitializerLocationBase::OnFirstFrame();
  StartClubTutorial(*clubTutorial);
  _secondTutorail->SetPanelParent(CharactersUI()->GetNode(), locationController);
  if (clubTutorial->IsComplete()) ResumeSecondTutorial();
  VoicePlayer::PlayVoiceAsSolo("zumclub_25");
  if (clubTutorial->IsComplete()) GlideToWinterStart(startCameraPos, kWinterGlideSeconds);
}

void SceneInitializer::ResumeSecondTutorial() {
  // Whoever has found her way through the water club needs no more teaching.
  if (Settings::Has(kWaterClubTutorialKey)) _secondTutorail->Finish();
  if (!_secondTutorail->IsComplete())
    Tween::After(_secondTutorail, kSecondTutorialDelay, &SetDollInLocation::OnTutorial);
}

}  // namespace Location::SportClub
