#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <zstd.h>

#include "engine/core/frame.h"
#include "engine/platform/application.h"
#include "engine/platform/diagnostics.h"
#include "engine/probe.h"
#include "engine/render/camera.h"
#include "engine/render/device/device.h"
#include "engine/render/line.h"
#include "engine/render/mask.h"
#include "engine/render/mesh.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_shape.h"
#include "engine/render/pages_made_at_once.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_effect.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "support/support.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

MATCHER_P(Is, color, "") {
  const Color off = arg - color;
  *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b, arg.a);
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

// A square layer as the cooker packs it, a band of rows to a frame; or in one frame, as it was once packed.
std::string Packed(const std::vector<Pixel>& page, bool in_bands = true) {
  const size_t side = size_t(std::lround(std::sqrt(double(page.size()))));
  const size_t band = in_bands ? side * kPackedRows : page.size();
  std::string packed;
  for (size_t first = 0; first < page.size(); first += band) {
    const size_t bytes = std::min(band, page.size() - first) * sizeof(Pixel), end = packed.size();
    packed.resize(end + ZSTD_compressBound(bytes));
    packed.resize(end + ZSTD_compress(packed.data() + end, packed.size() - end, &page[first], bytes, 1));
  }
  return packed;
}

void WritePage(const std::vector<Pixel>& page, const std::string& file = "page", bool in_bands = true) {
  std::ofstream(TestFolder() / file, std::ios::binary) << Packed(page, in_bands);
}

ContentEntry CookedEntry(std::string_view description) {
  return ContentEntry("picture", "cooked", Data::FromYaml(description).ToBinary(), TestFolder());
}

Asset<Picture> Cooked(const std::vector<Pixel>& page, std::string_view description) {
  WritePage(page);
  return Picture::Load(CookedEntry(description));
}

// A page of four quarters: red, green, blue and white from the bottom left, anticlockwise.
std::vector<Pixel> Quarters(int side) {
  std::vector<Pixel> page(size_t(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool right = x >= side / 2, top = y < side / 2;
      page[size_t(y) * side + x] = Pixel::From(top ? (right ? kBlue : kWhite) : (right ? kGreen : kRed));
    }
  }
  return page;
}

// A black screen of 20 by 10 units around the origin, at 10 pixels to a unit.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    Screen::Resize({200, 100});
    camera = Make<Camera>({0, 0, -10});
    camera->background = kBlack;
  }

  template <class T>
  static Ref<T> Make(Vec3 at = {}, Ref<Node> parent = {}) {
    const Ref<Node> node = Node::Create("Thing", parent);
    node->SetPosition(at);
    return node->Add<T>();
  }

  // A picture of one 64-texel page of four coloured quarters, whose held size is followed as the screen shows it.
  static Ref<Sprite> OnAPageOfQuarters() {
    const Ref<Sprite> sprite = Make<Sprite>();
    sprite->picture = Cooked(
        Quarters(64),
        "{page: page, page_size: [64, 64], rect: [0, 0, 64, 64], size: [1, 1], trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}");
    return sprite;
  }

  // Shows such a picture's 64 texels over that many pixels, for that many pictures.
  static void ShowOver(const Ref<Sprite>& sprite, float pixels, int pictures = 1) {
    sprite->GetNode()->SetLocalScale(pixels / 10);
    for (int picture = 0; picture < pictures; ++picture) RunFrame(1.0 / 60);
  }

  // The texels that the device holds, once what is made aside has taken its place.
  static size_t HeldTexels() {
    while (GraphicsDevice::PagesMadeAside() > 0) RunFrame(1.0 / 60);
    return Renderer::TextureBytes() / sizeof(Pixel);
  }

  Ref<Sprite> Square(Color color, Vec3 at = {}, Ref<Node> parent = {}, float side = 4) {
    const Ref<Sprite> sprite = Make<Sprite>(at, parent);
    sprite->picture = white;
    sprite->size = {side, side};
    sprite->color = color;
    return sprite;
  }

  static Ref<Mask> SquareMask(Vec3 at, Ref<Node> parent = {}) {
    const Ref<Mask> mask = Make<Mask>(at, parent);
    mask->size = {2, 2};
    return mask;
  }

  Color At(float x, float y) const { return Renderer::Capture()->At(camera->WorldToScreen(Vec2(x, y))); }

  Ref<Camera> camera;
  Asset<Picture> white = Picture::Of(Texture::Make({2, 2}, kWhite));
};

TEST_F(Drawing, ModelsAreLitFromAboveAndHideOneAnotherByDepth) {
  const Ref<Model> ball = Make<Model>(), slab = Make<Model>();
  ball->parts = {{.sphere = 3, .color = kRed}};
  slab->parts = {{.box = Vec3(10, 1, 4), .color = kBlue}};
  slab->order = 1;
  EXPECT_GT(At(0, 0).r, 0.5f) << "the ball bulges out of the slab";
  EXPECT_GT(At(2.7f, 0).b, 0.5f);
  EXPECT_GT(At(0, 2).r, At(0, -2).r + 0.1f);
  Square(kGreen, {0, 0, 9})->order = 2;
  EXPECT_THAT(At(0, 0), Is(kGreen)) << "flat things ignore depth";
}

TEST_F(Drawing, ModelsInARowDrawTheirSoftEdgesAfterAllTheirSolids) {
  std::vector<Ref<Model>> balls;
  for (float x : {-6, -2, 2, 6}) {
    balls.push_back(Make<Model>({x, 0, 0}));
    balls.back()->parts = {{.sphere = 1.5f, .color = kRed}};
    balls.back()->gloss = 0.5f;
  }
  Renderer::Rehearse();
  EXPECT_EQ(Renderer::DrawCalls(), 2) << "one for the solids, one for edges and highlights";

  Square(kGreen, {-4, 0, 0})->order = 1;
  balls[2]->order = balls[3]->order = 2;
  Renderer::Rehearse();
  EXPECT_EQ(Renderer::DrawCalls(), 5) << "a flat thing between them ends the run";
  EXPECT_THAT(At(-4, 0), Is(kGreen));

  balls[3]->masking = Masking::Outside;
  SquareMask({6, 0, 0})->sorting_layer = SortingLayer::Default;
  EXPECT_THAT(At(5.7f, 0.6f), Is(kBlack)) << "a masked one keeps its highlight to its mask";
}

TEST_F(Drawing, AModelOutOfViewCostsNothingUnlessSomeOfItReachesIn) {
  const Ref<Model> aside = Make<Model>({30, 0, 0}), behind = Make<Model>({0, 0, -20});
  aside->parts = behind->parts = {{.sphere = 1, .color = kRed}};
  camera->perspective = true;
  Renderer::Rehearse();
  EXPECT_EQ(Renderer::DrawCalls(), 0);
  EXPECT_EQ(Renderer::Triangles(), 0);

  // A rail from beyond the side to the middle, turned so that its length lies along the screen.
  const Ref<Model> rail = Make<Model>({30, 0, 0});
  rail->parts = {{.profile = {{0.5f, -40}, {0.5f, 0}}, .rotation = {0, 90, 0}, .color = kBlue}};
  EXPECT_GT(At(0, 0).b, 0.5f);
  EXPECT_GT(Renderer::Triangles(), 0);
}

TEST_F(Drawing, AModelFurtherAwayHasFewerSidesAndStaysRound) {
  camera->perspective = true;
  const Ref<Model> ball = Make<Model>({0, 0, -5});
  ball->parts = {{.sphere = 2, .color = kRed}};
  Renderer::Rehearse();
  const int near = Renderer::Triangles();

  ball->GetNode()->SetPosition({0, 0, 0});
  const Asset<Texture> picture = Renderer::Capture();
  EXPECT_LT(Renderer::Triangles(), near);
  const Vec2 middle(camera->WorldToScreen(Vec3()));
  const float radius = glm::distance(middle, Vec2(camera->WorldToScreen(Vec3(0, 2, 0))));
  for (float angle = 0; angle < 360; angle += 7.5f) {
    EXPECT_GT(picture->At(middle + Direction(angle) * (radius - 1)).r, 0.4f) << angle;
    EXPECT_THAT(picture->At(middle + Direction(angle) * (radius + 2.5f)), Is(kBlack)) << angle;
  }

  ball->GetNode()->SetPosition({0, 0, 30});
  Renderer::Rehearse();
  EXPECT_LT(Renderer::Triangles(), near / 3);
}

// Thirty pins in rows, each with its own place, turn, tint and stripe, hold one shape; another shape is another, and
// a shape goes with the last model that holds it.
TEST_F(Drawing, ModelsOfTheSamePartsShareOneShapeEachWithItsOwnPlaceTurnAndColours) {
  const auto pin = [](Color stripe) {
    return std::vector<ModelPart>{
        {.profile = {{0, 0}, {0.3f, 0.2f}, {0.35f, 1}}, .rotation = {-90, 0, 0}},
        {.profile = {{0.35f, 1}, {0.2f, 1.6f}, {0, 1.7f}}, .rotation = {-90, 0, 0}, .color = stripe}};
  };
  std::vector<Ref<Model>> pins;
  for (int i = 0; i < 30; ++i) {
    const int row = i / 10, column = i % 10;
    pins.push_back(Make<Model>({float(column) - 4.5f, float(row) * 2.5f - 4, 0}));
    pins.back()->parts = pin(i % 2 ? kBlue : kGreen);
    pins.back()->color = i == 0 ? kRed : kWhite;
    pins.back()->GetNode()->SetAngles({0, float(i) * 17, i >= 20 ? 20.f : 0.f});
  }
  const Ref<Model> ball = Make<Model>({7, 3, 0});
  ball->parts = {{.sphere = 0.5f, .color = kRed}};
  EXPECT_EQ(ModelShape::Count(), 0u) << "until they are looked for";
  const Asset<Texture> picture = Renderer::Capture();
  EXPECT_EQ(ModelShape::Count(), 2u);
  const auto at = [&](int i, float height) {
    return picture->At(camera->WorldToScreen(pins[i]->GetNode()->Position() + Vec3(0, height, 0)));
  };
  EXPECT_GT(at(0, 0.5f).r, 0.4f) << "tinted red";
  EXPECT_LT(at(0, 0.5f).g, 0.2f);
  EXPECT_GT(at(12, 0.5f).b, 0.5f) << "white";
  EXPECT_GT(at(12, 1.3f).g, 0.3f) << "a green stripe";
  EXPECT_LT(at(12, 1.3f).b, 0.2f);
  EXPECT_GT(at(13, 1.3f).b, 0.3f) << "a blue one";
  EXPECT_LT(at(13, 1.3f).g, 0.2f);

  for (const Ref<Model>& one : pins) one->GetNode()->Destroy();
  RunFrames(1);
  EXPECT_EQ(ModelShape::Count(), 1u);
}

