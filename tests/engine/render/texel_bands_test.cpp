#include "engine/render/device/texel_bands.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/render/device/resampling.h"

namespace engine {
namespace {

constexpr int kBandRows = 16;
constexpr size_t kFewBandsEach = size_t(1) << 20;  // what workers may hold without waiting in made memory

// A layer of texels that tell where they lie, read a band at a time, counting what has been read.
class CountedPage : public Page {
 public:
  CountedPage(IVec2 size, uint8_t mark, std::atomic<size_t>& bytes_read)
      : Page(size), _mark(mark), _bytes_read(bytes_read) {}

  static Pixel At(int x, int y, uint8_t mark) { return {uint8_t(x), uint8_t(y), uint8_t(x / 256 + y / 256), mark}; }

  std::vector<Pixel> ReadRows(int first, int count) const override {
    std::vector<Pixel> rows;
    for (int y = first; y < first + count; ++y) {
      for (int x = 0; x < Width(); ++x) rows.push_back(At(x, y, _mark));
    }
    return rows;
  }

  void ReadLayerInBands(int, int first, int count, int rows,
                        const std::function<void(std::span<const Pixel>)>& take) const override {
    for (int row = first; row < first + count; row += rows) {
      const std::vector<Pixel> band = ReadRows(row, std::min(rows, first + count - row));
      _bytes_read += band.size() * sizeof(Pixel);
      take(band);
    }
  }

 private:
  uint8_t _mark;
  std::atomic<size_t>& _bytes_read;
};

struct Pages {
  std::atomic<size_t> bytes_read = 0;
  std::vector<std::unique_ptr<CountedPage>> pages;
  std::vector<LayerToSend> layers;

  Pages(int count, IVec2 size, bool made_when_ready) {
    for (int i = 0; i < count; ++i) {
      pages.push_back(std::make_unique<CountedPage>(size, uint8_t(i), bytes_read));
      layers.push_back({pages.back().get(), 0, size, 1, made_when_ready});
    }
  }
};

// Every texel arrives once, where it lies, each band after its page was readied; the pages are readied in the order of
// the layers. The pages are taller than a worker's piece of one.
TEST(TexelBands, EveryTexelComesOnceWhereItLiesAfterItsPageIsReadied) {
  const IVec2 size{300, 700};
  Pages given(5, size, true);
  std::vector<const Page*> readied;
  std::map<const Page*, std::vector<Pixel>> texels;
  std::map<const Page*, std::vector<int>> times_sent;
  MakeTexelBands(
      given.layers, kBandRows,
      [&](const TexelBand& band) {
        ASSERT_TRUE(std::ranges::find(readied, band.page) != readied.end());
        ASSERT_EQ(band.size.x, size.x);
        std::vector<Pixel>& page = texels[band.page];
        page.resize(size_t(size.x) * size.y);
        times_sent[band.page].resize(size.y);
        std::ranges::copy(band.texels, page.begin() + ptrdiff_t(band.row) * size.x);
        for (int row = band.row; row < band.row + band.size.y; ++row) ++times_sent[band.page][row];
      },
      [&](const Page& page) { readied.push_back(&page); }, /*most_workers=*/3);

  ASSERT_EQ(readied.size(), given.pages.size());
  for (size_t i = 0; i < given.pages.size(); ++i) {
    EXPECT_EQ(readied[i], given.pages[i].get());
    EXPECT_EQ(times_sent[given.pages[i].get()], std::vector(size.y, 1));
    EXPECT_EQ(texels[given.pages[i].get()], given.pages[i]->ReadRows(0, size.y));
  }
}

// Made in pieces by several workers, a tall layer is what it is made whole: held whole, at half its size and at any
// other, with its reduced copies.
TEST(TexelBands, ALayerMadeInPiecesIsTheLayerMadeWhole) {
  std::atomic<size_t> bytes_read = 0;
  const struct {
    IVec2 own, held;
  } kCases[] = {{{64, 1100}, {64, 1100}}, {{64, 1100}, {32, 550}}, {{90, 1300}, {71, 987}}};
  for (const auto& [own, held] : kCases) {
    SCOPED_TRACE(fmt::format("{} by {} held at {} by {}", own.x, own.y, held.x, held.y));
    const CountedPage page(own, 3, bytes_read);
    const std::vector<Pixel> whole = Resampled(page.ReadRows(0, own.y), own, held);
    std::vector<std::vector<Pixel>> levels(3);
    const IVec2 sizes[] = {held, HalfOf(held), HalfOf(HalfOf(held))};
    for (int level = 0; level < 3; ++level) levels[level].resize(size_t(sizes[level].x) * sizes[level].y);
    const LayerToSend layers[] = {{&page, 0, held, 3}};
    MakeTexelBands(
        layers, kBandRows,
        [&](const TexelBand& band) {
          std::ranges::copy(band.texels, levels[band.level].begin() + ptrdiff_t(band.row) * band.size.x);
        },
        {}, /*most_workers=*/3);
    EXPECT_EQ(levels[0], whole);
    EXPECT_EQ(levels[1], Halved(whole, held));
    EXPECT_EQ(levels[2], Halved(levels[1], sizes[1]));
  }
}

// A page held at exactly half its size is halved rather than resampled: the same texels, whatever bands it is read
// in, its reduced copies too.
TEST(TexelBands, APageHeldAtHalfItsSizeIsWhatResamplingGives) {
  const IVec2 own{70, 44}, held = own / 2;
  std::vector<Pixel> noise(size_t(own.x) * own.y);
  for (size_t i = 0; i < noise.size(); ++i) {
    const auto bits = uint32_t(i * 2654435761u);
    noise[i] = {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
  }
  EXPECT_EQ(Halved(noise, own), Resampled(noise, own, held));

  std::atomic<size_t> bytes_read = 0;
  const CountedPage page(own, 7, bytes_read);
  const std::vector<Pixel> whole = Resampled(page.ReadRows(0, own.y), own, held);
  for (const int band_rows : {6, 16, 44}) {
    SCOPED_TRACE(band_rows);
    std::vector<std::vector<Pixel>> levels(3);
    const LayerToSend layers[] = {{&page, 0, held, 3}};
    MakeTexelBands(layers, band_rows, [&](const TexelBand& band) {
      EXPECT_EQ(size_t(band.row) * band.size.x, levels[band.level].size());
      levels[band.level].insert(levels[band.level].end(), band.texels.begin(), band.texels.end());
    });
    EXPECT_EQ(levels[0], whole);
    EXPECT_EQ(levels[1], Halved(whole, held));
    EXPECT_EQ(levels[2], Halved(levels[1], HalfOf(held)));
  }
}

// Pages that are read only once the calling thread has done what it was to do meanwhile, or after a long wait.
struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  bool is_open = false, was_kept_waiting = false;
};

class GatedPage : public CountedPage {
 public:
  GatedPage(IVec2 size, Gate& gate, std::atomic<size_t>& bytes_read) : CountedPage(size, 1, bytes_read), _gate(gate) {}

