// The game's sound effects.
#pragma once

#include "engine/prelude.h"
#include "media/audio/audio_controller.h"

namespace Game::SportClub::StackJump::Scripts::inline Core::AudioMaterials {

// The names in one array are variants of one sound, for PlayOneOf to choose from.
inline constexpr std::array PillowSpawn{"SFX_pillow_in_1", "SFX_pillow_in_2", "SFX_pillow_in_3"};
inline constexpr std::array Landing{"SFX_landing_1", "SFX_landing_2", "SFX_landing_3"};
inline constexpr std::array Jumps{"SFX_jump_1", "SFX_jump_2", "SFX_jump_3"};
inline constexpr std::string_view PILLOW_HIT = "SFX_pillow_hit", NEW_RECORD = "SFX_new_record", JET = "SFX_jet",
                                  TAKE_DIAMOND = "SFX_take_crystal", TAKE_HEART = "SFX_take_heart",
                                  LOSS_HEART = "SFX_heart_crack";

// Works for any list whose elements convert to a string_view, so it serves both the arrays above
// and lists from elsewhere, such as the exclamations of JumpExclamation.
template <class Names>
void PlayOneOf(const Names& names) {
  AudioController::PlaySound(std::string_view(Random::Pick(names)));
}

}  // namespace Game::SportClub::StackJump::Scripts::inline Core::AudioMaterials
