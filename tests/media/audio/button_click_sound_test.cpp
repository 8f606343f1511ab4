/*
 * Checks that a button click is heard, vibrates and comes to its end even while the clock stands
 * still and other audio is paused.
 */
#include "media/audio/button_click_sound.h"

#include "media/audio/audio_controller.h"
#include "support/support.h"

namespace {

TEST(ButtonClickSound, ClicksAndBuzzesWhileTheGameIsPaused) {
  Clock::SetScale(0);
  AudioController::Pause(true);
  QEL::ButtonClickSound::Play();
  EXPECT_THAT(Recorded("sound"), testing::ElementsAre("Button - Click"));
  EXPECT_EQ(Recorded("vibration").size(), 1);
  RunSeconds(1);
  EXPECT_FALSE(AudioController::IsSoundPlaying("Button - Click"));
}

}  // namespace
