/*
 * Makes pictures from catalog entries or textures, and unpacks the zstd sheets that cooked ones
 * lie on. Load turns an entry's texel figures into texture coordinates and takes its page from
 * CookedPage::Shared, so that pictures of one atlas hold one page. No texels are read then: the
 * reading methods open a sheet's file on each call and keep nothing afterwards. AsTexture goes
 * through CutFromPage, which reads one block of one layer and restores the picture's whole size.
 * Cooked rows run top down and a Texture's bottom up, which both the coordinates and the cutting
 * allow for.
 */
#include "engine/render/picture.h"

#include <cstring>
#include <fstream>

#include <zstd.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

// The sheets of an atlas, as the layers of one page. Their texels stay on disk, rows top down, until someone wants
// them.
class CookedPage : public Page, public std::enable_shared_from_this<CookedPage> {
 public:
  CookedPage(std::vector<std::filesystem::path> files, IVec2 layer_size, std::string folder)
      : Page(layer_size, int(files.size())), _files(std::move(files)), _folder(std::move(folder)) {
    may_be_coarse = true;
  }

  // `folder` is that of the picture that first asks for it.
  static Asset<Page> Shared(std::vector<std::filesystem::path> files, IVec2 layer_size, std::string folder) {
    // Weak, so that the map keeps no page alive: once its last picture goes, the next request
    // finds an expired entry and makes the page anew. The first file's path is the whole key, so a
    // later caller's other arguments are ignored while the page lives.
    static std::map<std::string, std::weak_ptr<Page>> pages;
    std::weak_ptr<Page>& known = pages[files.front().string()];
    Asset<Page> page = known.lock();
    if (!page) known = page = std::make_shared<CookedPage>(std::move(files), layer_size, std::move(folder));
    return page;
  }

  std::string Name() const override { return fmt::format("{} ({})", _folder, _files.front().stem().string()); }
  // Null unless a shared pointer owns the page, as it does for those made by Shared.
  std::shared_ptr<const Page> SharedIfFixed() const override { return weak_from_this().lock(); }

  // The layers lie side by side across the page. With two layers 2048 wide, row 3 of layer 1
  // starts at 3 * 4096 + 2048.
  std::vector<Pixel> ReadRows(int first, int count) const override {
    if (Layers() == 1) return ReadLayerRows(0, first, count);
    const int width = LayerSize().x;
    std::vector<Pixel> rows(size_t(Width()) * count);
    for (int layer = 0; layer < Layers(); ++layer) {
      const std::vector<Pixel> own = ReadLayerRows(layer, first, count);
      for (int y = 0; y < count; ++y) {
        std::copy_n(&own[size_t(y) * width], width, &rows[size_t(y) * Width() + size_t(layer) * width]);
      }
    }
    return rows;
  }