// Seen straight on, a box shows one face: only its four corners are sent, with four for each side of its outline and
// the highlight's four.
TEST_F(Drawing, AModelSendsOnlyTheCornersOfTheFacesTurnedToTheEye) {
  const Ref<Model> box = Make<Model>();
  box->parts = {{.box = Vec3(4), .color = kRed}};
  box->gloss = 0.5f;
  Renderer::Rehearse();
  EXPECT_EQ(Renderer::Vertices(), 4 + 4 * 4 + 4);
  EXPECT_EQ(Renderer::Triangles(), 2 + 4 * 2 + 2);
  EXPECT_GT(At(0, 0).r, 0.5f);
}

TEST_F(Drawing, SortsByLayerThenOrderThenDepthThenTree) {
  const Ref<Sprite> red = Square(kRed), green = Square(kGreen);
  EXPECT_THAT(At(0, 0), Is(kGreen));
  red->GetNode()->SetPosition(Vec3{0, 0, -1});
  EXPECT_THAT(At(0, 0), Is(kRed));
  green->order = 1;
  EXPECT_THAT(At(0, 0), Is(kGreen));
  red->sorting_layer = SortingLayer::Pick;
  EXPECT_THAT(At(0, 0), Is(kRed));
  red->SetEnabled(false);
  EXPECT_THAT(At(0, 0), Is(kGreen));
}

TEST_F(Drawing, GroupsSortAsOneAndThoseOnAFloorByHeight) {
  const Ref<SortGroup> low = Make<SortGroup>({0, -1, 0}), high = Make<SortGroup>({0, 1, 0});
  const Ref<SortGroup> inner = Make<SortGroup>({}, low->GetNode());
  inner->order = 100;
  Square(kRed, {}, inner->GetNode())->order = -5;
  Square(kBlue, {}, low->GetNode())->order = 50;
  Square(kGreen, {}, high->GetNode());
  EXPECT_THAT(At(0, 0), Is(kGreen));
  low->by_height = high->by_height = true;
  EXPECT_THAT(At(0, 0), Is(kRed));
}

// Her foot at y -2: the blue square stands behind her, all of it above her foot, and the green one in front.
TEST_F(Drawing, OneOnFootIsInFrontOfWhatStandsBehindHerWhateverItsOrder) {
  const Ref<SortGroup> her = Make<SortGroup>({0, -2, 0});
  Square(kRed, {}, her->GetNode());
  Square(kBlue, {0, 1, 0})->order = 5;
  Square(kGreen, {2, -3, 0})->order = 3;
  EXPECT_THAT(At(-1, -0.5f), Is(kBlue));
  her->on_foot = true;
  EXPECT_THAT(At(-1, -0.5f), Is(kRed));
  EXPECT_THAT(At(1, -2.5f), Is(kGreen)) << "what stands in front of her keeps its order";
  EXPECT_THAT(At(1, 2), Is(kBlue));
}

TEST_F(Drawing, MasksAddUpAndKeepToTheirRangeAndGroup) {
  const Ref<Sprite> sprite = Square(kRed, {}, {}, 10);
  sprite->masking = Masking::Inside;
  EXPECT_THAT(At(0, 0), Is(kBlack));

  const Ref<Mask> left = SquareMask({-3, 0, 0});
  SquareMask({3, 0, 0});
  const Ref<Node> group = Make<SortGroup>()->GetNode();
  SquareMask({0, 3, 0}, group);
  EXPECT_THAT(At(-3, 0), Is(kRed));
  EXPECT_THAT(At(3, 0), Is(kRed));
  EXPECT_THAT(At(0, 3), Is(kBlack));

  sprite->masking = Masking::Outside;
  EXPECT_THAT(At(-3, 0), Is(kBlack));
  EXPECT_THAT(At(0, 0), Is(kRed));

  left->limited = true;
  left->front_order = 1;
  const Ref<Sprite> member = Square(kGreen, {}, group, 10);
  member->masking = Masking::Inside;
  EXPECT_THAT(At(-3, 0), Is(kRed)) << "the back of the range is left out";
  EXPECT_THAT(At(0, 3), Is(kGreen));
  EXPECT_THAT(At(3, 0), Is(kGreen)) << "a mask outside reaches into a group";
  sprite->order = 1;
  EXPECT_THAT(At(-3, 0), Is(kBlack));
}

TEST_F(Drawing, BlendsNormallyByAddingAndByMultiplying) {
  Square({0.5f, 0.5f, 0, 1});
  const Ref<Sprite> top = Square({0, 1, 1, 0.5f});
  EXPECT_THAT(At(0, 0), Is(Color{0.25f, 0.75f, 0.5f, 1}));
  top->material.blend = Blend::Additive;
  EXPECT_THAT(At(0, 0), Is(Color{0.5f, 1, 0.5f, 1}));
  top->material.blend = Blend::Multiply;
  EXPECT_THAT(At(0, 0), Is(Color{0.25f, 0.5f, 0, 1}));
}

TEST_F(Drawing, ACookedPictureKeepsItsTrimPivotAndUpside) {
  std::vector<Pixel> page(32 * 32, Pixel::From(kBlue));
  std::fill_n(page.begin(), 32 * 16, Pixel::From(kRed));
  const Ref<Sprite> sprite = Make<Sprite>();
  sprite->picture = Cooked(
      page,
      "{page: page, page_size: [32, 32], rect: [4, 8, 8, 16], size: [4, 4], trim: [0.5, 0, 1, 1], pivot: [0, 0.5]}");
  EXPECT_EQ(Renderer::TextureBytes(), 0);

  EXPECT_THAT(At(3, 1), Is(kRed));
  EXPECT_THAT(At(3, -1), Is(kBlue));
  EXPECT_THAT(At(1, 1), Is(kBlack));
  sprite->flip_x = true;
  EXPECT_THAT(At(-3, 1), Is(kRed));
  EXPECT_EQ(sprite->Bounds(), (Rect{{-4, -2}, {0, 2}}));
  sprite->GetNode()->SetRotation(RotationFromAngles({0, 180, 0}));
  EXPECT_THAT(At(3, 1), Is(kRed));

  const Texture& alone = *sprite->picture->AsTexture();
  EXPECT_EQ(alone.Size(), IVec2(16, 16));
  EXPECT_EQ(alone.At({12, 12}), kRed);
  EXPECT_EQ(alone.At({12, 2}), kBlue);
  EXPECT_EQ(alone.At({2, 2}), kClear);
}

TEST_F(Drawing, APictureCutFromACookedPageHasItsOwnTexelsWhereverItLies) {
  constexpr int kSide = 48;
  std::vector<Pixel> page(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) page[size_t(y) * kSide + x] = {uint8_t(x * 5), uint8_t(y * 5), 7, 255};
  }
  // Over two bands of rows, and neither at the left nor at the right; and reaching past the page, which comes out
  // clear.
  const struct {
    IVec2 corner, size;
  } kBlocks[] = {{{7, 10}, {23, 30}}, {{40, 40}, {16, 12}}};
  for (const bool in_bands : {true, false}) {
    WritePage(page, "page", in_bands);
    for (const auto& [corner, size] : kBlocks) {
      const Asset<Texture> cut =
          Picture::Load(CookedEntry(fmt::format("{{page: page, page_size: [48, 48], rect: [{}, {}, {}, {}], "
                                                "size: [1, 1], trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}}",
                                                corner.x, corner.y, size.x, size.y)))
              ->AsTexture();
      ASSERT_EQ(cut->Size(), size);
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
          const IVec2 on_page = corner + IVec2(x, y);
          const Pixel texel = cut->Pixels()[size_t(size.y - 1 - y) * size.x + x];  // rows bottom up
          const Pixel wanted = on_page.x < kSide && on_page.y < kSide
                                   ? Pixel{uint8_t(on_page.x * 5), uint8_t(on_page.y * 5), 7, 255}
                                   : Pixel{};
          ASSERT_EQ(texel, wanted) << on_page.x << ", " << on_page.y << (in_bands ? " in bands" : "");
        }
      }
    }
  }
}

// Rows of a layer read from any row on, across bands or within one, to the last; packed in bands or not.
TEST_F(Drawing, TheRowsReadFromACookedLayerAreThoseAskedFor) {
  constexpr int kSide = 48;
  std::vector<Pixel> page(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) page[size_t(y) * kSide + x] = {uint8_t(x * 5), uint8_t(y * 5), 7, 255};
  }
  for (const bool in_bands : {true, false}) {
    const Asset<Picture> picture = Cooked(page,
                                          "{page: page, page_size: [48, 48], rect: [0, 0, 48, 48], size: [1, 1],"
                                          " trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}");
    WritePage(page, "page", in_bands);
    for (const auto& [first, count] : {std::pair{0, 48}, {7, 30}, {16, 16}, {20, 3}, {40, 8}, {47, 1}}) {
      std::vector<Pixel> read;
      picture->GetPage().ReadLayerInBands(0, first, count, kPackedRows, [&](std::span<const Pixel> band) {
        EXPECT_EQ(band.size() % kSide, 0u);
        read.insert(read.end(), band.begin(), band.end());
      });
      EXPECT_EQ(read, std::vector(page.begin() + first * kSide, page.begin() + (first + count) * kSide))
          << first << " to " << first + count << (in_bands ? " in bands" : "");
    }
  }
}

