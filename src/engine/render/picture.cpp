#include "engine/render/picture.h"

#include <fstream>

#include <zstd.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

// A sheet of an atlas. Its texels stay on disk, rows top down, until someone wants them.
class CookedPage : public Page {
 public:
  CookedPage(std::filesystem::path file, IVec2 size) : Page(size), _file(std::move(file)) {}

  static Asset<Page> Shared(const std::filesystem::path& file, IVec2 size) {
    static std::map<std::string, std::weak_ptr<Page>> pages;
    std::weak_ptr<Page>& known = pages[file.string()];
    Asset<Page> page = known.lock();
    if (!page) known = page = std::make_shared<CookedPage>(file, size);
    return page;
  }

  std::vector<Pixel> ReadRows(int first, int count) const override {
    std::string packed(std::filesystem::file_size(_file), '\0');
    std::ifstream(_file, std::ios::binary).read(packed.data(), std::ssize(packed));
    std::vector<Pixel> pixels(size_t(Width()) * Height());
    const size_t bytes = pixels.size() * sizeof(Pixel);
    if (ZSTD_decompress(pixels.data(), bytes, packed.data(), packed.size()) != bytes) {
      throw std::runtime_error(fmt::format("the atlas page {} is damaged: cook the content again", _file.string()));
    }
    pixels.resize(size_t(first + count) * Width());
    pixels.erase(pixels.begin(), pixels.begin() + ptrdiff_t(first) * Width());
    return pixels;
  }

 private:
  std::filesystem::path _file;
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

  auto picture = std::make_shared<Picture>();
  picture->_name = entry.Name();
  picture->_page = CookedPage::Shared(entry.FilePath(data.Require("page").Text()), page_size);
  picture->_uv = {Vec2(rect[0], rect[1] + rect[3]) / page_size, Vec2(rect[0] + rect[2], rect[1]) / page_size};
  picture->_size = ReadNumbers<2>(data.Require("size"));
  picture->_pivot = ReadNumbers<2>(data.Require("pivot"));
  picture->_trim = {{trim[0], trim[1]}, {trim[2], trim[3]}};
  picture->_trimmed_bounds = {(picture->_trim.min - picture->_pivot) * picture->_size,
                              (picture->_trim.max - picture->_pivot) * picture->_size};
  if (const Data* border = data.Find("border")) picture->_border = ReadNumbers<4>(*border);
  if (const Data* opaque = data.Find("opaque")) picture->_opaque = opaque->Bool();
  return picture;
}

Asset<Picture> Picture::Of(Asset<Texture> texture, Vec2 pivot, float pixels_per_unit) {
  if (!texture) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->_size = Vec2(texture->Size()) / pixels_per_unit;
  picture->_pivot = pivot;
  picture->_trimmed_bounds = picture->Bounds();
  picture->_page = picture->_texture = std::move(texture);
  return picture;
}

const Asset<Texture>& Picture::AsTexture() const {
  if (!_texture) _texture = CutFromPage();
  return _texture;
}

Asset<Texture> Picture::CutFromPage() const {
  const Vec2 page_size = _page->Size();
  const IVec2 top_left = glm::round(Vec2(_uv.min.x, _uv.max.y) * page_size);
  const IVec2 held = glm::round(glm::abs(_uv.Size()) * page_size);
  const Vec2 whole = Vec2(held) / _trim.Size();
  const IVec2 corner = glm::round(_trim.min * whole);

  Asset<Texture> texture = Texture::Make(glm::round(whole));
  texture->repeats = true;
  std::vector<Pixel> rows = _page->ReadRows(top_left.y, held.y);
  for (int y = 0; y < held.y; ++y) {
    const std::span row = std::span(rows).subspan(size_t(y) * _page->Width() + top_left.x, held.x);
    std::ranges::transform(row, row.begin(), &Pixel::Unpremultiplied);
    texture->Write(corner + IVec2(0, held.y - 1 - y), {held.x, 1}, row);
  }
  return texture;
}

}  // namespace engine