  // A layer cooked as frames of a band of rows each is unpacked frame by frame straight into the band handed on,
  // which needs no window of past texels: that is most of what unpacking holds. The frames before the rows wanted
  // are skipped unpacked, and those after are not read. Another is unpacked as a stream.
  void ReadLayerInBands(int layer, int first, int count, int rows,
                        const std::function<void(std::span<const Pixel>)>& take) const override {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unpacker(ZSTD_createDCtx(), ZSTD_freeDCtx);
    std::ifstream file(_files[layer], std::ios::binary);
    std::vector<Pixel> band(size_t(rows) * LayerSize().x);
    const size_t row_bytes = size_t(LayerSize().x) * sizeof(Pixel), all_bytes = row_bytes * Height();
    // A layer lower than one band is a single, smaller frame.
    const size_t band_bytes = std::min(band.size() * sizeof(Pixel), all_bytes);
    const size_t first_byte = row_bytes * first, end_byte = std::min(all_bytes, row_bytes * (first + count));
    // Of a band that begins `at` bytes into the layer, the part that was asked for.
    const auto take_within = [&](size_t at, std::span<const Pixel> texels) {
      // With bands of 64 rows and rows 100 to 149 wanted, the band at row 64 hands on its rows 36
      // to 63 and the band at 128 its rows 0 to 21. The span points into `band`, which the next
      // frame overwrites, so the receiver must use it before returning.
      const size_t from = std::max(at, first_byte), to = std::min(at + texels.size_bytes(), end_byte);
      if (to > from) take(texels.subspan((from - at) / sizeof(Pixel), (to - from) / sizeof(Pixel)));
    };
    // Room for the largest frame that one band can pack into, so a whole frame fits once what is
    // left has been moved to the front.
    std::string packed(std::max(ZSTD_DStreamInSize(), ZSTD_compressBound(band_bytes)), '\0');
    size_t begin = 0, end = 0;  // of what was read and not yet unpacked
    const auto read_more = [&] {
      std::memmove(packed.data(), packed.data() + begin, end - begin);
      end -= begin;
      begin = 0;
      file.read(packed.data() + end, std::streamsize(packed.size() - end));
      end += size_t(file.gcount());
      return file.gcount() > 0;
    };
    read_more();
    // The first frame's stated size tells how the layer was cooked. An unknown size or an
    // unreadable header gives a value that matches no band, and so goes to the stream as well.
    if (ZSTD_getFrameContentSize(packed.data(), end) != band_bytes) {
      return Unpack(layer, unpacker.get(), file, packed, end, band, take_within);
    }
    for (size_t handed = 0; handed < end_byte;) {
      const size_t frame = ZSTD_findFrameCompressedSize(packed.data() + begin, end - begin);
      // An error here may only mean that the frame is not yet wholly in the buffer, so it counts
      // as damage only when the file has no more to give.
      if (ZSTD_isError(frame)) {
        if (!read_more()) Damaged(layer);  // cut short
        continue;
      }
      if (handed + band_bytes <= first_byte) {
        // A skipped frame is not unpacked, so its stated size is checked instead: `handed` would
        // otherwise drift from the true place in the layer.
        if (ZSTD_getFrameContentSize(packed.data() + begin, frame) != band_bytes) Damaged(layer);
        begin += frame;
        handed += band_bytes;
        continue;
      }
      const size_t made = ZSTD_decompressDCtx(unpacker.get(), band.data(), band_bytes, packed.data() + begin, frame);
      begin += frame;
      // Only the last band may be short, and then by whole rows: 100 rows in bands of 64 come as
      // 64 and 36. An empty frame fails here too, so each pass moves `handed` on.
      if (ZSTD_isError(made) || made % row_bytes != 0 || (made < band_bytes && handed + made < all_bytes)) {
        Damaged(layer);
      }
      const size_t bytes = std::min(made, all_bytes - handed);
      take_within(handed, std::span(band).first(bytes / sizeof(Pixel)));
      handed += bytes;
    }
  }

  std::vector<Pixel> ReadLayerRows(int layer, int first, int count) const override {
    return ReadLayerBlock(layer, {0, first}, {LayerSize().x, count});
  }

