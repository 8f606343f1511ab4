/*
 * Pops up a word for the result of a throw, with a voice or sound and, for a strike or spare,
 * particles. The calls share one routine handle, so a new word takes over from one still showing.
 */
#include "minigames/sport/bowling/text_effects.h"

#include "media/localization/localization_manager.h"

namespace Bowling {
namespace {

constexpr float kPopSeconds = 0.2f, kHoldSeconds = 1.3f, kFadeSeconds = 0.5f;

// The player is praised; the opponent cheers for herself.
void Celebrate(bool isPlayer, std::string_view praise, std::string_view cheer) {
  isPlayer ? AudioController::PlayVoice(praise) : AudioController::PlaySound(cheer);
}

}  // namespace

REGISTER(TextEffects);

// The sound is the same for either bowler, so the argument goes unused.
void TextEffects::ShowFalse(bool) {
  AudioController::PlaySound("ex_slight_fright_3");
  RestartRoutine(_routine, CallOut("Miss", {}));
  _sounds->MissHitParticle();
}

void TextEffects::ShowSpare(bool isPlayer) {
  Celebrate(isPlayer, "zumclub_29", "ex_delight_2");
  RestartRoutine(_routine, CallOut(LocalizationManager::GetString("bowling_spare"), _spareParticle));
}

void TextEffects::ShowStrike(bool isPlayer) {
  Celebrate(isPlayer, "zumclub_30", "ex_delight_2");
  RestartRoutine(_routine, CallOut(LocalizationManager::GetString("bowling_strike"), _strikeParticle));
}

void TextEffects::ShowSplit(bool isPlayer) {
  Celebrate(isPlayer, "zumclub_28", "ex_pleasure_5");
  RestartRoutine(_routine, CallOut(LocalizationManager::GetString("bowling_split"), {}));
}

// Both arguments are taken by value because the routine outlives the call that starts it, and a
// reference to a temporary word would dangle after the first wait.
Routine TextEffects::CallOut(std::string word, Ref<Particles> particles) {
  if (particles) particles->Play();
  co_await NextFrame();
  _canvas->SetEnabled(true);
  PlayAnimation();
  _text->text = word;
  co_await Seconds(kPopSeconds);
  _sounds->SecondContact(1);
  co_await Seconds(kHoldSeconds);
  // Lowering the flag comes before the last wait, and the canvas stays on for that half second so
  // that the closing animation can be seen. From canvas on to canvas off takes 0.2 + 1.3 + 0.5 = 2
  // seconds.
  _animator->SetFlag("Show", false);
  co_await Seconds(kFadeSeconds);
  _canvas->SetEnabled(false);
  if (particles) particles->Stop();
}

}  // namespace Bowling
