// The same play on another shape of screen, each shape with stored settings of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/player.h"

inline PlayOptions AtScreenSize(PlayOptions options, const char* size) {
  options.arguments = {"--size", size};
  options.data_folder = size;
  return options;
}

// Each node that the query finds shows whole on the screen or not at all, and lies clear of each part of the
// interface; what `passed_over` takes (what runs under everything, as a wall or a floor) is not looked at. Gives how
// many show.
inline int ExpectWholeOrOffAndClearOf(Player& child, const std::string& query, const std::vector<SeenNode>& interface,
                                      const std::function<bool(const SeenNode&)>& passed_over) {
  const engine::Rect whole{{0, 0}, child.ScreenSize()};
  int shown = 0;
  for (const SeenNode& thing : child.FindAll(query)) {
    if (!thing.bounds || passed_over(thing) || !thing.bounds->Overlaps(whole)) continue;
    ++shown;
    EXPECT_TRUE(whole.Contains(thing.bounds->min) && whole.Contains(thing.bounds->max)) << thing.path << " is cut";
    for (const SeenNode& part : interface) {
      EXPECT_TRUE(part.bounds) << part.path;
      if (part.bounds) EXPECT_FALSE(thing.bounds->Overlaps(*part.bounds)) << thing.path << " under " << part.path;
    }
  }
  return shown;
}
