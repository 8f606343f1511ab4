/*
 * Cooks one paint-by-numbers layer file and its sheet into a template. CookLayerFile sets the
 * merge options, has DeParser read the layers, collects the ids of the pictures in the sheet and
 * hands both to PuzzleHandler, which returns the node tree. The parser's colour lists are what tie
 * the halves together: layers with equal lists get the same number, so any merging of similar
 * colours has to be finished before the template is built. Names tie the rest: a shape is drawn
 * only if the sheet has an element with its id.
 */
#include "cook/puzzles/puzzle_builder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace cook {
namespace {

using engine::Color;
using engine::Vec2;

// The canvas of the artwork, 1024 pixels square, is centred on the template's origin.
constexpr float kCanvas = 1024;
constexpr std::string_view kPictureLayer = "Picture_NumbersPainting";
// Shapes are ordered from 1 upwards, so the outline's order is lower than that of every shape.
constexpr int kContourOrder = -100;
// Higher than the shapes' orders as long as a layer has fewer than 50 of them, since a layer's
// first shape takes the number of its shapes as its order.
constexpr int kLabelOrder = 50;
constexpr std::string_view kClasses = "NumbersPainting::Scripts::";
// Unless the sheet draws one of its own.
constexpr std::string_view kHighlight = "/minigames/art/numbers_painting/art/highlight";

std::string Class(std::string_view name) { return fmt::format("{}{}", kClasses, name); }

bool AreEqual(Color c1, Color c2) {
  const float dr = c1.r - c2.r, dg = c1.g - c2.g, db = c1.b - c2.b, da = c1.a - c2.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Appends only when no equal colour is there yet, so the list keeps the order of first appearance.
// NumbersOfLayers depends on that order when it compares lists.
void AddOnce(std::vector<Color>& colors, Color color) {
  if (std::ranges::find(colors, color) == colors.end()) colors.push_back(color);
}

std::vector<Color> DroppingDuplicates(const std::vector<Color>& colors) {
  std::vector<Color> once;
  for (const Color color : colors) AddOnce(once, color);
  return once;
}

// An empty result lets ParseHtmlColor turn down the whole text when a single character is no hex
// digit.
std::optional<int> HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return std::nullopt;
}

// Writes red, green and blue as hex and alpha as a separate number. Rounding, rather than cutting
// off, brings a parsed channel back to its own byte: 0x80 is read as 128/255 and written as 80
// again. The clamp keeps every channel at two digits.
Data ColorData(Color color) {
  const auto byte = [](float channel) { return int(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
  return Data::List{fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b)), color.a};
}

// Pixels run down from the artwork's top left while units run up, hence the minus: pixel (250,
// 100) becomes (2.5, -1). The result is relative to the parts holder, which InitPuzzleEditor puts
// at the canvas's top left corner.
Data Position(Vec2 pixels) { return Data::List{pixels.x / PIXELS_PER_UNIT, -pixels.y / PIXELS_PER_UNIT}; }

}  // namespace