TEST_F(Drawing, ACookedPageShownSmallIsHeldSmallUntilItIsShownLarger) {
  const Ref<Sprite> sprite = Make<Sprite>();
  sprite->picture = Cooked(
      Quarters(64),
      "{page: page, page_size: [64, 64], rect: [0, 0, 64, 64], size: [2, 2], trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}");
  const auto quarters_show = [&](float half) {
    EXPECT_THAT(At(-half, -half), Is(kRed));
    EXPECT_THAT(At(half, -half), Is(kGreen));
    EXPECT_THAT(At(half, half), Is(kBlue));
    EXPECT_THAT(At(-half, half), Is(kWhite));
  };
  quarters_show(0.5f);
  EXPECT_EQ(Renderer::TextureBytes(), 32 * 32 * sizeof(Pixel)) << "three texels to a pixel: half of them will do";

  sprite->GetNode()->SetLocalScale(4);
  quarters_show(2);
  EXPECT_EQ(Renderer::TextureBytes(), 64 * 64 * sizeof(Pixel));
  sprite->GetNode()->SetLocalScale(1);
  quarters_show(0.5f);
  EXPECT_EQ(Renderer::TextureBytes(), (64 * 64 + 32 * 32 + 16 * 16) * sizeof(Pixel))
      << "it stays as large as it has been shown, and now has reduced copies";
}

TEST_F(Drawing, ACookedPageShownJustPastAStepIsHeldAtThatStepFromPictureToPicture) {
  const Ref<Sprite> sprite = Make<Sprite>();
  sprite->picture = Cooked(
      Quarters(64),
      "{page: page, page_size: [64, 64], rect: [0, 0, 64, 64], size: [1, 1], trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}");
  sprite->GetNode()->SetLocalScale(3.601f);  // 36.01 pixels for 64 texels: nine sixteenths of them, to a hair
  for (int picture = 0; picture < 3; ++picture) {
    EXPECT_THAT(At(-1, -1), Is(kRed));
    EXPECT_EQ(Renderer::TextureBytes(), 36 * 36 * sizeof(Pixel)) << "picture " << picture;
  }
}

// A picture that the screen shows growing a little at a time, or shrinking, would have its page made again at every
// step; the page waits until the picture has stopped, and is then made once, at the size that it ends at.
TEST_F(Drawing, APageThatTheScreenShowsGrowingByStepsIsMadeAgainOnceItHasStopped) {
  const Ref<Sprite> sprite = OnAPageOfQuarters();
  Renderer::SetDrawing(true);
  const auto held = HeldTexels;
  const auto show = [&](float pixels, int pictures = 1) { ShowOver(sprite, pixels, pictures); };
  show(32);
  show(48);
  EXPECT_EQ(held(), 52 * 52) << "held far smaller than shown, it is made again without waiting, with room to grow";

  for (const float pixels : {53, 55, 57, 58}) {
    show(pixels);
    EXPECT_EQ(held(), 52 * 52) << "drawn as it is held while it grows, at " << pixels << " pixels";
  }
  show(58, 30);
  EXPECT_EQ(held(), 60 * 60) << "made again once it has stopped growing";

  show(62);
  EXPECT_EQ(held(), 60 * 60);
  EXPECT_THAT(At(1, 1), Is(kBlue));
  EXPECT_EQ(held(), 64 * 64) << "a capture does not wait";

  show(16, 2);
  EXPECT_EQ(held(), 64 * 64) << "shown small, it waits for its reduced copies too";
  show(16, 30);
  EXPECT_EQ(held(), 64 * 64 + 32 * 32 + 16 * 16);
}

// A doll standing still breathes: the screen shows her pictures now a hair below the size their page is held at, now a
// hair above it. The page is not made again a step larger for that, however long it goes on; a capture is as sharp as
// it always was, and a picture that really grows still has its page made again.
TEST_F(Drawing, APageThatTheScreenShowsAHairPastItsSizeIsNotMadeAgain) {
  const Ref<Sprite> sprite = OnAPageOfQuarters();
  Renderer::SetDrawing(true);
  const auto held = HeldTexels;
  const auto show = [&](float pixels, int pictures = 1) { ShowOver(sprite, pixels, pictures); };
  show(52);
  ASSERT_EQ(held(), 52 * 52);
  for (int breath = 0; breath < 4; ++breath) {
    show(51.8f, 20);
    show(52.6f, 20);
  }
  EXPECT_EQ(held(), 52 * 52) << "a hair larger than held, it is drawn as it is held";

  EXPECT_THAT(At(1, 1), Is(kBlue));
  EXPECT_EQ(held(), 56 * 56) << "a capture is made as large as it shows the page";

  show(60, 40);
  EXPECT_EQ(held(), 64 * 64) << "shown a step larger, it is made again, with room to grow";
}

// Pictures drawn and not shown, as before a capture: the driver may not have done their drawing when a page that they
// drew from is made again. The old texture's memory is given back all the same, at once.
TEST_F(Drawing, APageMadeAgainAfterPicturesNotShownGivesBackTheMemoryOfItsOldTexture) {
  constexpr int kSide = 1024;
  std::vector<Ref<Sprite>> sprites;
  for (int sprite = 0; sprite < 4; ++sprite) {
    sprites.push_back(Make<Sprite>());
    sprites.back()->picture = Picture::Of(Texture::Make({kSide, kSide}, kWhite));
  }
  Renderer::SetDrawing(true);
  const auto show = [&](float side, int pictures) {
    for (const Ref<Sprite>& sprite : sprites) sprite->size = {side, side};
    for (int picture = 0; picture < pictures; ++picture) RunFrame(1.0 / 60);
  };
  show(kSide / 10.f, 2);  // a texel to a pixel
  const size_t held = Renderer::TextureBytes();
  const int64_t allocated = MemoryUse::Read().allocated;

  show(2, 40);  // so small that they are made again with reduced copies
  ASSERT_GT(Renderer::TextureBytes(), held);
  const int64_t more_held = int64_t(Renderer::TextureBytes() - held), old_textures = int64_t(held);
  EXPECT_LT(MemoryUse::Read().allocated - allocated, more_held + old_textures / 2)
      << "the driver still holds the old textures";
}

// Larger than a band of rows on its way to the device, and not a whole number of them; in two layers, which are
// made side by side.
TEST_F(Drawing, ALargeCookedPageShowsTheSameAtEverySizeItIsHeld) {
  Screen::Resize({400, 400});  // of 40 pixels to a unit
  struct Case {
    float pixels;  // that the page takes on the screen
    size_t texels;
  };
  // Whole; fitted to a smaller size; at half size with reduced copies, since it is shown smaller still.
  const Case cases[] = {{300, 260 * 260}, {180, 195 * 195}, {40, 130 * 130 + 65 * 65 + 32 * 32}};
  for (const auto& [pixels, texels] : cases) {
    const std::string file = fmt::format("page{}", pixels);
    WritePage(std::vector(260 * 260, Pixel::From(kBlack)), file + "-a");
    WritePage(Quarters(260), file + "-b", /*in_bands=*/pixels != 300);
    const Ref<Sprite> sprite = Make<Sprite>();
    sprite->picture = Picture::Load(CookedEntry(fmt::format(
        "{{page: {0}-a, pages: [{0}-a, {0}-b], layer: 1, page_size: [260, 260], rect: [0, 0, 260, 260], size: [1, 1],"
        " trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}}",
        file)));
    sprite->GetNode()->SetLocalScale(pixels / 40);
    const float near = pixels / 80 * 0.9f, edge = 0.05f;
    for (const auto& [x, y, color] : {std::tuple{-near, -near, kRed},
                                      {near, -near, kGreen},
                                      {near, near, kBlue},
                                      {-near, near, kWhite},
                                      {-near, -edge, kRed},
                                      {-near, edge, kWhite}}) {
      EXPECT_THAT(At(x, y), Is(color)) << pixels << " pixels, at " << x << ", " << y;
    }
    EXPECT_EQ(Renderer::TextureBytes(), texels * sizeof(Pixel)) << pixels << " pixels, of the one layer drawn from";
    sprite->GetNode()->Destroy();
    sprite->picture = nullptr;
  }
}

TEST_F(Drawing, TheLayersOfAnAtlasAreDrawnInOneCallAndATooLargeTextureSmaller) {
  WritePage(std::vector(16 * 16, Pixel::From(kRed)), "red");
  WritePage(std::vector(16 * 16, Pixel::From(kBlue)), "blue");
  for (const int layer : {0, 1}) {
    Square(kWhite, {layer == 0 ? -3.f : 3.f, 0, 0})->picture = Picture::Load(CookedEntry(
        fmt::format("{{page: red, pages: [red, blue], layer: {}, page_size: [16, 16], rect: [4, 4, 8, 8], size: [1, 1],"
                    " trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}}",
                    layer)));
  }
  EXPECT_THAT(At(-3, 0), Is(kRed));
  EXPECT_THAT(At(3, 0), Is(kBlue));
  Renderer::Rehearse();
  EXPECT_EQ(Renderer::DrawCalls(), 1);

  const Asset<Texture> long_strip = Texture::Make({2 * kLargestPage + 4, 2}, kGreen);
  Square(kWhite, {0, 3, 0})->picture = Picture::Of(long_strip);
  EXPECT_THAT(At(0, 3), Is(kGreen));
  EXPECT_LE(Renderer::TextureBytes(), 2 * (16 * 16 + kLargestPage * 1) * sizeof(Pixel));
}