  std::vector<Pixel> ReadLayerBlock(int layer, IVec2 corner, IVec2 size) const override {
    const std::filesystem::path& file = _files[layer];
    std::string packed(std::filesystem::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(packed.data(), std::ssize(packed));
    const int width = LayerSize().x;
    // kPackedRows must be the band height that the sheets were cooked with. A layer that does not
    // match is unpacked whole below.
    if (const size_t band_bytes = size_t(width) * sizeof(Pixel) * std::min(kPackedRows, Height());
        ZSTD_getFrameContentSize(packed.data(), packed.size()) == band_bytes) {
      return ReadBands(layer, packed, corner, size);
    }
    std::vector<Pixel> pixels(size_t(width) * Height());
    const size_t bytes = pixels.size() * sizeof(Pixel);
    // Errors come back as huge sizes, so this one comparison catches both a failure and a wrong
    // length.
    if (ZSTD_decompress(pixels.data(), bytes, packed.data(), packed.size()) != bytes) Damaged(layer);
    if (corner.x == 0 && size.x == width) {
      // The end is cut before the start, since the new length is counted from the layer's first
      // row. Rows asked for beyond the layer are added here as blank pixels.
      pixels.resize(size_t(corner.y + size.y) * width);
      pixels.erase(pixels.begin(), pixels.begin() + ptrdiff_t(corner.y) * width);
      return pixels;
    }
    std::vector<Pixel> block(size_t(size.x) * size.y);
    // In a layer 2048 wide, a block 100 wide at x 2000 gets 48 columns, and the other 52 keep
    // their initial value. Only the far edges are clipped, so the corner itself must lie at 0 or
    // above.
    const int columns = Within(corner.x, size.x, width);
    for (int y = 0; y < Within(corner.y, size.y, Height()); ++y) {
      std::copy_n(&pixels[size_t(corner.y + y) * width + corner.x], columns, &block[size_t(y) * size.x]);
    }
    return block;
  }

 private:
  // From a layer cooked as frames of a band of rows each: the bands before the rows wanted are skipped unpacked,
  // and those after are not read.
  std::vector<Pixel> ReadBands(int layer, const std::string& packed, IVec2 corner, IVec2 size) const {
    const int width = LayerSize().x, first = corner.y, count = size.y, columns = Within(corner.x, size.x, width);
    std::vector<Pixel> block(size_t(size.x) * count), band(size_t(width) * kPackedRows);
    size_t at = 0;
    for (int row = 0; row < std::min(first + count, Height()); row += kPackedRows) {
      // Nothing lists where the frames begin, so each one's packed size must be found to reach the
      // next, even when its rows are not wanted.
      const size_t frame = ZSTD_findFrameCompressedSize(packed.data() + at, packed.size() - at);
      if (ZSTD_isError(frame)) Damaged(layer);
      const int band_rows = std::min(kPackedRows, Height() - row);
      if (row + band_rows > first) {
        const size_t bytes = size_t(width) * band_rows * sizeof(Pixel);
        if (ZSTD_decompress(band.data(), bytes, packed.data() + at, frame) != bytes) Damaged(layer);
        // `y` counts rows of the layer: less `row` it is a row of the band, less `first` a row of
        // the block.
        for (int y = std::max(row, first); y < std::min(row + band_rows, first + count); ++y) {
          std::copy_n(&band[size_t(y - row) * width + corner.x], columns, &block[size_t(y - first) * size.x]);
        }
      }
      at += frame;
    }
    return block;
  }

  // How many of `count` from `first` lie within `0..end`: what lies beyond a block's layer comes out clear.
  static int Within(int first, int count, int end) { return std::clamp(end - first, 0, count); }

  [[noreturn]] void Damaged(int layer) const {
    throw std::runtime_error(
        fmt::format("the atlas page {} is damaged: cook the content again", _files[layer].string()));
  }

  // Hands on the layer's rows a band at a time, with the bytes of the layer before each, from the `read` bytes at the
  // start of `packed` and then from the rest of the file.
  void Unpack(int layer, ZSTD_DCtx* unpacker, std::ifstream& file, std::string& packed, size_t read,
              std::vector<Pixel>& band, const std::function<void(size_t, std::span<const Pixel>)>& take) const {
    const size_t all_bytes = size_t(LayerSize().x) * sizeof(Pixel) * Height();
    ZSTD_outBuffer out{band.data(), band.size() * sizeof(Pixel), 0};
    ZSTD_inBuffer in{packed.data(), read, 0};
    for (size_t handed = 0; handed < all_bytes;) {
      if (in.pos == in.size) {
        file.read(packed.data(), std::ssize(packed));
        in = {packed.data(), size_t(file.gcount()), 0};
      }
      const size_t taken = in.pos, made = out.pos;
      if (ZSTD_isError(ZSTD_decompressStream(unpacker, &out, &in))) Damaged(layer);
      // Running out of input is not enough to call it damage, as zstd may still hold output. When
      // neither side moves, nothing more can come.
      if (in.pos == taken && out.pos == made) Damaged(layer);  // cut short
      // Goes on until the band is full or the layer complete, so only the last band handed on can
      // be short.
      if (out.pos < out.size && handed + out.pos < all_bytes) continue;
      const size_t bytes = std::min(out.pos, all_bytes - handed);
      take(handed, std::span(band).first(bytes / sizeof(Pixel)));
      handed += bytes;
      // The next band is written over this one.
      out.pos = 0;
    }
  }

  // In layer order: a layer's number is its index here.
  std::vector<std::filesystem::path> _files;
  std::string _folder;
};

template <int kCount>
glm::vec<kCount, float> ReadNumbers(const Data& list) {
  if (list.Items().size() != kCount) list.Fail(fmt::format("expected {} numbers", kCount));
  glm::vec<kCount, float> numbers;
  for (int i = 0; i < kCount; ++i) numbers[i] = list.Items()[i].Float();
  return numbers;
}

}  // namespace

