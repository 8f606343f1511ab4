// Packs pictures onto pages, so that what is seen together is drawn in one call. The pictures of a folder share a
// page; a file named *.atlas makes those of all folders below its own share it too. Where they take more than the
// largest texture, the page has layers of one size, each filled about alike, in the order of the files.
#include <map>
#include <set>

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include "cook/parallel.h"
#include "cook/pictures/raster.h"
#include "cook/step.h"

namespace cook {
namespace {

using engine::IVec2;
using engine::Pixel;

constexpr int kVersion = 6;
constexpr std::string_view kMarkerKind = "atlas";
// Pictures start on multiples of this, so that the reduced copies of a page do not mix them.
constexpr int kCell = 4;
constexpr int kSmallestPage = 128;
constexpr float kPackingSlack = 1.1f;
// A backdrop has a page of its own: it would only waste room, and be rewritten with every small neighbour.
constexpr int kMostSharedTexels = 1024 * 1024;

struct Placed {
  Data* description;
  Origin origin;
  IVec2 size, corner;  // without the gutter, from the top left

  IVec2 Cells() const { return (size + 2 * kGutter + kCell - 1) / kCell; }
};

struct Sheet {
  std::vector<Placed> pictures;
  IVec2 size;
  std::string file;

  void Add(Placed picture, IVec2 cell) {
    picture.corner = cell * kCell + kGutter;
    size = glm::max(size, (cell + picture.Cells()) * kCell);
    pictures.push_back(picture);
  }
};

std::string FolderOf(std::string_view file) { return std::filesystem::path(file).parent_path().generic_string(); }

std::string AtlasOf(const Entry& picture, const std::set<std::string>& shared) {
  const std::string own = FolderOf(picture.origin.File());
  for (std::string folder = own; !folder.empty(); folder = FolderOf(folder)) {
    if (shared.contains(folder)) return folder;
  }
  return own;
}

constexpr int kMostCells = kLargestTexture / kCell;

float CellsOf(const std::vector<Placed>& pictures) {
  float area = 0;
  for (const Placed& picture : pictures) area += float(picture.Cells().x * picture.Cells().y);
  return area;
}

// Fills one sheet, about square, with the first pictures that are waiting, up to `room` cells, and leaves the others
// in `waiting`, in their order.
Sheet PackSheet(std::vector<Placed>& waiting, float room, bool widest) {
  std::vector<stbrp_rect> boxes;
  float area = 0;
  int side = kSmallestPage / kCell;
  for (const Placed& picture : waiting) {
    const IVec2 cells = picture.Cells();
    if (!boxes.empty() && area + float(cells.x * cells.y) > room) break;
    boxes.push_back({.w = cells.x, .h = cells.y});
    area += float(cells.x * cells.y);
    side = std::max(side, cells.x);
  }
  side = widest ? kMostCells : std::min(std::max(side, int(std::sqrt(area * kPackingSlack))), kMostCells);
  std::vector<stbrp_node> nodes(side);
  stbrp_context packer;
  stbrp_init_target(&packer, side, kMostCells, nodes.data(), side);
  stbrp_pack_rects(&packer, boxes.data(), int(boxes.size()));

  Sheet sheet;
  std::vector<Placed> left;
  for (size_t index = 0; index < boxes.size(); ++index) {
    if (boxes[index].was_packed) {
      sheet.Add(waiting[index], {boxes[index].x, boxes[index].y});
    } else {
      left.push_back(waiting[index]);
    }
  }
  if (sheet.pictures.empty()) throw std::runtime_error("a picture is larger than an atlas page");
  left.insert(left.end(), waiting.begin() + ptrdiff_t(boxes.size()), waiting.end());
  waiting = std::move(left);
  return sheet;
}

bool IsTile(const Data& description) {
  const Data* tile = description.Find("tile");
  return tile && tile->Bool();
}

std::string Compose(const Sheet& sheet, const Cache& cache) {
  std::vector<Pixel> page(size_t(sheet.size.x) * sheet.size.y);
  for (const auto& [description, origin, size, corner] : sheet.pictures) {
    const Raster raster = Raster::Decode(cache.Read((*description)["raster"].Text()));
    // The gutter holds what a texel of the edge is drawn next to: itself again, or, for a tile, the opposite edge,
    // so that tiles laid side by side blend into one another as the texels within one do, and show no seam.
    const bool tile = IsTile(*description);
    const auto source = [&](int at, int length) {
      return tile ? ((at % length) + length) % length : std::clamp(at, 0, length - 1);
    };
    for (int y = -kGutter; y < size.y + kGutter; ++y) {
      const Pixel* from = &raster.texels[size_t(source(y, size.y)) * size.x];
      Pixel* to = &page[size_t(corner.y + y) * sheet.size.x + corner.x];
      for (int x = -kGutter; x < 0; ++x) to[x] = from[source(x, size.x)];
      std::copy_n(from, size.x, to);
      for (int x = size.x; x < size.x + kGutter; ++x) to[x] = from[source(x, size.x)];
    }
  }
  return CompressInBands(page, sheet.size.x);
}

void Write(Sheet& sheet, const Cache& cache) {
  std::string recipe = fmt::format("atlas {} {} {}", kVersion, sheet.size.x, sheet.size.y);
  for (const auto& [description, origin, size, corner] : sheet.pictures) {
    recipe += fmt::format(" {} {} {}{}", (*description)["raster"].Text(), corner.x, corner.y,
                          IsTile(*description) ? " tile" : "");
  }
  sheet.file = cache.Make(recipe, ".page", [&] { return Compose(sheet, cache); });
  for (const auto& [description, origin, size, corner] : sheet.pictures) {
    description->Erase("raster");
    description->Erase("texels");
    description->Erase("tile");
    description->Set("page", sheet.file);
    description->Set("page_size", Data::List{sheet.size.x, sheet.size.y});
    description->Set("rect", Data::List{corner.x, corner.y, size.x, size.y});
  }
}

void PackAtlases(Cooked& cooked, const Cache& cache) {
  std::set<std::string> shared;
  for (const Entry& entry : cooked.entries) {
    if (entry.kind == kMarkerKind) shared.insert(FolderOf(entry.name));
  }
  std::vector<Sheet> sheets;
  std::map<std::string, std::vector<Placed>> atlases;
  for (Entry& entry : cooked.entries) {
    if (entry.kind != "picture") continue;
    const Data::List& texels = entry.description["texels"].Items();
    const Placed picture{&entry.description, entry.origin, {texels[0].Int(), texels[1].Int()}};
    if (picture.size.x * picture.size.y > kMostSharedTexels) {
      sheets.emplace_back().Add(picture, {});
    } else {
      atlases[AtlasOf(entry, shared)].push_back(picture);
    }
  }
  std::vector<std::pair<size_t, size_t>> layered;  // the first sheet of a page and the number of its layers
  for (auto& [folder, waiting] : atlases) {
    std::ranges::stable_sort(
        waiting, {}, [](const Placed& picture) { return std::pair(picture.origin.File(), picture.origin.line); });
    // As few layers as hold them all, since every layer takes the room of the largest: first about square, then
    // as wide as a page may be.
    constexpr float kMostRoom = float(kMostCells) * kMostCells / kPackingSlack;
    constexpr int kTries = 6;
    std::vector<Sheet> layers;
    for (int tries = 0;; ++tries) {
      const int more_layers = tries / 2;  // two tries for each number of layers: about square, then wide
      const float count = std::ceil(CellsOf(waiting) / kMostRoom) + float(more_layers);
      const float room = std::min(kMostRoom, CellsOf(waiting) / count * kPackingSlack);
      std::vector<Placed> left = waiting;
      layers.clear();
      while (!left.empty()) layers.push_back(PackSheet(left, room, tries % 2 == 1));
      if (layers.size() <= size_t(count) || tries == kTries) break;
    }
    const size_t first = sheets.size();
    std::ranges::move(layers, std::back_inserter(sheets));
    if (sheets.size() - first < 2) continue;
    IVec2 common;
    for (size_t layer = first; layer < sheets.size(); ++layer) common = glm::max(common, sheets[layer].size);
    for (size_t layer = first; layer < sheets.size(); ++layer) sheets[layer].size = common;
    layered.emplace_back(first, sheets.size() - first);
  }
  InParallel(sheets.size(), [&](size_t index) { Write(sheets[index], cache); });
  for (const Sheet& sheet : sheets) cooked.files.push_back(sheet.file);
  for (const auto& [first, count] : layered) {
    Data::List files;
    for (size_t layer = 0; layer < count; ++layer) files.emplace_back(sheets[first + layer].file);
    for (size_t layer = 0; layer < count; ++layer) {
      for (const Placed& picture : sheets[first + layer].pictures) {
        picture.description->Set("pages", files);
        picture.description->Set("layer", int(layer));
      }
    }
  }
  std::erase_if(cooked.entries, [](const Entry& entry) { return entry.kind == kMarkerKind; });
}

const Step kMarkers(".atlas", kVersion, [](Job& job) { job.Add(std::string(kMarkerKind), job.File(), {}); });
const Pass kAtlases(kVersion, PackAtlases);

}  // namespace
}  // namespace cook