// The layers between the first and the last that are drawn from; those are sampled just as from the whole atlas.
TEST_F(Drawing, AnAtlasIsHeldFromTheFirstLayerThatIsDrawnFromToTheLast) {
  const std::string names[] = {"held-red", "held-green", "held-blue"};
  const Color colors[] = {kRed, kGreen, kBlue};
  for (int layer = 0; layer < 3; ++layer) WritePage(std::vector(16 * 16, Pixel::From(colors[layer])), names[layer]);
  const auto show = [&](int layer, float x) {
    Square(kWhite, {x, 0, 0})->picture = Picture::Load(CookedEntry(
        fmt::format("{{page: held-red, pages: [held-red, held-green, held-blue], layer: {}, page_size: [16, 16],"
                    " rect: [4, 4, 8, 8], size: [1, 1], trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}}",
                    layer)));
  };
  show(2, 6);
  EXPECT_THAT(At(6, 0), Is(kBlue));
  EXPECT_EQ(Renderer::TextureBytes(), 16 * 16 * sizeof(Pixel));
  show(1, 0);
  EXPECT_THAT(At(0, 0), Is(kGreen));
  EXPECT_THAT(At(6, 0), Is(kBlue));
  EXPECT_EQ(Renderer::TextureBytes(), 2 * 16 * 16 * sizeof(Pixel)) << "the first layer is not drawn from";
  show(0, -6);
  for (const auto& [x, color] : {std::pair{-6.f, kRed}, {0.f, kGreen}, {6.f, kBlue}}) {
    EXPECT_THAT(At(x, 0), Is(color)) << x;
  }
  EXPECT_EQ(Renderer::TextureBytes(), 3 * 16 * 16 * sizeof(Pixel));
}

