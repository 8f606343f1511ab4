// Paint by numbers is authored as layered artwork: a layer file (JSON) lists the outline drawing and, for every
// region, the pictures of its coloured shapes with their colours and places, and a sheet beside it draws those
// pictures, each named as in the file. The reader parses the file and may merge colours that are nearly alike; the
// builder turns the result into the picture's template, with its parts numbered by their colours.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "cook/step.h"
#include "engine/core/math.h"

namespace cook {

inline constexpr float PIXELS_PER_UNIT = 100;

struct DeParserContour {
  std::string name;
  float left = 0, top = 0;
};

struct SubLayerColor {
  std::string name;
  engine::Vec2 partPos;  // pixels from the artwork's top left, y down
  engine::Color color;
};

struct LayerColor {
  std::string layerName;
  std::vector<engine::Color> colors;  // the distinct colours of its sub-layers, in order of first appearance
  engine::Vec2 textPos;
  float sizeOfText = 0;
  std::vector<SubLayerColor> subLayerColors;
  Origin origin;
};

// The layer file, parsed.
class DeParser {
 public:
  bool isNeedColorConcatenation = false;
  float rateOfSimilar = 0.05f;
  DeParserContour contour;
  std::vector<LayerColor> layerColors;

  // Throws DataError, naming the file, for a file that is no layer file or that names two layers alike.
  void DeParsing(const Data& colorFile);

  // The mean difference of the three colour channels; alpha is left out.
  static float SimilarColorsRate(engine::Color c1, engine::Color c2);
  // Most used first, keeping the order among the equally used, each once.
  static std::vector<engine::Color> SortColorsByUsage(const std::vector<engine::Color>& colors);
  // Each colour takes the value of an earlier one that is nearer than `rate`; then each is kept once.
  static std::vector<engine::Color> ColorConcatenation(std::vector<engine::Color> colors, float rate);
  // Gives the layers of one colour the merged palette's colour that they are like.
  void DeParserColorConcatenation();
  // HTML notation: #rgb, #rgba, #rrggbb, #rrggbbaa or a colour's name. Anything else is transparent black.
  static engine::Color ParseHtmlColor(std::string_view text);
};

// Builds the template "Puzzle_<id>" from the parsed file and the names that the sheet draws.
class PuzzleHandler {
 public:
  // `folder` is where the sheet lies, from content/.
  PuzzleHandler(const DeParser& puzzleDatabase, std::set<std::string> pictures, std::string folder)
      : puzzleDatabase(puzzleDatabase), _pictures(std::move(pictures)), _folder(std::move(folder)) {}

  Data InitPuzzleEditor() const;

 private:
  Data PuzzlePartSetup(const SubLayerColor& subLayer, int sortOrder) const;
  Data TextSetup(const LayerColor& layer, int id) const;
  std::string PictureName(std::string_view id) const;

  const DeParser& puzzleDatabase;
  std::set<std::string> _pictures;
  std::string _folder;
};

}  // namespace cook