Color DeParser::ParseHtmlColor(std::string_view text) {
  // The lookup is case-sensitive: "Red" is not found, has no leading # either, and so comes out as
  // clear.
  static const std::map<std::string, unsigned, std::less<>> kNames = {
      {"black", 0x000000}, {"white", 0xffffff},  {"red", 0xff0000},    {"lime", 0x00ff00},    {"green", 0x008000},
      {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"cyan", 0x00ffff},   {"magenta", 0xff00ff}, {"gray", 0x808080},
      {"grey", 0x808080},  {"orange", 0xffa500}, {"purple", 0x800080}, {"pink", 0xffc0cb},    {"brown", 0xa52a2a}};
  if (text == "clear") return engine::kClear;
  if (const auto named = kNames.find(text); named != kNames.end()) return Color::Hex(named->second);
  if (!text.starts_with('#')) return engine::kClear;
  text.remove_prefix(1);
  const size_t digits = text.size();
  if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return engine::kClear;
  // Three or four digits mean one per channel, six or eight mean two.
  const size_t per_channel = digits <= 4 ? 1 : 2;
  // Alpha starts at 1 and keeps that value when the text has only three channels, as in #rgb or
  // #rrggbb.
  float channels[4] = {1, 1, 1, 1};
  for (size_t channel = 0; channel * per_channel < digits; ++channel) {
    int value = 0;
    for (size_t digit = 0; digit < per_channel; ++digit) {
      const std::optional<int> read = HexDigit(text[channel * per_channel + digit]);
      if (!read) return engine::kClear;
      value = value * 16 + *read;
    }
    // A single digit stands for itself doubled, and 17 does that: 8 becomes 136, which is 0x88,
    // and f becomes 255.
    channels[channel] = float(per_channel == 1 ? value * 17 : value) / 255;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

void DeParser::DeParsing(const Data& colorFile) {
  const Data& contour_data = colorFile.Require("contour");
  contour = {contour_data.Require("name").Text(), contour_data.Require("left").Float(),
             contour_data.Require("top").Float()};
  // Starts afresh, so a parser that is used again does not keep the layers of the file before.
  layerColors.clear();
  std::set<std::string> names;
  for (const Data& layer : colorFile.Require("layers").Items()) {
    LayerColor& parsed = layerColors.emplace_back();
    parsed.layerName = layer.Require("name").Text();
    parsed.origin = layer.Where();
    if (!names.insert(parsed.layerName).second) {
      // Both would keep their colouring under one stored key, and the second would never come back.
      layer.Fail(fmt::format("two layers are named {}", parsed.layerName));
    }
    parsed.textPos = {layer.Require("text_left").Float(), layer.Require("text_top").Float()};
    parsed.sizeOfText = layer.Require("text_size").Float();
    for (const Data& sub_layer : layer.Require("sub_layers").Items()) {
      const Color color = ParseHtmlColor(sub_layer.Require("color").Text());
      parsed.subLayerColors.push_back(
          {sub_layer.Require("name").Text(),
           {sub_layer.Require("sub_layer_left").Float(), sub_layer.Require("sub_layer_top").Float()},
           color});
      // Here the layer's distinct colours build up, while subLayerColors keeps one entry for each
      // shape, repeats included.
      AddOnce(parsed.colors, color);
    }
  }
  // Has to come last, because the palette is made from the colours of all the layers.
  if (isNeedColorConcatenation) DeParserColorConcatenation();
}

// Black against white gives 1. #ff0000 against #f00000 gives 15/255/3, about 0.02, which is under
// the default rate of 0.05, so those two would merge.
float DeParser::SimilarColorsRate(Color c1, Color c2) {
  return (std::abs(c1.r - c2.r) + std::abs(c1.g - c2.g) + std::abs(c1.b - c2.b)) / 3;
}

// Each occurrence is counted against the whole list, sorted by its count, and only then are
// repeats dropped. Red, blue, red gets the counts 2, 1, 2, is sorted to red, red, blue and ends as
// red, blue.
std::vector<Color> DeParser::SortColorsByUsage(const std::vector<Color>& colors) {
  std::vector<ColorDuplicates> counted;
  for (const Color color : colors) {
    counted.push_back({color, int(std::ranges::count_if(colors, [&](Color other) { return AreEqual(color, other); }))});
  }
  std::ranges::stable_sort(counted, std::greater<>(), &ColorDuplicates::count);
  return DroppingDuplicates({counted.begin(), counted.end()});
}

// The order of the input decides which colour survives, so the caller passes the most used first.
// Greys of 0.50, 0.54 and 0.58 at a rate of 0.05 give 0.50 and 0.58: the second turns into the
// first before the third is compared with it, so likeness does not pass along a chain. The colours
// that remain are at least `rate` apart.
std::vector<Color> DeParser::ColorConcatenation(std::vector<Color> colors, float rate) {
  for (size_t i = 0; i < colors.size(); ++i) {
    for (size_t j = i + 1; j < colors.size(); ++j) {
      if (rate > SimilarColorsRate(colors[i], colors[j])) colors[j] = colors[i];
    }
  }
  return DroppingDuplicates(colors);
}

// Layers with several colours neither add to the palette nor change. The others take the first
// palette colour that is near enough, which need not be the nearest.
void DeParser::DeParserColorConcatenation() {
  std::vector<Color> singles;
  for (const LayerColor& layer : layerColors) {
    if (layer.colors.size() == 1) singles.push_back(layer.colors.front());
  }
  const std::vector<Color> palette = ColorConcatenation(SortColorsByUsage(singles), rateOfSimilar);
  for (LayerColor& layer : layerColors) {
    if (layer.colors.size() != 1) continue;
    for (const Color color : palette) {
      // The loop can run on after a match: palette colours are at least rateOfSimilar apart, so
      // once the layer has taken one, no other passes this test.
      if (!(rateOfSimilar > SimilarColorsRate(layer.colors.front(), color))) continue;
      layer.colors.front() = color;
      // As it has always been: only the first shape of the layer is recoloured.
      if (!layer.subLayerColors.empty()) layer.subLayerColors.front().color = color;
    }
  }
}

// Gives one number for each entry of layerColors, so callers can use the same index for both. With
// the layers Contour, red, blue, red the result is -1, 0, 1, 0. Lists must match in order too: red
// then blue is a different group from blue then red.
std::vector<int> PuzzleHandler::NumbersOfLayers() const {
  const std::vector<LayerColor>& layers = puzzleDatabase.layerColors;
  std::vector<ColouringPartMassive> groups;
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    if (layers[layer].layerName == "Contour") continue;
    auto group = std::ranges::find(groups, layers[layer].colors, &ColouringPartMassive::Colors);
    // Inserting may move the vector's storage, so the iterator is taken anew from insert.
    if (group == groups.end()) group = groups.insert(groups.end(), {layers[layer].colors, {}});
    group->PuzzleParts.push_back(layer);
  }
  std::vector<int> numbers(layers.size(), -1);
  for (size_t number = 0; number < groups.size(); ++number) {
    for (const size_t layer : groups[number].PuzzleParts) numbers[layer] = int(number);
  }
  return numbers;
}

Data PuzzleHandler::InitPuzzleEditor() const {
  Data::List holder;
  const DeParserContour& contour = puzzleDatabase.contour;
  // The outline needs both: a picture of that name in the sheet and a contour entry that carries
  // the name.
  if (_pictures.contains("Contour") && contour.name == "Contour") {
    holder.emplace_back(
        Data::Map{{"node", "Contour"},
                  {"at", Position({contour.left, contour.top})},
                  {"layer", kPictureLayer},
                  {"Sprite", Data::Map{{"picture", PictureName("Contour")}, {"order", kContourOrder}}}});
  }

  const std::vector<int> numbers = NumbersOfLayers();
  for (size_t index = 0; index < puzzleDatabase.layerColors.size(); ++index) {
    const LayerColor& layer = puzzleDatabase.layerColors[index];
    if (layer.layerName == "Contour") continue;
    Data::List children;
    const int count = int(layer.subLayerColors.size());
    for (int k = 0; k < count; ++k) {
      const SubLayerColor& sub_layer = layer.subLayerColors[size_t(k)];
      // The first shape listed gets the highest order: three shapes get 3, 2 and 1. One without a
      // picture in the sheet is left out, and the others keep their orders.
      if (_pictures.contains(sub_layer.name)) children.push_back(PuzzlePartSetup(sub_layer, count - k));
    }
    // Added even when no shape was, and under the node name "Label", which the part's "text" path
    // below refers to.
    children.push_back(TextSetup(layer, numbers[index]));
    Data part = Data::Map{{"node", layer.layerName},
                          {Class("PuzzlePart"),
                           Data::Map{{"id", numbers[index]}, {"m_SizeOfText", layer.sizeOfText}, {"text", "./Label"}}},
                          {"children", std::move(children)}};
    holder.push_back(std::move(part));
  }

  // 1024 pixels are 10.24 units, so the top left corner is at (-5.12, 5.12).
  const Vec2 corner(-kCanvas / 2 / PIXELS_PER_UNIT, kCanvas / 2 / PIXELS_PER_UNIT);
  // The path to the parts and the holder node's name both come from PartsHolder and have to agree.
  return Data::Map{
      {Class("Puzzle"), Data::Map{{"PuzzleParts", fmt::format("./{}/*", PartsHolder)}, {"PaintingWriter", "."}}},
      {Class("PaintingWriter"), Data::Map{}},
      {"children",
       Data::List{
           Data::Map{{"node", std::string(PartsHolder)},
                     {"at", Data::List{corner.x, corner.y}},
                     {"children", std::move(holder)}},
           // What shows through the masks of the chosen number's shapes.
           Data::Map{{"node", "Highlight"},
                     {"Sprite", Data::Map{{"picture", _pictures.contains("highlight") ? PictureName("highlight")
                                                                                      : std::string(kHighlight)},
                                          {"fit", "Tiled"},
                                          {"size", Data::List{kCanvas / PIXELS_PER_UNIT, kCanvas / PIXELS_PER_UNIT}},
                                          {"masking", "Inside"}}}}}}};
}

// Mask, sprite and collider share one picture. Only the outer mask node has a position, so the
// shape inside it lies exactly on its mask. The mask starts disabled.
Data PuzzleHandler::PuzzlePartSetup(const SubLayerColor& subLayer, int sortOrder) const {
  Data shape = Data::Map{{"node", subLayer.name},
                         {"layer", kPictureLayer},
                         {"Sprite", Data::Map{{"picture", PictureName(subLayer.name)}, {"order", sortOrder}}},
                         {"PolygonCollider", Data::Map{{"picture", PictureName(subLayer.name)}}},
                         {Class("SublayerPart"), Data::Map{{"colorOfSublayer", ColorData(subLayer.color)}}}};
  return Data::Map{{"node", "Mask of layer: " + subLayer.name},
                   {"at", Position(subLayer.partPos)},
                   {"Mask", Data::Map{{"picture", PictureName(subLayer.name)}, {"enabled", false}}},
                   {"children", Data::List{std::move(shape)}}};
}

// The folder "a/b" and the id "sky" give "/a/b/sky"; an empty folder gives "/sky", without a
// doubled slash.
std::string PuzzleHandler::PictureName(std::string_view id) const {
  return fmt::format("/{}{}{}", _folder, _folder.empty() ? "" : "/", id);
}

// Ids count from 0 but the player sees numbers from 1, so id 0 is labelled "1".
Data PuzzleHandler::TextSetup(const LayerColor& layer, int id) const {
  return Data::Map{
      {"node", "Label"},
      {"at", Position(layer.textPos)},
      {"layer", kPictureLayer},
      {"WorldText",
       Data::Map{
           {"text", std::to_string(id + 1)}, {"size", layer.sizeOfText}, {"order", kLabelOrder}, {"color", "ink"}}}};
}

// Looks only at direct children of the root element and passes over those without an id. A sheet
// that does not parse gives an empty set, with which InitPuzzleEditor leaves out the shapes and
// the outline.
std::set<std::string> PuzzleHandler::GenerateLayersDictionary(const std::string& sheet, const Origin& origin) {
  std::set<std::string> ids;
  pugi::xml_document document;
  if (!document.load_string(sheet.c_str())) return ids;
  for (const pugi::xml_node element : document.document_element().children()) {
    const pugi::xml_attribute id = element.attribute("id");
    if (id && !ids.insert(id.value()).second) {
      throw DataError(origin, fmt::format("the sheet draws two pictures named {}", id.value()));
    }
  }
  return ids;
}

namespace {

// Puzzle_3.layers.json, beside the sheet Puzzle_3.svg, becomes the template Puzzle_3.
void CookLayerFile(Job& job) {
  const Data file = Data::FromJson(job.Text());
  DeParser parser;
  // Both options must be set before DeParsing, which does the merging as its last step. If absent,
  // the parser's defaults stand.
  if (const Data* merge = file.Find("merge_similar_colors")) parser.isNeedColorConcatenation = merge->Bool();
  if (const Data* rate = file.Find("rate_of_similar")) parser.rateOfSimilar = rate->Float();
  try {
    parser.DeParsing(file);
  } catch (const DataError& error) {
    // Thrown again with the layer file as its origin, so that the message names the file.
    throw DataError(Origin::At(job.File(), 1), error.what());
  }
  const std::string folder = std::filesystem::path(job.File()).parent_path().generic_string();
  const std::string sheet_file = (folder.empty() ? "" : folder + "/") + job.Stem() + ".svg";
  const std::string sheet = job.Read(sheet_file, Origin::At(job.File(), 1));
  const std::set<std::string> pictures = PuzzleHandler::GenerateLayersDictionary(sheet, Origin::At(sheet_file, 1));
  // PuzzleHandler keeps a reference to the parser, which therefore has to outlive it; here both
  // last until the template is built.
  job.Add("template", job.Name("/" + job.Stem()), PuzzleHandler(parser, pictures, folder).InitPuzzleEditor());
}

const Step kLayerFiles(".layers.json", 1, CookLayerFile);

}  // namespace
}  // namespace cook
