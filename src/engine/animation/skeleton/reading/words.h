// The short phrases of skeleton files ("hand_l -60 200, head 8, smile") as words and numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/math.h"

namespace engine {

// Blanks and commas part the words.
class Words {
 public:
  explicit Words(std::string_view text);
  // Null has no words, and a list those of all its items.
  explicit Words(const Data& phrase);

  bool AtEnd() const { return _next == _words.size(); }
  const std::string& Take() { return _words[_next++]; }
  std::vector<std::string> TakeRest() { return {_words.begin() + std::exchange(_next, _words.size()), _words.end()}; }
  // The numbers up to the next word.
  std::vector<float> TakeNumbers();

 private:
  void Append(std::string_view text);

  std::vector<std::string> _words;
  size_t _next = 0;
};

std::optional<float> AsNumber(std::string_view word);
// Throws, pointing at `where`, when the word is no number.
float RequireNumber(std::string_view word, const Data& where);

// "[x, y]"; null is the origin.
Vec2 ReadPoint(const Data& point);

// The two of a pair are named alike but for these endings: the left and the right as drawn.
inline constexpr std::string_view kLeftEnding = "_l";
inline constexpr std::string_view kRightEnding = "_r";

// "hand_r" for "hand_l" and the reverse; any other name as it is.
std::string TwinName(std::string_view name);

}  // namespace engine
