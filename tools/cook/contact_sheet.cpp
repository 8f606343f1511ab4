/*
 * Draws each cell's drawable with one shared camera and pastes the pictures into a single texture,
 * which is written as a PNG. SheetArguments and MatchesPattern() serve the command lines that
 * choose what goes on a sheet.
 */
#include "cook/contact_sheet.h"

#include <cairo.h>
#include <fnmatch.h>

#include "cook/files.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace cook {
namespace {

using engine::IVec2;

constexpr int kLabelHeight = 18;
constexpr int kLabelInset = 4;
constexpr double kLabelFontSize = 13;
constexpr engine::Color kPaper = engine::Color::Hex(0xdde9ee);  // white things must show on it

void Label(engine::Texture& sheet, IVec2 corner, const std::string& text) {
  auto* bytes = reinterpret_cast<unsigned char*>(sheet.EditPixels().data());
  // The surface draws straight into the sheet's own pixels, so the row length given here must be
  // the texture's.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      bytes, CAIRO_FORMAT_ARGB32, sheet.Width(), sheet.Height(), sheet.Width() * int(sizeof(engine::Pixel)));
  cairo_t* pen = cairo_create(surface);
  cairo_translate(pen, corner.x + kLabelInset, corner.y + kLabelInset);
  cairo_scale(pen, 1, -1);  // a texture's rows go upwards
  cairo_set_font_size(pen, kLabelFontSize);
  cairo_show_text(pen, text.c_str());
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
}

}  // namespace

SheetArguments::SheetArguments(Command::Arguments words) {
  for (const std::string& word : words) {
    // Splits at the first equals sign: `a=b=c` sets option a to `b=c`. A repeated option keeps its
    // last value.
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
      patterns.push_back(word);
    } else {
      options[word.substr(0, equals)] = word.substr(equals + 1);
    }
  }
}

int SheetArguments::Number(const std::string& option, int otherwise) const {
  return options.contains(option) ? std::max(std::stoi(options.at(option)), 1) : otherwise;
}

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

void WriteContactSheet(const std::string& file, const std::vector<SheetCell>& cells, IVec2 cell_pixels, int columns) {
  if (cells.empty()) throw std::runtime_error("nothing matches");
  const auto camera = engine::Node::Create("Camera")->Add<engine::Camera>();
  camera->background = kPaper;
  // Rounds up: 7 cells in 3 columns need 3 rows. The number of columns must not be 0.
  const int count = int(cells.size()), rows = (count + columns - 1) / columns;
  const IVec2 pitch = cell_pixels + IVec2(0, kLabelHeight);
  engine::Texture sheet(pitch * IVec2(std::min(columns, count), rows), kPaper);

  // All are switched off first, so that a capture shows only the drawable of its own cell. They
  // are still off when the sheet is done.
  for (const SheetCell& cell : cells) cell.drawable->SetEnabled(false);
  for (int index = 0; index < count; ++index) {
    const auto& [label, drawable, area] = cells[index];
    camera->GetNode()->SetPosition(engine::Vec3(area.Center(), -1));
    // Fits the whole area in. One of 4 by 1 in a cell of 200 by 100 needs a height of 2, so
    // half_height is 1.
    camera->half_height = std::max(area.Height(), area.Width() * float(cell_pixels.y) / float(cell_pixels.x)) / 2;
    // Row 0 is the lowest, so the count is turned round to put the first cell at the top left. The
    // label takes the strip below the picture.
    const IVec2 corner = pitch * IVec2(index % columns, rows - 1 - index / columns);
    drawable->SetEnabled(true);
    sheet.Write(corner + IVec2(0, kLabelHeight), cell_pixels, camera->Capture(cell_pixels)->Pixels());
    drawable->SetEnabled(false);
    Label(sheet, corner, label);
  }
  WriteFile(std::filesystem::absolute(file), sheet.ToPng());
}

}  // namespace cook
