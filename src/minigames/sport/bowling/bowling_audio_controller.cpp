/*
 * Starts the music and the arrow's sound as loops at one volume, and keeps a handle only for the
 * arrow's, which has to end on demand.
 */
#include "minigames/sport/bowling/bowling_audio_controller.h"

namespace Bowling {
namespace {

constexpr float kLoopVolume = 0.8f;

}  // namespace

REGISTER(BowlingAudioController);

void BowlingAudioController::OnFirstFrame() {
  AudioController::PlaySound(_backgroundMusic, StreamGroup::MUSIC, kLoopVolume, true);
}

void BowlingAudioController::ArrowMove() {
  _arrowLoop = AudioController::PlaySound(_arrowMoving, StreamGroup::FX, kLoopVolume, true);
}

}  // namespace Bowling
