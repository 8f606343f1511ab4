/*
 * Runs two endless light displays as routines begun on the first frame. The garland keeps a single
 * routine that walks its list of clips from a shared index, and a change of clip moves the index
 * and restarts that routine. The piano runs its tune and its light buttons side by side, and the
 * tune starts chords and left-hand notes that sound over one another.
 */
#include "clubs/shared/light_shows.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/render/particles/particles.h"

REGISTER(Garland);
REGISTER(GlowingPianoKeys);

namespace {

constexpr int kFewestRepeats = 2, kMostRepeats = 4;

// The highest key named in the chords is 23, so at least 24 keys keep every index in range.
constexpr size_t kKeysNeeded = 24;
constexpr int kLeftHandKeys = 12, kLeftHandNotes = 5;
constexpr float kRunStep = 0.05f, kChordStep = 1, kLeftHandStep = 0.2f, kButtonStep = 0.5f;
constexpr GlowingPianoKeys::Chord kVerse[] = {{18, 20, 22}, {13, 15, 17}, {15, 17, 19}, {22, 20, 19},
                                              {14, 15, 18}, {19, 21, 23}, {15, 17, 18}};
constexpr GlowingPianoKeys::Chord kLeadIn = {17, 19, 21};
constexpr std::span<const GlowingPianoKeys::Chord> kRefrain(kVerse, 4);

}  // namespace

void Garland::OnFirstFrame() {
  animationClips = animator->Names();
  std::erase_if(animationClips, [](const std::string& name) { return name.find("off") != std::string::npos; });
  if (animationClips.empty()) return;
  // The upper bound is left out of the draw, so this is always a valid index.
  _currentAnimIndex = Random::Int(0, static_cast<int>(animationClips.size()));
  RestartRoutine(_playCycleAnimationSequence, PlayCycleAnimationSequence());
}

void Garland::ChangeToNextAnimation() {
  if (animationClips.empty()) return;
  _currentAnimIndex = (_currentAnimIndex + 1) % animationClips.size();
  RestartRoutine(_playCycleAnimationSequence, PlayCycleAnimationSequence());
}

Routine Garland::PlayCycleAnimationSequence() {
  for (;; _currentAnimIndex = (_currentAnimIndex + 1) % animationClips.size()) {
    const std::string& clip = animationClips[_currentAnimIndex];
    for (int left = Random::Int(kFewestRepeats, kMostRepeats + 1); left > 0; --left) {
      animator->Play(clip);
      co_await Seconds(animator->LengthOf(clip));
    }
  }
}

void GlowingPianoKeys::CheckAuthoring() {
  if (_pfxPianoKeys.size() < kKeysNeeded || _pfxPianoLightButtons.empty()) {
    throw std::runtime_error("the tune needs 24 keys and a light button");
  }
}

void GlowingPianoKeys::OnFirstFrame() {
  StartRoutine(PlayKeys());
  StartRoutine(PlayLightButtons());
}

Routine GlowingPianoKeys::PlayKeys() {
  for (;;) {
    co_await PlayRunUpAndDown();
    co_await PlayChords(kVerse);
    StartRoutine(PlayChord(kLeadIn));
    // Only half a chord's time passes, so all the keys flash while the lead-in's left hand is
    // still playing.
    co_await Seconds(kChordStep / 2);
    for (const Ref<Particles>& key : _pfxPianoKeys) key->Play();
    co_await PlayChords(kRefrain);
  }
}

Routine GlowingPianoKeys::PlayRunUpAndDown() {
  const size_t keys = _pfxPianoKeys.size();
  for (size_t step = 0; step < 2 * keys; ++step) {
    co_await Seconds(kRunStep);
    // With 24 keys, steps 0 to 23 climb; step 24 gives 48 - 1 - 24 = 23, so the top key plays
    // twice before the run descends to 0.
    _pfxPianoKeys[step < keys ? step : 2 * keys - 1 - step]->Play();
  }
}

Routine GlowingPianoKeys::PlayChords(std::span<const Chord> chords) {
  for (const Chord& chord : chords) {
    // Not awaited, so the beat stays at one second whatever the chord does; its five left-hand
    // notes, 0.2 seconds apart, fill that second.
    StartRoutine(PlayChord(chord));
    co_await Seconds(kChordStep);
  }
}

Routine GlowingPianoKeys::PlayChord(Chord chord) {
  StartRoutine(PlayLeftHand());
  co_await Seconds(kRunStep);
  for (const int key : chord) _pfxPianoKeys[key]->Play();
}

Routine GlowingPianoKeys::PlayLeftHand() {
  for (int note = 0; note < kLeftHandNotes; ++note) {
    co_await Seconds(kLeftHandStep);
    _pfxPianoKeys[Random::Int(0, kLeftHandKeys)]->Play();
  }
}

Routine GlowingPianoKeys::PlayLightButtons() {
  for (;;) {
    co_await Seconds(kButtonStep);
    Random::Pick(_pfxPianoLightButtons)->Play();
  }
}
