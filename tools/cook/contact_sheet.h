// A grid of labelled cells for an author to look at, drawn by the game's own renderer.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cook/step.h"
#include "engine/render/drawable.h"

namespace cook {

// The words of a sheet's command line: patterns and `option=value`s, in any order.
struct SheetArguments {
  explicit SheetArguments(Command::Arguments words);

  std::string Text(const std::string& option) const { return options.contains(option) ? options.at(option) : ""; }
  int Number(const std::string& option, int otherwise) const;  // at least 1

  std::vector<std::string> patterns;
  std::map<std::string, std::string> options;
};

// As the shell matches file names, but * matches slashes too.
bool MatchesPattern(const std::string& pattern, const std::string& name);

struct SheetCell {
  std::string label;
  engine::Ref<engine::Drawable> drawable;
  engine::Rect area;  // of the world, to be fitted into the cell
};

void WriteContactSheet(const std::string& file, const std::vector<SheetCell>& cells, engine::IVec2 cell_pixels,
                       int columns);

}  // namespace cook