Asset<Picture> Picture::Load(const ContentEntry& entry) {
  const Data data = entry.Describe();
  const Vec2 page_size = ReadNumbers<2>(data.Require("page_size"));
  const Vec4 rect = ReadNumbers<4>(data.Require("rect")), trim = ReadNumbers<4>(data.Require("trim"));

  // An atlas of several sheets lists them all; each of its pictures says on which it lies.
  std::vector<std::filesystem::path> files;
  if (const Data* pages = data.Find("pages")) {
    for (const Data& file : pages->Items()) files.push_back(entry.FilePath(file.Text()));
  } else {
    files.push_back(entry.FilePath(data.Require("page").Text()));
  }
  const Data* layer_index = data.Find("layer");
  // The sheets are counted here because `files` is moved into the page below.
  const float layer = layer_index ? float(layer_index->Int()) : 0, layers = float(files.size());
  // On the second of two sheets 2048 wide, x 512 gives u = (1 + 0.25) / 2 = 0.625.
  const auto uv = [&](float x, float y) { return Vec2((layer + x / page_size.x) / layers, y / page_size.y); };

  auto picture = std::make_shared<Picture>();
  picture->_name = entry.Name();
  picture->_page =
      CookedPage::Shared(std::move(files), page_size, std::filesystem::path(entry.Name()).parent_path().string());
  // `rect` is left, top, width and height, with y down. The bottom left corner therefore has the
  // larger v, and the height of `_uv` is negative, which CutFromPage relies on.
  picture->_uv = {uv(rect[0], rect[1] + rect[3]), uv(rect[0] + rect[2], rect[1])};
  picture->_size = ReadNumbers<2>(data.Require("size"));
  picture->_pivot = ReadNumbers<2>(data.Require("pivot"));
  picture->_trim = {{trim[0], trim[1]}, {trim[2], trim[3]}};
  // From fractions of the size to units round the pivot: a trim from 0.25 to 0.75 with pivot 0.5
  // and size 4 gives -1 to 1.
  picture->_trimmed_bounds = {(picture->_trim.min - picture->_pivot) * picture->_size,
                              (picture->_trim.max - picture->_pivot) * picture->_size};
  if (const Data* border = data.Find("border")) picture->_border = ReadNumbers<4>(*border);
  if (const Data* opaque = data.Find("opaque")) picture->_opaque = opaque->Bool();
  if (const Data* outline = data.Find("outline")) {
    for (const Data& corner : outline->Items()) picture->_outline.push_back(ReadNumbers<2>(corner));
  }
  return picture;
}

Asset<Picture> Picture::Of(Asset<Texture> texture, Vec2 pivot, float pixels_per_unit) {
  if (!texture) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->_size = Vec2(texture->Size()) / pixels_per_unit;
  picture->_pivot = pivot;
  // Bounds() works from the size and pivot, so both must be set first.
  picture->_trimmed_bounds = picture->Bounds();
  // With `_texture` set at once, AsTexture hands back this very texture and cuts nothing.
  picture->_page = picture->_texture = std::move(texture);
  return picture;
}

Asset<Picture> Picture::Of(Asset<Texture> texture, const Rect& area, Vec2 pivot, float pixels_per_unit) {
  if (!texture) return nullptr;
  const Vec2 page_size = texture->Size();
  auto picture = std::make_shared<Picture>();
  picture->_size = area.Size() / pixels_per_unit;
  picture->_pivot = pivot;
  picture->_trimmed_bounds = picture->Bounds();
  // Here v grows upwards, unlike in a cooked picture. `_texture` stays empty, so AsTexture cuts
  // the area out when first asked.
  picture->_uv = {area.min / page_size, area.max / page_size};
  picture->_page = std::move(texture);
  return picture;
}

const Asset<Texture>& Picture::AsTexture() const {
  if (!_texture) _texture = CutFromPage();
  return _texture;
}

Asset<Texture> Picture::CutFromPage() const {
  const Vec2 page_size = _page->Size();
  if (const auto* texture = dynamic_cast<const Texture*>(_page.get())) {  // rows bottom up, as its v
    return texture->Cropped(glm::round(_uv.min * page_size), glm::round(_uv.Size() * page_size));
  }
  // On a cooked page v runs down, so the top left corner pairs the smallest u with the v of `max`.
  const IVec2 top_left = glm::round(Vec2(_uv.min.x, _uv.max.y) * page_size);
  const IVec2 held = glm::round(glm::abs(_uv.Size()) * page_size);
  // The page holds only the trimmed part. If that is 100 by 50 texels and the trim spans 0.25 to
  // 0.75 across and 0 to 1 up, the whole is 200 by 50 and the part starts at (50, 0).
  const Vec2 whole = Vec2(held) / _trim.Size();
  const IVec2 corner = glm::round(_trim.min * whole);

  Asset<Texture> texture = Texture::Make(glm::round(whole));
  texture->repeats = true;
  // A picture lies on one layer: only that one is unpacked.
  const int layer_width = _page->LayerSize().x, layer = std::min(top_left.x / layer_width, _page->Layers() - 1);
  // With layers 2048 wide, a left edge at 2560 is on layer 1 at 512. The `min` above keeps an edge
  // at the page's very end on the last layer.
  const int left = top_left.x - layer * layer_width;
  std::vector<Pixel> rows = _page->ReadLayerBlock(layer, {left, top_left.y}, held);
  for (int y = 0; y < held.y; ++y) {
    const std::span row = std::span(rows).subspan(size_t(y) * held.x, held.x);
    // The page's pixels are premultiplied and the texture's are not. They are converted in place,
    // in the block just read.
    std::ranges::transform(row, row.begin(), &Pixel::Unpremultiplied);
    // Turns the rows over: of 50, the first read is the top one and goes to row 49 above the
    // corner.
    texture->Write(corner + IVec2(0, held.y - 1 - y), {held.x, 1}, row);
  }
  return texture;
}

}  // namespace engine