// Cut short in a band, or not packed at all.
TEST_F(Drawing, ADamagedLayerOfAnAtlasIsReportedOnceTheOthersHaveStopped) {
  const std::string bands = Packed(Quarters(64));
  for (const std::string& damaged : {bands.substr(0, bands.size() - 20), std::string("no page")}) {
    const std::string name = fmt::format("damaged{}", damaged.size());
    WritePage(Quarters(64), name + "-first");
    WritePage(Quarters(64), name + "-third");
    std::ofstream(TestFolder() / (name + "-second"), std::ios::binary) << damaged;
    std::vector<Ref<Sprite>> squares;
    for (const int layer : {0, 1, 2}) {
      squares.push_back(Square(kWhite, {float(layer * 3 - 3), 0, 0}));
      squares.back()->picture = Picture::Load(CookedEntry(
          fmt::format("{{page: {0}-first, pages: [{0}-first, {0}-second, {0}-third], layer: {1}, page_size: [64, 64],"
                      " rect: [0, 0, 64, 64], size: [1, 1], trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}}",
                      name, layer)));
    }
    EXPECT_THAT([] { Renderer::Capture(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is damaged: cook the content again")))
        << name;
    for (const Ref<Sprite>& square : squares) square->GetNode()->Destroy();
  }
}

TEST_F(Drawing, ASceneThatGoesTakesItsPicturesOffTheDevice) {
  WritePage(Quarters(16));
  Catalog::Add(CookedEntry(
      "{page: page, page_size: [16, 16], rect: [0, 0, 16, 16], size: [4, 4], trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}"));
  World::LoadNow("first", Data::FromYaml("[{node: Camera, at: [0, 0, -10], Camera: {half_height: 5}},"
                                         " {node: Card, Sprite: {picture: /cooked}}]"));
  Renderer::Capture();
  EXPECT_EQ(Renderer::TextureBytes(), 16 * 16 * sizeof(Pixel));
  World::LoadNow("second", Data::FromYaml("[{node: Camera, at: [0, 0, -10], Camera: {half_height: 5}}]"));
  Renderer::Capture();
  EXPECT_EQ(Renderer::TextureBytes(), 0);
}

// A picture that a model wraps round itself is cut from its atlas as the scene loads, though the model is not shown
// yet: the frame that first shows it need not read the atlas. Here the atlas has changed on disk by then.
TEST_F(Drawing, APictureThatAModelWrapsIsCutFromItsAtlasAsTheSceneLoads) {
  WritePage(std::vector(16 * 16, Pixel::From(kRed)));
  Catalog::Add(CookedEntry(
      "{page: page, page_size: [16, 16], rect: [0, 0, 16, 16], size: [4, 4], trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}"));
  World::LoadNow("game", Data::FromYaml("[{node: Camera, at: [0, 0, -10], Camera: {half_height: 5}},"
                                        " {node: Lane, active: false, Model: {material: {picture: /cooked},"
                                        " parts: [{box: [6, 6, 1]}]}}]"));
  WritePage(std::vector(16 * 16, Pixel::From(kBlue)));
  World::FindNode("Lane", Inactive::Include)->Activate();
  const Color shown = At(0, 0);
  EXPECT_GT(shown.r, 0.3f);
  EXPECT_LT(shown.b, 0.1f);
}

// A picture kept for the whole run, as the dolls' skeletons keep theirs, holds a page on the device only while a
// scene shows it: the first whole picture after its scene is left lets go of it, and it comes back as it was.
TEST_F(Drawing, APageThatOnlyAScenesLeftBehindShowedLeavesTheDeviceAndComesBackAsItWas) {
  const Asset<Picture> kept = Cooked(Quarters(64),
                                     "{page: page, page_size: [64, 64], rect: [0, 0, 64, 64], size: [6.4, 6.4],"
                                     " trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}");
  Square(kBlue, {7, 0, 0}, {}, 2);  // stays from scene to scene
  const size_t everywhere = 2 * 2 * sizeof(Pixel), kept_whole = 64 * 64 * sizeof(Pixel);
  Ref<Sprite> shown;
  // With the kept picture at that scale, or without it.
  const auto open = [&](const char* scene, float scale) {
    World::LoadNow(scene, Data::FromYaml("[]"));
    if (scale > 0) {
      shown = Make<Sprite>({-4, 0, 0});
      shown->picture = kept;
      shown->GetNode()->SetLocalScale(scale);
    }
    return Renderer::Capture();
  };

  const Asset<Texture> first = open("first", 1);
  EXPECT_EQ(Renderer::TextureCount(), 2);
  EXPECT_EQ(Renderer::TextureBytes(), everywhere + kept_whole);
  shown->SetEnabled(false);
  Renderer::Capture();
  EXPECT_EQ(Renderer::TextureCount(), 2) << "a scene that stays keeps what it does not show just now";

  open("second", 0);
  EXPECT_EQ(Renderer::TextureCount(), 1) << "only the page that the scene which came shows";
  EXPECT_EQ(Renderer::TextureBytes(), everywhere);

  const Asset<Texture> again = open("first", 1);
  EXPECT_EQ(Renderer::TextureBytes(), everywhere + kept_whole);
  EXPECT_TRUE(std::ranges::equal(again->Pixels(), first->Pixels())) << "the same picture, to the pixel";

  open("third", 0.5f);
  EXPECT_EQ(Renderer::TextureBytes(), everywhere + 32 * 32 * sizeof(Pixel))
      << "held as this scene shows it, not as large as the one left behind did";
}

// Only the system's own allocator gives back what it keeps; a sanitizer brings one of its own.
#if defined(__GLIBC__) && !__has_feature(address_sanitizer)

// What the scenes left behind freed leaves the process with their pages, though a block still in use lies above it,
// while a scene that stays keeps what its frames free for the next: the map after a tour of the town holds what the
// map needs, not what the tour took and freed.
TEST_F(Drawing, WhatAScenesLeftBehindFreedGoesBackToTheSystemWithItsPages) {
  Application::ChooseMemoryBounds();
  constexpr size_t kBlock = 64 << 10;
  constexpr int kBlocks = 640;
  constexpr double kFreedMb = kBlock * kBlocks / 1e6;
  const auto resident_mb = [] { return MemoryUse::Read().resident / 1e6; };
  World::LoadNow("first", Data::FromYaml("[]"));
  Square(kBlue);
  Renderer::Capture();
  // On a thread of its own, as a scene's workers take and free theirs: all freed but the last, which stays in use.
  void* still_used = nullptr;
  std::thread([&] {
    std::vector<void*> blocks(kBlocks);
    for (void*& block : blocks) std::memset(block = std::malloc(kBlock), 1, kBlock);
    still_used = std::malloc(64);
    for (void* block : blocks) std::free(block);
  }).join();
  const double freed = resident_mb();

  Renderer::Capture();
  EXPECT_GT(resident_mb(), freed - kFreedMb / 4) << "a scene that stays keeps what was freed for its next frames";
  World::LoadNow("second", Data::FromYaml("[]"));
  Renderer::Capture();
  EXPECT_LT(resident_mb(), freed - kFreedMb * 3 / 4) << "of " << kFreedMb << " MB freed by the scene left behind";
  std::free(still_used);
}

#endif

TEST_F(Drawing, SlicingKeepsTheBorderAndTilingRepeatsTheMiddle) {
  // Four stripes of one unit: red, green, blue, red.
  std::vector<Pixel> page;
  for (Color stripe : {kRed, kGreen, kBlue, kRed}) page.insert(page.end(), 10, Pixel::From(stripe));
  const Ref<Sprite> sprite = Make<Sprite>();
  sprite->picture =
      Cooked(page,
             "{page: page, page_size: [40, 1], rect: [0, 0, 40, 1], size: [4, 1], trim: [0, 0, 1, 1], pivot: [0, 0.5],"
             " border: [1, 0, 1, 0]}");
  sprite->size = {7, 2};

  const auto stripes = [&] {
    std::string letters;
    for (float x = 0.4f; x < 7; ++x) letters += At(x, 0).r > 0.5f ? 'r' : At(x, 0).g > 0.5f ? 'g' : 'b';
    return letters;
  };
  sprite->fit = Fit::Sliced;
  EXPECT_EQ(stripes(), "rgggbbr");
  sprite->fit = Fit::Tiled;
  EXPECT_EQ(stripes(), "rgbgbgr");
}

TEST_F(Drawing, AFinePatternDrawnSmallAveragesOutAndFollowsItsTexture) {
  const Asset<Texture> texture = Texture::Make({160, 160}, kBlack);
  for (int x = 0; x < 160; x += 4) texture->Write({x, 0}, {1, 160}, std::vector(160, Pixel::From(kWhite)));
  Square(kWhite)->picture = Picture::Of(texture);
  EXPECT_THAT(At(0, 0), Is(Color{0.25f, 0.25f, 0.25f, 1}));
  texture->Fill(kGreen);
  EXPECT_THAT(At(0, 0), Is(kGreen));
}

// Counts the rows that the device reads of it.
class CountedTexture : public Texture {
 public:
  using Texture::Texture;

  std::vector<Pixel> ReadRows(int first, int count) const override {
    rows_read += count;
    return Texture::ReadRows(first, count);
  }
  void ReadLayerInBands(int layer, int first, int count, int rows,
                        const std::function<void(std::span<const Pixel>)>& take) const override {
    Texture::ReadLayerInBands(layer, first, count, rows, [&](std::span<const Pixel> band) {
      rows_read += int(band.size()) / Width();
      take(band);
    });
  }

  mutable int rows_read = 0;
};

// As glyphs come to the letters' page: a few rows change, and only their band goes again, reduced copies and all.
TEST_F(Drawing, ATextureShownSmallSendsOnlyTheBandOfRowsThatChangedAgain) {
  const auto stripes = [](int side, Color color) {
    std::vector<Pixel> texels(size_t(side) * side, Pixel::From(kBlack));
    for (size_t i = 0; i < texels.size(); i += 3) texels[i] = Pixel::From(color);
    return texels;
  };
  const auto texture = std::make_shared<CountedTexture>(IVec2(256), stripes(256, kRed));
  Square(kWhite, {-5, 0, 0})->picture = Picture::Of(texture);  // 40 pixels for 256 texels
  const Asset<Texture> before = Renderer::Capture();
  ASSERT_GE(texture->rows_read, 256);

  texture->rows_read = 0;
  texture->Write({0, 100}, {256, 5}, stripes(256, kGreen));
  Renderer::Capture();
  EXPECT_LE(texture->rows_read, 5 + 16) << "the rows themselves, and their band of 16 for the reduced copies";

  Square(kWhite, {5, 0, 0})->picture = Picture::Of(texture->Copy());  // sent whole
  const Asset<Texture> both = Renderer::Capture();
  for (int y = 25; y < 75; ++y) {
    for (int x = 25; x < 75; ++x) ASSERT_EQ(both->At({x, y}), both->At({x + 100, y})) << "at " << x << ", " << y;
  }
  int changed = 0;
  for (int y = 25; y < 75; ++y) {
    for (int x = 25; x < 75; ++x) changed += before->At({x, y}) != both->At({x, y});
  }
  EXPECT_GT(changed, 0) << "the green rows show";
}

// A texture that is never written, held as small as it is shown as a cooked page is, whose texels wait to be read
// while it is shut: what the screen draws while its next texture is made aside can be looked at.
class ShutTexture : public Texture, public std::enable_shared_from_this<ShutTexture> {
 public:
  ShutTexture(IVec2 size, std::vector<Pixel> texels, bool* gone) : Texture(size, std::move(texels)), _gone(gone) {
    may_be_coarse = true;
  }
  ~ShutTexture() override { *_gone = true; }

  std::shared_ptr<const Page> SharedIfFixed() const override { return weak_from_this().lock(); }
  std::vector<Pixel> ReadRows(int first, int count) const override {
    WaitWhileShut();
    return Texture::ReadRows(first, count);
  }
  void ReadLayerInBands(int layer, int first, int count, int rows,
                        const std::function<void(std::span<const Pixel>)>& take) const override {
    WaitWhileShut();
    Texture::ReadLayerInBands(layer, first, count, rows, take);
  }

  void Shut() {
    const std::scoped_lock lock(_mutex);
    _is_shut = true;
  }
  void Open() {
    const std::scoped_lock lock(_mutex);
    _is_shut = false;
    _opened.notify_all();
  }

 private:
  void WaitWhileShut() const {
    std::unique_lock lock(_mutex);
    _opened.wait(lock, [&] { return !_is_shut; });
  }

  mutable std::mutex _mutex;
  mutable std::condition_variable _opened;
  bool _is_shut = false;
  bool* _gone;
};

// Red and blue texel by texel: half its size it is all purple, and whole, shown at its size, red beside blue.
std::vector<Pixel> Checkered(int side) {
  std::vector<Pixel> texels(size_t(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) texels[size_t(y) * side + x] = Pixel::From((x + y) % 2 ? kBlue : kRed);
  }
  return texels;
}

class MadeAside : public Drawing {
 protected:
  MadeAside() {
    texture = std::make_shared<ShutTexture>(IVec2(64), Checkered(64), &gone);
    Renderer::SetDrawing(true);
  }

  Ref<Sprite> Show(float pixels) {  // for the texture's 64 texels
    const Ref<Sprite> sprite = Make<Sprite>();
    sprite->picture = Picture::Of(texture);
    sprite->GetNode()->SetLocalScale(pixels / 6.4f);
    return sprite;
  }

  // Of the screen as the last frame left it, from the bottom left.
  static Color OnScreen(int x, int y) {
    const std::vector<Pixel> pixels = GraphicsDevice::Get().ReadBack();
    return pixels[size_t(y) * Screen::Size().x + x].Unpremultiplied().ToColor();
  }
  // The two pixels at the middle, side by side.
  static std::pair<Color, Color> Middle() {
    const IVec2 middle = Screen::Size() / 2;
    return {OnScreen(middle.x, middle.y), OnScreen(middle.x + 1, middle.y)};
  }

  static bool IsCheckered() {
    const auto [left, right] = Middle();
    return (testing::Value(left, Is(kRed)) && testing::Value(right, Is(kBlue))) ||
           (testing::Value(left, Is(kBlue)) && testing::Value(right, Is(kRed)));
  }

  static bool IsPurple() {
    const auto [left, right] = Middle();
    return testing::Value(left, Is(kPurple)) && testing::Value(right, Is(kPurple));
  }

  static constexpr Color kPurple{0.5f, 0, 0.5f, 1};

  static size_t Texels() { return Renderer::TextureBytes() / sizeof(Pixel); }

  bool gone = false;
  std::shared_ptr<ShutTexture> texture;
};

// A page that grows is made again aside, and meanwhile drawn as it was held; its first texture is made at once.
TEST_F(MadeAside, APageIsDrawnFromItsOldTextureUntilTheNewIsWhole) {
  const Ref<Sprite> sprite = Show(32);
  RunFrame(1.0 / 60);
  ASSERT_EQ(Renderer::TexturesMade().size(), 1);
  EXPECT_EQ(Renderer::TexturesMade()[0].why, "first");
  EXPECT_TRUE(IsPurple()) << "a first picture is shown in the frame that first draws it, held at half its size";
  EXPECT_EQ(GraphicsDevice::PagesMadeAside(), 0);

  texture->Shut();
  sprite->GetNode()->SetLocalScale(10);  // 64 pixels
  for (int frame = 0; frame < 3; ++frame) {
    RunFrame(1.0 / 60);
    EXPECT_TRUE(IsPurple()) << "drawn from the old texture in frame " << frame;
    EXPECT_TRUE(Renderer::TexturesMade().empty());
    EXPECT_EQ(GraphicsDevice::PagesMadeAside(), 1);
    EXPECT_EQ(Texels(), 32 * 32 + 64 * 64) << "both textures are held while the new one is made";
  }

  texture->Open();
  while (GraphicsDevice::PagesMadeAside() > 0) RunFrame(1.0 / 60);
  EXPECT_TRUE(IsCheckered()) << "the new texture, in the first frame after it is whole";
  ASSERT_EQ(Renderer::TexturesMade().size(), 1);
  EXPECT_EQ(Renderer::TexturesMade()[0].why, "size");
  EXPECT_GE(Renderer::TexturesMade()[0].pictures, 3);
  EXPECT_EQ(Texels(), 64 * 64) << "the old one has gone";

  // Shown small, it waits a while for its reduced copies, which are then made aside too; a capture does not wait.
  sprite->GetNode()->SetLocalScale(1.6f);
  for (int frame = 0; frame < 40 && GraphicsDevice::PagesMadeAside() == 0; ++frame) RunFrame(1.0 / 60);
  EXPECT_EQ(GraphicsDevice::PagesMadeAside(), 1);
  const Asset<Texture> captured = Renderer::Capture();
  EXPECT_EQ(GraphicsDevice::PagesMadeAside(), 0) << "a capture finishes what is made aside";
  EXPECT_EQ(Texels(), 64 * 64 + 32 * 32 + 16 * 16);
  EXPECT_THAT(captured->At({100, 50}), Is(kPurple));
}

// A picture that pops in, shown larger for a moment than it ends: the size that it asks for while its page is made
// aside is asked of the next texture as soon as that one is whole, as it would have been made at once.
TEST_F(MadeAside, WhatTheScreenAsksMeanwhileIsMadeNext) {
  const Ref<Sprite> sprite = Show(32);
  RunFrame(1.0 / 60);
  texture->Shut();
  for (const float pixels : {40, 64, 40}) {
    sprite->GetNode()->SetLocalScale(pixels / 6.4f);
    RunFrame(1.0 / 60);
  }
  texture->Open();
  while (GraphicsDevice::PagesMadeAside() > 0) RunFrame(1.0 / 60);
  EXPECT_EQ(Texels(), 64 * 64);
}

// A breath past the size that a page is being made at asks for no larger one after it.
TEST_F(MadeAside, APageShownAHairPastTheSizeItIsMadeAtIsNotMadeAgain) {
  const Ref<Sprite> sprite = Show(32);
  RunFrame(1.0 / 60);
  texture->Shut();
  sprite->GetNode()->SetLocalScale(40 / 6.4f);  // made aside at 44 texels, with room to grow
  RunFrame(1.0 / 60);
  ASSERT_EQ(GraphicsDevice::PagesMadeAside(), 1);
  for (const float pixels : {44.5f, 43.5f, 44.5f}) {
    sprite->GetNode()->SetLocalScale(pixels / 6.4f);
    RunFrame(1.0 / 60);
  }
  texture->Open();
  for (int frame = 0; frame < 40; ++frame) RunFrame(1.0 / 60);  // as long as a page asked to grow may wait
  while (GraphicsDevice::PagesMadeAside() > 0) RunFrame(1.0 / 60);
  EXPECT_EQ(Texels(), 44 * 44);
}

// The old texture has nothing to show of a layer that it does not hold: a picture on one waits for the page.
TEST_F(MadeAside, APageThatIsToShowALayerItLacksIsMadeAtOnce) {
  WritePage(std::vector(64 * 64, Pixel::From(kRed)), "aside-red");
  WritePage(std::vector(64 * 64, Pixel::From(kBlue)), "aside-blue");
  const auto show = [&](int layer, float x, float scale) {
    const Ref<Sprite> sprite = Make<Sprite>({x, 0, 0});
    sprite->picture = Picture::Load(CookedEntry(fmt::format(
        "{{page: aside-red, pages: [aside-red, aside-blue], layer: {}, page_size: [64, 64], rect: [0, 0, 64, 64],"
        " size: [0.64, 0.64], trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}}",
        layer)));
    sprite->GetNode()->SetLocalScale(scale);
    return sprite;
  };
  // The driver's thread is kept at the shut texture's making, so that the atlas's waits behind it.
  const Ref<Sprite> shut = Show(32), blue = show(1, -5, 5);  // 32 pixels each
  RunFrame(1.0 / 60);
  texture->Shut();
  shut->GetNode()->SetLocalScale(10);
  blue->GetNode()->SetLocalScale(10);
  RunFrame(1.0 / 60);
  ASSERT_EQ(GraphicsDevice::PagesMadeAside(), 2);
  show(0, 5, 10);
  RunFrame(1.0 / 60);
  EXPECT_THAT(OnScreen(50, 50), Is(kBlue));
  EXPECT_THAT(OnScreen(150, 50), Is(kRed)) << "in the frame that first shows it";
  EXPECT_EQ(Texels(), 32 * 32 + 64 * 64 + 2 * 64 * 64 + 64 * 64)
      << "the shut texture's two, the atlas's two layers, and the one that was to have one";

  texture->Open();
  while (GraphicsDevice::PagesMadeAside() > 0) RunFrame(1.0 / 60);
  EXPECT_EQ(Texels(), 64 * 64 + 2 * 64 * 64);
}

// A scene that must stay light asks that its pages be made at once: one that grows there has its new texture in the
// picture that asks it, and never holds two; once the scene has gone, pages are made aside again.
TEST_F(MadeAside, WhileASceneAsksPagesMadeAtOnceAPageThatGrowsIsMadeInThePictureThatAsksIt) {
  const Ref<Sprite> sprite = Show(32);
  const Ref<PagesMadeAtOnce> at_once = Make<PagesMadeAtOnce>();
  RunFrame(1.0 / 60);
  sprite->GetNode()->SetLocalScale(10);  // 64 pixels
  RunFrame(1.0 / 60);
  EXPECT_EQ(GraphicsDevice::PagesMadeAside(), 0);
  ASSERT_EQ(Renderer::TexturesMade().size(), 1);
  EXPECT_EQ(Renderer::TexturesMade()[0].why, "size");
  EXPECT_EQ(Renderer::TexturesMade()[0].pictures, 0) << "made at once";
  EXPECT_TRUE(IsCheckered()) << "in the picture that asks it";
  EXPECT_EQ(Texels(), 64 * 64);

  at_once->GetNode()->Destroy();
  sprite->GetNode()->SetLocalScale(1.6f);  // shown small, it waits a while for its reduced copies
  for (int frame = 0; frame < 40 && GraphicsDevice::PagesMadeAside() == 0; ++frame) RunFrame(1.0 / 60);
  EXPECT_EQ(GraphicsDevice::PagesMadeAside(), 1) << "made aside once the scene that asked has gone";
  while (GraphicsDevice::PagesMadeAside() > 0) RunFrame(1.0 / 60);
}

// A doll dressed before she comes on: her picture's layer is foreseen, and the atlas, held without it, is made again
// aside with it, so that showing her makes no texture at once. A page's first texture holds only what is shown.
TEST_F(MadeAside, ThePageOfAPictureForeseenIsMadeAgainAsideWithItsLayer) {
  WritePage(std::vector(64 * 64, Pixel::From(kRed)), "foreseen-red");
  WritePage(std::vector(64 * 64, Pixel::From(kBlue)), "foreseen-blue");
  WritePage(std::vector(64 * 64, Pixel::From(kGreen)), "foreseen-green");
  const auto picture = [&](int layer) {
    return Picture::Load(CookedEntry(fmt::format(
        "{{page: foreseen-red, pages: [foreseen-red, foreseen-blue, foreseen-green], layer: {}, page_size: [64, 64],"
        " rect: [4, 4, 56, 56], size: [0.56, 0.56], trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}}",
        layer)));
  };
  const auto show = [&](const Asset<Picture>& shown, float x) {
    const Ref<Sprite> sprite = Make<Sprite>({x, 0, 0});
    sprite->picture = shown;
    sprite->GetNode()->SetLocalScale(5);  // 28 pixels for 56 texels: the page is held at half its size
  };
  const Asset<Picture> red = picture(0), blue = picture(1), green = picture(2);
  show(red, -5);
  Renderer::Foresee(*blue);
  RunFrame(1.0 / 60);
  EXPECT_EQ(Texels(), 32 * 32) << "the first texture, made at once, holds the layer shown";
  RunFrame(1.0 / 60);
  EXPECT_EQ(GraphicsDevice::PagesMadeAside(), 1);
  while (GraphicsDevice::PagesMadeAside() > 0) RunFrame(1.0 / 60);
  ASSERT_EQ(Renderer::TexturesMade().size(), 1);
  EXPECT_EQ(Renderer::TexturesMade()[0].why, "layers");
  EXPECT_EQ(Texels(), 2 * 32 * 32);

  show(blue, 0);
  RunFrame(1.0 / 60);
  EXPECT_TRUE(Renderer::TexturesMade().empty());
  EXPECT_THAT(OnScreen(100, 50), Is(kBlue));
  EXPECT_THAT(OnScreen(50, 50), Is(kRed));

  Renderer::Capture();
  Renderer::Foresee(*green);
  Renderer::Capture();
  EXPECT_EQ(Texels(), 2 * 32 * 32) << "a capture does not make a page again for what is only foreseen";
  RunFrame(1.0 / 60);
  while (GraphicsDevice::PagesMadeAside() > 0) RunFrame(1.0 / 60);
  EXPECT_EQ(Texels(), 3 * 32 * 32);
}

// A scene left while the page of its picture is made aside: the old texture goes at once, and the new one, with the
// page itself, once its making has stopped.
TEST_F(MadeAside, ASceneLeftWhileAPageIsMadeAsideLetsGoOfBothTextures) {
  World::LoadNow("first", Data::FromYaml("[]"));
  const Ref<Sprite> sprite = Show(32);
  RunFrame(1.0 / 60);
  texture->Shut();
  sprite->GetNode()->SetLocalScale(10);  // 64 pixels
  RunFrame(1.0 / 60);
  ASSERT_EQ(GraphicsDevice::PagesMadeAside(), 1);

  ShutTexture& shut = *texture;
  texture = nullptr;
  World::LoadNow("second", Data::FromYaml("[]"));
  RunFrame(1.0 / 60);
  EXPECT_EQ(Renderer::TextureCount(), 0) << "the old texture has gone";
  EXPECT_EQ(Texels(), 64 * 64) << "the new one goes once its making has stopped";
  EXPECT_FALSE(gone) << "the page is kept while its texels may still be read";

  shut.Open();
  while (GraphicsDevice::PagesMadeAside() > 0) RunFrame(1.0 / 60);
  EXPECT_EQ(Texels(), 0);
  EXPECT_TRUE(gone);
}

TEST_F(Drawing, ACameraThatIsOffCapturesUprightWithOpacityIntact) {
  const Ref<Camera> photo = Make<Camera>({100, 0, -10});
  photo->background = kClear;
  photo->SetEnabled(false);
  Square(kRed.WithAlpha(0.5f), {100, 3, 0});

  const Asset<Texture> picture = photo->Capture({50, 50});
  EXPECT_THAT(picture->At({25, 40}), Is(kRed.WithAlpha(0.5f)));
  EXPECT_THAT(picture->At({25, 10}), Is(kClear));
  EXPECT_THAT(At(0, 3), Is(kBlack));
}

// A photo taken in a frame, before the frame is drawn: the frame's figures count the page that only the photo shows.
TEST_F(Drawing, TheTexturesMadeInAFrameCountThoseOfACaptureBeforeItsPicture) {
  const Ref<Camera> photo = Make<Camera>({100, 0, -10});
  photo->SetEnabled(false);
  const Ref<Sprite> far_away = Square(kRed, {100, 0, 0});
  far_away->picture = Picture::Of(Texture::Make({8, 8}, kWhite));
  Square(kGreen);
  const Ref<probes::Probe> photographer = probes::NewProbe();
  photographer->on["frame"] = [&] { photo->Capture({50, 50}); };
  Renderer::SetDrawing(true);
  RunFrame(1.0 / 60);

  std::vector<IVec2> sizes;
  for (const TextureMade& made : Renderer::TexturesMade()) sizes.push_back(made.size);
  EXPECT_THAT(sizes, testing::UnorderedElementsAre(IVec2(2, 2), IVec2(8, 8))) << "the screen's, and the photo's";
  RunFrame(1.0 / 60);
  EXPECT_TRUE(Renderer::TexturesMade().empty()) << "the next frame makes none";
}

TEST_F(Drawing, TheMainCameraIsTheTaggedOneElseTheOneNamedSoElseTheFirstToDraw) {
  const Ref<Camera> named = Make<Camera>({0, 0, -10});
  named->depth = 1;
  EXPECT_EQ(Camera::Main(), camera);
  named->GetNode()->SetName("Main Camera");
  EXPECT_EQ(Camera::Main(), named);
  camera->GetNode()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(Drawing, CamerasDrawInOrderOfDepthEachItsOwnLayersAndArea) {
  const Ref<Camera> inset = Make<Camera>({0, 0, -10});
  inset->depth = 1;
  inset->viewport = {{0.5f, 0}, {1, 1}};
  inset->background = kBlue;
  inset->layers = {};
  Square(kRed, {}, {}, 30);
  EXPECT_THAT(At(-5, 0), Is(kRed));
  EXPECT_THAT(At(5, 0), Is(kBlue));
  EXPECT_EQ(Camera::Main(), camera);
  inset->depth = -1;
  EXPECT_THAT(At(5, 0), Is(kRed));
}

TEST_F(Drawing, ConversionsAgreeWithWhatIsDrawn) {
  Square(kRed, {3, 2, 0}, {}, 0.6f);
  EXPECT_EQ(camera->WorldToScreen(Vec3(5, 2.5f, 0)), Vec3(150, 75, 10));
  for (bool perspective : {false, true}) {
    camera->perspective = perspective;
    camera->GetNode()->SetRotation(RotationFromAngles({-8, 12, 20}));
    EXPECT_THAT(At(3, 2), Is(kRed));
    const Vec3 screen = camera->WorldToScreen(Vec3(3, 2, 0));
    EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), Vec3(3, 2, 0)), 1e-3f);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(Vec2(screen)), Vec2(3, 2)), 1e-3f);
  }
}

