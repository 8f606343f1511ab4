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

// A colour and how often it occurs among the layers of one colour.
struct ColorDuplicates {
  engine::Color color;
  int count = 0;
  operator engine::Color() const { return color; }  // NOLINT(google-explicit-constructor): a counted colour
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

// The parts whose layers have exactly these colours, in this order: they share a number.
struct ColouringPartMassive {
  std::vector<engine::Color> Colors;
  std::vector<size_t> PuzzleParts;  // places in the file's list of layers
};

// Builds the template "Puzzle_<id>" from the parsed file and the pictures that the sheet draws.
class PuzzleHandler {
 public:
  // The node under which the parts lie, and the picture of the outline drawing beside them.
  static constexpr std::string_view PartsHolder = "PartsHolder";

  // `pictures` is what GenerateLayersDictionary found; `folder` is where the sheet lies, from content/.
  PuzzleHandler(const DeParser& puzzleDatabase, std::set<std::string> pictures, std::string folder)
      : puzzleDatabase(puzzleDatabase), _pictures(std::move(pictures)), _folder(std::move(folder)) {}

  // The names of the pictures that a sheet draws: its top elements. Throws DataError, naming the sheet, when two are
  // named alike, since a layer could not tell which is its own.
  static std::set<std::string> GenerateLayersDictionary(const std::string& sheet, const Origin& origin);

  Data InitPuzzleEditor() const;

 private:
  // The number of each layer, by the order in which its list of colours first appears.
  std::vector<int> NumbersOfLayers() const;
  Data PuzzlePartSetup(const SubLayerColor& subLayer, int sortOrder) const;
  Data TextSetup(const LayerColor& layer, int id) const;
  std::string PictureName(std::string_view id) const;

  const DeParser& puzzleDatabase;
  std::set<std::string> _pictures;
  std::string _folder;
};

}  // namespace cook
