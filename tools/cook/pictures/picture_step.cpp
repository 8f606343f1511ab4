// Turns drawings and lists of emoji into pictures. Their texels stay in the cache until atlas_pass.cpp packs them.
#include <sstream>

#include <fmt/format.h>

#include "cook/parallel.h"
#include "cook/pictures/drawing.h"
#include "cook/pictures/emoji.h"
#include "cook/pictures/outline.h"
#include "cook/pictures/raster.h"
#include "engine/render/picture.h"

namespace cook {
namespace {

using engine::kPixelsPerUnit;
using engine::Rect;
using engine::Vec2;

constexpr int kVersion = 4;

// One picture to be drawn. Lengths are the drawing's pixels, y down.
struct Order {
  std::string name, markup;
  Origin origin;
  std::optional<Rect> box;    // its ink if none
  // Read only when there is no share.
  Vec2 pivot;                 // a point of the drawing,
  std::optional<Vec2> share;  // or a fraction of the box from its bottom left
  // Empty, or one, two or four widths, which Describe spreads over the four sides.
  std::vector<float> border;
  float density = 1;
  int outline = 0;    // the most corners of its traced outline; none if 0
  bool tile = false;  // laid side by side: each edge goes on from the opposite one
};

// Puts an order and its raster into the form the engine loads: lengths in units instead of pixels,
// and places as fractions of the box from its bottom left, y up. The box is the frame that was
// asked for, while the raster may cover only the inked part of it; "trim" says which part.
Data Describe(const Order& order, const std::string& raster_file, const Raster& raster) {
  const Rect box = order.box.value_or(raster.box);
  // Flips y as well: in a box from (0, 0) to (100, 50), the point (25, 10) becomes (0.25, 0.8).
  const auto fraction = [&](Vec2 point) { return Vec2(point.x - box.min.x, box.max.y - point.y) / box.Size(); };
  const Vec2 size = box.Size() / kPixelsPerUnit, pivot = order.share.value_or(fraction(order.pivot));
  // The top of the raster has the larger fraction after the flip, so "trim" takes its lower y from
  // bottom_right and its upper y from top_left.
  const Vec2 top_left = fraction(raster.box.min), bottom_right = fraction(raster.box.max);
  Data description = Data::Map{{"raster", raster_file},
                               {"texels", Data::List{raster.size.x, raster.size.y}},
                               {"size", Data::List{size.x, size.y}},
                               {"pivot", Data::List{pivot.x, pivot.y}},
                               {"trim", Data::List{top_left.x, bottom_right.y, bottom_right.x, top_left.y}}};
  if (raster.opaque) description.Set("opaque", true);
  if (order.tile) description.Set("tile", true);
  if (!order.border.empty()) {
    Data::List sides;
    // Fewer than four numbers repeat in turn: "4 8" gives 4, 8, 4, 8.
    for (size_t side = 0; side < 4; ++side)
      sides.emplace_back(order.border[side % order.border.size()] / kPixelsPerUnit);
    description.Set("border", std::move(sides));
  }
  if (order.outline > 0) {
    // How many drawing pixels one texel spans. At density 2 that is about 0.5, so corner 30 of the
    // outline lies 15 pixels from the raster's edge.
    const Vec2 texel = raster.box.Size() / Vec2(raster.size);
    Data::List corners;
    for (const Vec2& corner : TraceOutline(raster.texels, raster.size, order.outline)) {
      // Corners end up in units from the pivot, y up, where TraceOutline gave texels from the top
      // left, y down.
      const Vec2 at = (fraction(raster.box.min + corner * texel) - pivot) * size;
      corners.emplace_back(Data::List{at.x, at.y});
    }
    description.Set("outline", std::move(corners));
  }
  return description;
}

// Draws in parallel, each task filling only its own slot, and then adds the results one after
// another, so that they are added in the order of `orders` whichever task finishes first.
void DrawAll(Job& job, const std::vector<Order>& orders) {
  std::vector<Data> descriptions(orders.size());
  InParallel(orders.size(), [&](size_t index) {
    const Order& order = orders[index];
    const Rect box = order.box.value_or(Rect());
    // Holds all that Raster::Draw is given. Pivot, border, tile and outline stay out of it, since
    // they change the description and not the texels.
    const std::string recipe =
        fmt::format("{} {} {} {} {} {}", box.min.x, box.min.y, box.max.x, box.max.y, order.density, order.markup);
    try {
      const std::string file =
          job.Stash(recipe, ".raster", [&] { return Raster::Draw(order.markup, order.box, order.density).Encode(); });
      // Only the tracing of an outline reads the texels; for other orders the header is enough and
      // nothing is unpacked.
      descriptions[index] = Describe(order, file, Raster::Decode(job.Store().Read(file), order.outline > 0));
    } catch (const std::runtime_error& error) {
      // Errors from the SVG or compression libraries know nothing of the source, so the picture's
      // name and place are added here.
      throw DataError(order.origin, fmt::format("the picture {}: {}", order.name, error.what()));
    }
  });
  for (size_t index = 0; index < orders.size(); ++index) {
    job.Add("picture", job.Name(orders[index].name), std::move(descriptions[index]), orders[index].origin);
  }
}

// The element if it has the attribute, else the <svg> round it.
pugi::xml_node Holder(const Drawing& drawing, pugi::xml_node element, const char* attribute) {
  // The element's own attribute wins even when its value switches something off, as outline="0"
  // does under an <svg> that sets one.
  return element.attribute(attribute) ? element : drawing.Root();
}

// variants="pink red=#f0505f" gives $name and $color; variants="#tones" takes the attributes of each child of that.
std::vector<Variables> VariantsOf(Drawing& drawing, pugi::xml_node element) {
  const pugi::xml_node holder = Holder(drawing, element, "variants");
  std::vector<Variables> variants;
  std::istringstream words(holder.attribute("variants").value());
  for (std::string word; words >> word;) {
    if (!word.starts_with('#')) {
      // Without "=" the position is npos, and npos + 1 wraps round to 0, so both parts are the
      // whole word: "pink" gives the name pink and the color pink, while "red=#f0505f" is split.
      const size_t equals = word.find('=');
      variants.push_back({{"name", word.substr(0, equals)}, {"color", word.substr(equals + 1)}});
      continue;
    }
    const pugi::xml_node table = drawing.Find(word.substr(1));
    if (!table.child("variant")) drawing.Fail(holder, fmt::format("there are no <variants id=\"{}\">", word.substr(1)));
    for (const pugi::xml_node row : table.children("variant")) {
      Variables& variant = variants.emplace_back();
      for (const pugi::xml_attribute attribute : row.attributes()) variant[attribute.name()] = attribute.value();
      if (!variant.contains("name")) drawing.Fail(row, "a variant needs a name");
    }
  }
  // One empty set stands for "no variants", so that AddOrders still makes one picture, under its
  // plain id.
  if (variants.empty()) variants.emplace_back();
  return variants;
}

// Reads all of an order but its name and markup. Density, outline, tile, box and pivot may be set
// once on the <svg> for every picture in it; a border counts only on the element itself.
Order ReadFrame(const Drawing& drawing, pugi::xml_node element) {
  const bool is_whole_file = element == drawing.Root();
  Order order;
  order.origin = drawing.Where(element);
  order.border = drawing.Numbers(element, "border", {1, 2, 4});
  // The list holds no number or one, so the loop works as an "if" and leaves the default alone
  // when the attribute is missing.
  for (const float density : drawing.Numbers(Holder(drawing, element, "density"), "density", {1}))
    order.density = density;

  for (const float corners : drawing.Numbers(Holder(drawing, element, "outline"), "outline", {1})) {
    // Zero passes, as it means no outline.
    if (corners != 0 && corners < 3) drawing.Fail(element, "an outline needs at least 3 corners");
    order.outline = int(corners);
  }

  const pugi::xml_node tiled = Holder(drawing, element, "tile");
  const std::string_view tile = tiled.attribute("tile").as_string("false");
  if (tile != "true" && tile != "false") drawing.Fail(tiled, "tile is true or false");
  order.tile = tile == "true";

  const pugi::xml_node framed = Holder(drawing, element, "box");
  if (const std::vector<float> box = drawing.Numbers(framed, is_whole_file ? "viewBox" : "box", {4}); !box.empty()) {
    // Width and height become a far corner: "10 20 30 40" covers (10, 20) to (40, 60).
    order.box = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    if (box[2] <= 0 || box[3] <= 0) drawing.Fail(framed, "a box is x, y, width and height");
  }

  const pugi::xml_node pivoted = Holder(drawing, element, "pivot");
  // A whole file turns about its centre by default, and an element of a sheet about the origin of
  // the drawing's coordinates.
  const std::string_view pivot = pivoted.attribute("pivot").as_string(is_whole_file ? "center" : "0 0");
  if (pivot == "center" || pivot == "bottom" || pivot == "top") {
    // Shares count from the bottom, so the top is 1. They also work when the box is still unknown,
    // because Describe applies them after the ink has been measured.
    order.share = {0.5f, pivot == "center" ? 0.5f : pivot == "top" ? 1.f : 0.f};
  } else if (const std::vector<float> point = drawing.Numbers(pivoted, "pivot", {2}); !point.empty()) {
    order.pivot = {point[0], point[1]};
  }
  return order;
}

// The frame is read without the variant's variables, so all variants of an element share it; only
// name and markup differ.
void AddOrders(Drawing& drawing, pugi::xml_node element, const std::string& id, std::vector<Order>& orders) {
  for (const Variables& variant : VariantsOf(drawing, element)) {
    Order& order = orders.emplace_back(ReadFrame(drawing, element));
    // Variants must not end up under one name: "star" with the variant pink becomes "star_pink".
    // An id that already has a $ in it is taken to tell them apart itself.
    const bool names_itself = variant.empty() || id.find('$') != std::string::npos;
    order.name = drawing.Substitute(names_itself ? id : id + "_$name", variant, element);
    order.markup = drawing.SpellOut(element, variant);
  }
}

// A file with a viewBox is one picture; any other is a sheet, of which each top element is one.
void CookDrawing(Job& job) {
  Drawing drawing(job);
  std::vector<Order> orders;
  if (drawing.Root().attribute("viewBox")) {
    AddOrders(drawing, drawing.Root(), job.Stem(), orders);
    return DrawAll(job, orders);
  }
  for (const pugi::xml_node element : drawing.Root().children()) {
    // Gradients and the like are passed over before the check below, so they may do without an id.
    if (!Drawing::IsDrawn(element)) continue;
    if (!element.attribute("id"))
      drawing.Fail(element, "in a sheet (an <svg> without viewBox) each picture needs an id");
    AddOrders(drawing, element, element.attribute("id").value(), orders);
  }
  DrawAll(job, orders);
}

void CookEmoji(Job& job) {
  const Data list = job.Yaml();
  std::vector<Order> orders;
  for (const auto& [name, emoji] : list.Members()) {
    // Drawn round the origin at the font's own size, so nothing is rescaled. The pivot is left at
    // (0, 0), which is the middle of the box.
    orders.push_back({name, EmojiMarkup(emoji.Text(), {}, kEmojiSize.x, emoji.Where()), emoji.Where(),
                      Rect::Around({}, kEmojiSize)});
  }
  DrawAll(job, orders);
}

const Step kSteps[] = {
    {".svg", kVersion, CookDrawing},
    {Drawing::kLibrarySuffix, kVersion, [](Job& job) { Drawing{job}; }},  // only read, for its mistakes
    {".emoji.yaml", kVersion, CookEmoji},
};

}  // namespace
}  // namespace cook