class Lookout : public SightWatcher {
 public:
  AUTHORED(Lookout, SightWatcher);
  std::string seen;

 private:
  void OnBecameVisible() override { seen += '+'; }
  void OnBecameInvisible() override { seen += '-'; }
};
REGISTER(Lookout);

TEST_F(Drawing, ComingIntoViewIsNoticedWithoutDrawing) {
  const Ref<Node> node = Square(kRed, {12.1f, 0, 0})->GetNode();
  const Ref<Lookout> lookout = node->Add<Lookout>();
  RunFrames(2);
  EXPECT_EQ(lookout->seen, "");
  node->SetPosition(Vec3{11.9f, 0, 0});
  RunFrames(2);
  camera->GetNode()->SetPosition(Vec3{0, 8, -10});
  RunFrames(2);
  EXPECT_EQ(lookout->seen, "+-");
  EXPECT_EQ(Renderer::DriverSeconds(), 0);
}

TEST_F(Drawing, SpritesOfOnePageShareACallAndThoseOutOfViewCostNone) {
  for (float x = -8; x < 8; ++x) {
    Square(kRed, {x, 0, 0});
    Square(kRed, {x, 50, 0})->picture = Picture::Of(Texture::Make({1, 1}));
  }
  Renderer::Rehearse();
  EXPECT_EQ(Renderer::DrawCalls(), 1);
}