  void ReadLayerInBands(int layer, int first, int count, int rows,
                        const std::function<void(std::span<const Pixel>)>& take) const override {
    {
      std::unique_lock lock(_gate.mutex);
      if (!_gate.opened.wait_for(lock, std::chrono::seconds(10), [&] { return _gate.is_open; })) {
        _gate.was_kept_waiting = true;
      }
    }
    CountedPage::ReadLayerInBands(layer, first, count, rows, take);
  }

 private:
  Gate& _gate;
};

// The calling thread does what it was given to do meanwhile once, as soon as it would wait for the workers, and so
// while they are at work; with no workers beside it, at the end. The workers here read nothing until it is done.
TEST(TexelBands, WhatIsGivenToDoMeanwhileIsDoneOnceWhileTheWorkersWork) {
  for (const unsigned workers : {3u, 1u}) {
    SCOPED_TRACE(fmt::format("{} workers", workers));
    Gate gate;
    gate.is_open = workers == 1;
    std::atomic<size_t> bytes_read = 0;
    const IVec2 size{64, 600};
    const GatedPage first(size, gate, bytes_read), second(size, gate, bytes_read);
    const LayerToSend layers[] = {{&first, 0, size}, {&second, 0, size}};
    const std::thread::id caller = std::this_thread::get_id();
    int times_done = 0;
    size_t read_before = 0;
    MakeTexelBands(
        layers, kBandRows, [](const TexelBand&) {}, {}, workers,
        [&] {
          ++times_done;
          EXPECT_EQ(std::this_thread::get_id(), caller);
          read_before = bytes_read;
          const std::scoped_lock lock(gate.mutex);
          gate.is_open = true;
          gate.opened.notify_all();
        });
    EXPECT_EQ(times_done, 1);
    EXPECT_FALSE(gate.was_kept_waiting) << "done only once all was read";
    if (workers == 1) EXPECT_EQ(read_before, 2 * size_t(size.x) * size.y * sizeof(Pixel));
  }
}

// While the driver makes the first page's texture, the workers go on with the pages in part of the memory that those
// will take, and no further; pages whose memory is not made then get no such room. Nothing here is timed: the waits
// only give the workers the chance to read past their bounds.
TEST(TexelBands, WorkersGoOnInAShareOfTheMemoryStillToBeMadeWhileAPageIsReadied) {
  const IVec2 size{1024, 1024};
  constexpr size_t kPageBytes = size_t(4) << 20, kShare = 4 * kPageBytes / 8;
  for (const bool made : {true, false}) {
    SCOPED_TRACE(made ? "made when readied" : "already made");
    Pages given(4, size, made);
    size_t read_while_readying = 0;
    MakeTexelBands(
        given.layers, kBandRows, [](const TexelBand&) {},
        [&](const Page& page) {
          if (&page != given.pages.front().get()) return;
          for (int wait = 0; wait < 1000 && made && given.bytes_read < kShare; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          read_while_readying = given.bytes_read;
        },
        /*most_workers=*/3);  // as on a machine of four processors or more, whatever this one has
    if (made) {
      EXPECT_GE(read_while_readying, kShare);
      EXPECT_LT(read_while_readying, kShare + 2 * kFewBandsEach);
    } else {
      EXPECT_LT(read_while_readying, kFewBandsEach);
    }
  }
}

}  // namespace
}  // namespace engine
