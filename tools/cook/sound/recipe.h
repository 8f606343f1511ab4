// A recipe is a sound effect written as steps that are mixed together. A step is a tone, a noise, some instrument
// notes or a named block of further steps, with options that place, bend and repeat it:
//
//   [splash, bubble at=0.2 x=5 every=0.08 vary=0.3, notes harp C5 E G gain=0.4]
#pragma once

#include <map>
#include <memory>
#include <string>

#include "cook/sound/recording.h"
#include "engine/core/data.h"

namespace cook {

using Blocks = std::map<std::string, engine::Data, std::less<>>;  // the steps of each, by name

class Recipe {
 public:
  // Throws DataError.
  Recipe(const engine::Data& source, const Blocks& library);

  // The text of the blocks that it is built from: when that changes, so does the sound.
  const std::string& BlocksUsed() const { return _blocks_used; }
  Recording Render() const;
  bool Loops() const { return _loop_seconds > 0; }

  struct Step;

 private:
  std::shared_ptr<const Step> _whole;
  float _loop_seconds = 0;
  std::string _blocks_used;
};

}  // namespace cook