TEST_F(Drawing, PicturesOfPartsOfOneTextureShowTheirOwnTexelsInOneCall) {
  const Asset<Texture> sheet = Texture::Make({64, 32}, kRed);
  sheet->Write({32, 0}, {32, 32}, std::vector(32 * 32, Pixel::From(kBlue)));
  const Asset<Picture> left = Picture::Of(sheet, Rect{{0, 0}, {32, 32}}, {0.5f, 0.5f}, 10);
  const Asset<Picture> right = Picture::Of(sheet, Rect{{32, 0}, {64, 32}}, {0, 0}, 10);
  EXPECT_EQ(right->Size(), Vec2(3.2f, 3.2f));
  for (float x : {-8, 0}) {
    Make<Sprite>({x, 0, 0})->picture = left;
    Make<Sprite>({x + 2, -1.6f, 0})->picture = right;
  }
  Renderer::Rehearse();
  EXPECT_EQ(Renderer::DrawCalls(), 1);
  EXPECT_THAT(At(-8.5f, 0), Is(kRed));
  EXPECT_THAT(At(-4.5f, 0), Is(kBlue));
  EXPECT_EQ(right->AsTexture()->Size(), IVec2(32, 32));
  EXPECT_THAT(right->AsTexture()->At({0, 0}), Is(kBlue));

  sheet->Write({0, 0}, {32, 32}, std::vector(32 * 32, Pixel::From(kGreen)));
  EXPECT_THAT(At(-8.5f, 0), Is(kGreen));
}

TEST_F(Drawing, PicturesOfTwoPagesThatTakeTurnsShareTwoCallsUnlessOneCoversAnother) {
  const Asset<Picture> other = Picture::Of(Texture::Make({2, 2}, kWhite));
  for (float x : {-8, -4, 0, 4}) {
    Square(kRed, {x, 0, 0}, {}, 1);
    Square(kBlue, {x + 2, 0, 0}, {}, 1)->picture = other;
  }
  Renderer::Rehearse();
  EXPECT_EQ(Renderer::DrawCalls(), 2);
  EXPECT_THAT(At(-6, 0), Is(kBlue));

  Square(kRed, {6, 0, 0}, {}, 1.5f);
  EXPECT_THAT(At(6, 0), Is(kRed)) << "the last one stays over the one it covers";
  EXPECT_EQ(Renderer::DrawCalls(), 3);
}

class ClippedOverlay : public Drawable {
 public:
  AUTHORED(ClippedOverlay, Drawable);
  bool IsOverlay() const override { return true; }
  void Draw(Batch& batch) override {
    batch.PushClip({{0, 0}, {100, 100}});
    batch.PushClip({{50, 0}, {200, 100}});
    batch.AddRect(nullptr, Screen::Area(), {}, kGreen);
  }
};
REGISTER(ClippedOverlay);

TEST_F(Drawing, OverlaysComeLastInScreenPixelsAndNeedNoCamera) {
  Make<ClippedOverlay>();
  Square(kRed, {}, {}, 30)->sorting_layer = SortingLayer::OverCanvas;
  EXPECT_THAT(At(-7, 0), Is(kRed));
  EXPECT_THAT(At(-2, 0), Is(kGreen));
  EXPECT_THAT(At(2, 0), Is(kRed));
  camera->SetEnabled(false);
  EXPECT_THAT(At(-2, 0), Is(kGreen));
  EXPECT_THAT(At(2, 0), Is(kBlack));
}

// A picture laid over the screen, in pixels around the node, and a small green square over its middle.
class Backdrop : public Drawable {
 public:
  AUTHORED(Backdrop, Drawable);
  bool IsOverlay() const override { return true; }
  void Draw(Batch& batch) override {
    batch.Add(*picture, Rect::Around({}, size), tint);
    batch.AddRect(nullptr, Rect::Around({}, {10, 10}), {}, kGreen);
  }

  Asset<Picture> picture;
  Vec2 size;
  Color tint = kWhite;
};
REGISTER(Backdrop);

// An opaque picture over the whole screen, as the games' versus screen lays, hides what lies under it: the cameras'
// views and what the overlays draw before it are not drawn, and their pages are held all the same, so that none is
// made when it goes.
TEST_F(Drawing, WhatAnOpaquePictureOverTheWholeScreenHidesIsNotDrawnAndKeepsItsPages) {
  Screen::Resize({400, 200});  // large enough to be drawn unblended
  const Ref<Sprite> under = Make<Sprite>();
  under->picture = Cooked(Quarters(64),
                          "{page: page, page_size: [64, 64], rect: [0, 0, 64, 64], size: [6.4, 6.4],"
                          " trim: [0, 0, 1, 1], pivot: [0.5, 0.5]}");
  WritePage(std::vector(64 * 64, Pixel::From(kBlue)), "backdrop");
  const Ref<Backdrop> backdrop = Make<Backdrop>({200, 100, 0});
  backdrop->picture = Picture::Load(
      CookedEntry("{page: backdrop, page_size: [64, 64], rect: [0, 0, 64, 64], size: [1, 1], trim: [0, 0, 1, 1],"
                  " pivot: [0.5, 0.5], opaque: true}"));
  backdrop->size = {400, 200};
  Renderer::SetDrawing(true);
  RunFrame(1.0 / 60);
  const size_t held = Renderer::TextureBytes();
  ASSERT_EQ(held, 2 * 64 * 64 * sizeof(Pixel)) << "the page that was never shown is held too";

  struct Case {
    const char* what;
    Vec2 size;
    float angle;
    float opacity;
    bool hides;
  };
  for (const auto& [what, size, angle, opacity, hides] : {
           Case{"the screen's own size", {400, 200}, 0, 1, true},
           Case{"larger and turned, still over every corner", {600, 600}, 20, 1, true},
           Case{"turned, off a corner", {420, 220}, 5, 1, false},
           Case{"short of two edges by a pixel", {400, 198}, 0, 1, false},
           Case{"translucent", {400, 200}, 0, 0.99f, false},
       }) {
    backdrop->size = size;
    backdrop->tint = kWhite.WithAlpha(opacity);
    backdrop->GetNode()->SetAngle(angle);
    RunFrame(1.0 / 60);
    EXPECT_EQ(Renderer::DrawCalls(), hides ? 2 : 3) << what;
    EXPECT_TRUE(Renderer::TexturesMade().empty()) << what;
    EXPECT_EQ(Renderer::TextureBytes(), held) << what;
    const std::vector<Pixel> screen = GraphicsDevice::Get().ReadBack();  // from the bottom left
    const auto at = [&](int x, int y) { return screen[size_t(y) * 400 + x].Unpremultiplied().ToColor(); };
    EXPECT_THAT(at(200, 100), Is(kGreen)) << what;
    EXPECT_THAT(at(190, 90), Is(kBlue)) << what << ", over the page under it";
  }

  backdrop->SetEnabled(false);
  RunFrame(1.0 / 60);
  EXPECT_TRUE(Renderer::TexturesMade().empty()) << "the page under it was held while it was hidden";
  EXPECT_THAT(At(-1, -1), Is(kRed));
}

