// The levels of picture quality that a game offers, lowest first, and the one in force. The renderer has one way to
// draw, so there is one level unless the game names more and acts on them itself.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

class Quality {
 public:
  static inline std::vector<std::string> level_names = {"Normal"};

  static int HighestLevel() { return static_cast<int>(level_names.size()) - 1; }
  static int Level() { return _level; }
  static void SetLevel(int level) { _level = std::clamp(level, 0, HighestLevel()); }

 private:
  static inline int _level = 0;
};

}  // namespace engine
