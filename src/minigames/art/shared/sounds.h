// Sounds with a choice of clips: one at random, or one at random no faster and no thicker than a limit.
#pragma once

#include "toolkit/components/single_sound.h"

namespace ConeGame {

class RandomSound : public Sound {
 public:
  AUTHORED(RandomSound, Sound, _clipsNames);

  PlayingSound PlaySound() override;

 protected:
  std::vector<SoundName> _clipsNames;
};

// For a sound that its caller asks for every frame, like a brush scrubbing: a new one at most every `_minInterval`
// seconds, and never more than `_maxSounds` at once.
class FastRepeatingSound : public Sound {
 public:
  AUTHORED(FastRepeatingSound, Sound, _minInterval, _maxSounds, _clipsNames);

  PlayingSound PlaySound() override;
  void Increase() { ++_counter; }
  void Decrease() { _counter = std::max(0, _counter - 1); }
  int Playing() const { return _counter; }

 private:
  void OnFrame() override;

  float _minInterval = 0.1f;
  int _maxSounds = 3;
  std::vector<SoundName> _clipsNames;
  float _last = 0;
  int _counter = 0;
};

}  // namespace ConeGame