TEST_F(Drawing, LinesHaveRoundCornersAndSoftEdges) {
  const Ref<Line> line = Make<Line>();
  line->points = {{-4, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, -4, 0}};
  line->width = 2.1f;
  EXPECT_THAT(At(-2, 0.5f), Is(kWhite));
  EXPECT_THAT(At(0.5f, 0.5f), Is(kWhite));
  EXPECT_THAT(At(0.95f, 0.95f), Is(kBlack));
  EXPECT_THAT(At(-4.8f, 0), Is(kWhite));
  EXPECT_NEAR(At(-2, 1.05f).r, 0.5f, 0.1f);
  line->round_ends = false;
  EXPECT_THAT(At(-4.8f, 0), Is(kBlack));
  line->taper = {1, 0};
  EXPECT_THAT(At(-3.8f, 0.7f), Is(kWhite));
  EXPECT_THAT(At(0.5f, -3), Is(kBlack));
}

TEST_F(Drawing, ATranslucentLoopCoversNothingTwice) {
  const Ref<Line> line = Make<Line>();
  line->points = {{-8, -4, 0}, {0, 0, 0}, {8, -4, 0}, {0, 4, 0}};
  line->loop = true;
  line->width = 1;
  line->color.a = 0.5f;
  const Asset<Texture> shot = Renderer::Capture();
  EXPECT_NEAR(std::ranges::max(shot->Pixels(), {}, &Pixel::r).r, 128, 2);
}

TEST_F(Drawing, ATrailFollowsItsNodeAndFades) {
  const Ref<Trail> trail = Make<Trail>();
  trail->width = 1;
  RunFrames(1);
  trail->GetNode()->SetPosition(Vec3{6, 0, 0});
  RunFrames(1);
  EXPECT_THAT(At(3, 0), Is(kWhite));
  RunSeconds(trail->seconds + 0.1f);
  EXPECT_THAT(At(3, 0), Is(kBlack));
}

TEST_F(Drawing, AMeshShowsItsTrianglesWithItsMaterial) {
  const Ref<Mesh> mesh = Make<Mesh>();
  mesh->geometry = Geometry::Make({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {-4, 0, 0}}, {0, 1, 2, 0, 3, 2});
  mesh->material.picture = Picture::Of(Texture::Make({1, 1}, {1, 1, 0, 1}));
  mesh->material.color = {0, 1, 1, 1};
  EXPECT_THAT(At(1, 1), Is(kGreen));
  EXPECT_THAT(At(3, 3), Is(kBlack));
  EXPECT_EQ(mesh->geometry->Rim().size(), 4);
  EXPECT_THROW(Geometry::Make({{0, 0, 0}}, {0, 0, 1}), std::invalid_argument);
}

// Paper cut at run time: copies of one wedge turned round a centre, half of them mirrored, on a layer that only a
// camera that is off sees, and the picture it takes as the shape of masks.
class CapturedShapes : public Drawing {
 protected:
  CapturedShapes() {
    photo = Make<Camera>({0, 0, -10});
    photo->layers = hidden;
    photo->background = kClear;
    photo->SetEnabled(false);
    camera->layers = ~LayerMask(hidden);
  }

  // Twelve copies of a wedge of 30 degrees, each standing on a layer of its own.
  std::vector<Ref<Mesh>> Wedges(const Asset<Geometry>& geometry) {
    std::vector<Ref<Mesh>> wedges;
    for (int i = 0; i < 12; ++i) {
      const Ref<Mesh> wedge = Make<Mesh>();
      wedge->geometry = geometry;
      wedge->material.picture = white;
      wedge->color = kRed;
      wedge->GetNode()->SetLayer(hidden);
      const int pair = i / 2;  // a turned wedge and its mirror image
      wedge->GetNode()->SetAngle(60.f * float(pair));
      if (i % 2) wedge->GetNode()->SetLocalScale(Vec3(1, -1, 1));
      wedges.push_back(wedge);
    }
    return wedges;
  }

  // What the photo camera sees at a point, in a capture of 100 by 100 pixels over 10 by 10 units.
  static Color Seen(const Asset<Texture>& shot, float x, float y) { return shot->At(IVec2(50 + x * 10, 50 + y * 10)); }

  const Layer hidden{"Hidden"};
  Ref<Camera> photo;
};

TEST_F(CapturedShapes, TwelveMeshesShareOneGeometrySixMirroredAndOneCaptureSeesThemAll) {
  const float tip = 4;
  const Asset<Geometry> wedge = Geometry::Make({{0, 0, 0}, {tip, 0, 0}, {tip * 0.866f, tip * 0.5f, 0}}, {0, 1, 2});
  std::vector<Ref<Mesh>> wedges = Wedges(wedge);
  const Asset<Texture> shot = photo->Capture({100, 100});
  for (int degrees = 5; degrees < 360; degrees += 10) {
    const float angle = glm::radians(float(degrees));
    EXPECT_THAT(Seen(shot, 3 * std::cos(angle), 3 * std::sin(angle)), Is(kRed)) << degrees << " degrees round";
    EXPECT_THAT(Seen(shot, 4.6f * std::cos(angle), 4.6f * std::sin(angle)), Is(kClear)) << degrees << " degrees round";
  }
  EXPECT_THAT(At(3, 0.5f), Is(kBlack)) << "the main camera does not see their layer";

  // A notch cut out of the wedge's outer edge shows in all twelve, mirrored in every other one.
  const Asset<Geometry> notched = Geometry::Make(
      {{0, 0, 0}, {tip, 0, 0}, {tip * 0.97f, 0.26f * tip, 0}, {2.5f, 0.6f, 0}, {tip * 0.866f, tip * 0.5f, 0}},
      {0, 1, 3, 1, 2, 3, 0, 3, 4});
  for (const Ref<Mesh>& copy : wedges) copy->geometry = notched;
  const Asset<Texture> cut = photo->Capture({100, 100});
  for (int sector = 0; sector < 6; ++sector) {
    const auto seen = [&](float degrees) {
      const float angle = glm::radians(60.f * float(sector) + degrees);
      return Seen(cut, 3.6f * std::cos(angle), 3.6f * std::sin(angle));
    };
    EXPECT_THAT(seen(22.5f), Is(kClear)) << "the notch, in sector " << sector;
    EXPECT_THAT(seen(-22.5f), Is(kClear)) << "its mirror image, in sector " << sector;
    EXPECT_THAT(seen(5), Is(kRed)) << "sector " << sector;
    EXPECT_THAT(seen(-5), Is(kRed)) << "sector " << sector;
  }
}

TEST_F(CapturedShapes, TwoMasksShareACapturedPictureAndTakeEachNewOneWithoutKeepingTheOld) {
  const Ref<Sprite> shape = Square(kWhite, {-2, 0, 0}, {}, 2);
  shape->GetNode()->SetLayer(hidden);
  // The same shape seen at two places, each through its own mask in its own group.
  std::vector<Ref<Mask>> masks;
  for (float x : {-5.f, 5.f}) {
    const Ref<Node> group = Make<SortGroup>({x, 0, 0})->GetNode();
    masks.push_back(Make<Mask>({x, 0, 0}, group));
    masks.back()->size = {10, 10};
    Square(x < 0 ? kGreen : kBlue, {x, 0, 0}, group, 10)->masking = Masking::Inside;
  }
  const auto take_picture = [&] {
    const Asset<Picture> picture = Picture::Of(photo->Capture({100, 100}));
    for (const Ref<Mask>& mask : masks) mask->picture = picture;
  };

  take_picture();
  EXPECT_THAT(At(-7, 0), Is(kGreen));
  EXPECT_THAT(At(-3, 0), Is(kBlack));
  EXPECT_THAT(At(3, 0), Is(kBlue));
  EXPECT_THAT(At(7, 0), Is(kBlack));
  const size_t held = Renderer::TextureBytes();

  for (int cut = 0; cut < 20; ++cut) {
    shape->GetNode()->SetPosition(Vec3(cut % 2 ? 2 : -2, 0, 0));
    take_picture();
    At(0, 0);
  }
  EXPECT_THAT(At(-3, 0), Is(kGreen)) << "the last picture has the shape on the right";
  EXPECT_THAT(At(-7, 0), Is(kBlack));
  EXPECT_THAT(At(3, 0), Is(kBlack));
  EXPECT_THAT(At(7, 0), Is(kBlue)) << "and so has the other mask's";
  EXPECT_EQ(Renderer::TextureBytes(), held) << "the pictures that went are off the device";
}

TEST_F(Drawing, AScreenEffectReworksItsCamerasPicture) {
  Square(kRed, {5, 0, 0});
  const Ref<ScreenEffect> effect = camera->GetNode()->Add<ScreenEffect>();
  effect->shader = "uniform float shift; vec3 Shade(vec2 uv) { return Source(uv + vec2(shift, 0)).bgr; }";
  effect->numbers["shift"] = 0.5f;
  EXPECT_THAT(At(-5, 0), Is(kBlue));
  EXPECT_THAT(At(5, 0), Is(kBlack));
}

}  // namespace
}  // namespace engine
