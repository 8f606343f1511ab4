#include "engine/render/device/texel_bands.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <numeric>
#include <thread>

#include <malloc.h>

#include "engine/core/parallel.h"
#include "engine/render/device/resampling.h"

namespace engine {
namespace {

// Each worker holds about half a megabyte while it works, a band on its way and what unpacks and fits it: more
// would cost memory for little.
constexpr unsigned kMostWorkers = 4;
// Of bands made and not yet taken, past which the workers wait: a few bands each.
constexpr size_t kMostWaitingBytes = size_t(1) << 19;
// A layer is made in pieces of this many of the rows at which it is held, side by side, so that a picture need not
// wait for one worker to make its largest layer alone. A whole number of packed bands, which halve alone down to the
// smallest reduced copy.
constexpr int kPieceRows = 256;
// A software driver takes about as long to make a large texture as the workers take to fill it, and no band can be
// taken meanwhile: so the workers may also go on in this share of the memory of the pages still to be made. That share
// is what the memory's peak may grow by; it is given back once the picture's pages are sent.
constexpr size_t kShareOfMadeWaiting = 8;

size_t BytesOf(const LayerToSend& layer) {
  size_t bytes = 0;
  IVec2 size = layer.held;
  for (int level = 0; level < layer.levels; ++level, size = HalfOf(size)) bytes += sizeof(Pixel) * size.x * size.y;
  return bytes;
}

// The rows of a layer to make: all of them, or those that it names.
std::pair<int, int> RowsToMake(const LayerToSend& layer) {
  if (layer.end_row > 0) return {layer.first_row, std::min(layer.end_row, layer.held.y)};
  return {0, layer.held.y};
}

// Makes the bands of one layer from the row `first` at which it is held to the row `end`, the reduced copies of each
// band of its own texels right after it. Bands of an even count of rows halve alone.
void MakeBandsOf(const LayerToSend& layer, int first, int end, int band_rows,
                 const std::function<void(const TexelBand&)>& take) {
  const Page& page = *layer.page;
  const IVec2 own = page.LayerSize(), held = layer.held;
  std::vector<Pixel> reduced;
  const auto send = [&](int row, std::span<const Pixel> texels) {
    IVec2 size{held.x, int(texels.size()) / held.x}, whole = held;
    take({&page, layer.layer, 0, row, size, texels});
    for (int level = 1; level < layer.levels; ++level) {
      reduced = Halved(level == 1 ? texels : std::span<const Pixel>(reduced), size);
      size = HalfOf(size);
      whole = HalfOf(whole);
      row /= 2;
      const int rows = std::min(size.y, whole.y - row);
      if (rows <= 0) break;
      take({&page, layer.layer, level, row, {size.x, rows}, std::span(reduced).first(size_t(rows) * size.x)});
    }
  };
  if (held == own) {
    int row = first;
    page.ReadLayerInBands(layer.layer, first, end - first, band_rows, [&](std::span<const Pixel> band) {
      send(row, band);
      row += int(band.size()) / own.x;
    });
  } else if (held * 2 == own) {
    // Each texel the mean of a block of two by two, as the resampler would make it, in a quarter of the time. Rows are
    // halved as many at a time as the reduced copies can halve again alone, and the rest at the end.
    const int unit = 2 << std::max(layer.levels - 1, 0);
    int row = first;
    std::vector<Pixel> rows;
    const auto halve = [&](int count) {
      send(row, Halved(std::span(rows).first(size_t(count) * own.x), {own.x, count}));
      row += count / 2;
      rows.erase(rows.begin(), rows.begin() + ptrdiff_t(count) * own.x);
    };
    page.ReadLayerInBands(layer.layer, 2 * first, 2 * (end - first), band_rows, [&](std::span<const Pixel> band) {
      rows.insert(rows.end(), band.begin(), band.end());
      if (const int count = int(rows.size()) / own.x / unit * unit; count > 0) halve(count);
    });
    if (!rows.empty()) halve(int(rows.size()) / own.x);
  } else {
    Resampler resampler(own, held, band_rows, send, first, end);
    page.ReadLayerInBands(layer.layer, resampler.FirstRowTaken(), resampler.RowsTaken(), band_rows,
                          [&](std::span<const Pixel> band) { resampler.Take(band); });
  }
}

// Rows `first` to `end` of the layer of that index, at the size at which it is held.
struct Piece {
  size_t layer = 0;
  int first = 0, end = 0;
};

struct Made {
  TexelBand band;
  size_t page = 0;  // its index among the pages
  std::vector<Pixel> texels;
};

// Bands that the workers have made and the caller has not yet taken.
class Waiting {
 public:
  // `to_make`: the memory of the pages made when readied, of which `most` may hold waiting bands.
  Waiting(int workers, size_t to_make, size_t most) : _to_make(to_make), _most(most), _working(workers) {}

  // Waits while too much is waiting already, before the band is copied, so that no worker holds a copy on top of
  // those waiting. False once the caller has stopped.
  bool Add(const TexelBand& band, size_t page) {
    {
      std::unique_lock lock(_mutex);
      _room.wait(lock, [&] { return _stopped || _bytes < kMostWaitingBytes + std::min(_to_make, _most); });
      if (_stopped) return false;
      _bytes += band.texels.size_bytes();
      _most_waited = std::max(_most_waited, _bytes);
    }
    Made made{band, page, std::vector<Pixel>(band.texels.begin(), band.texels.end())};
    made.band.texels = made.texels;
    const std::scoped_lock lock(_mutex);
    _made.push_back(std::move(made));
    _ready.notify_one();
    return true;
  }

  // The memory of a page just made no longer has room for bands.
  void Readied(size_t made_bytes) {
    const std::scoped_lock lock(_mutex);
    _to_make -= made_bytes;
  }

  void Fail(std::exception_ptr failure) {
    const std::scoped_lock lock(_mutex);
    if (!_failure) _failure = failure;
    _stopped = true;
    _room.notify_all();
  }

  void Done() {
    const std::scoped_lock lock(_mutex);
    --_working;
    _ready.notify_one();
  }

  void Stop() {
    const std::scoped_lock lock(_mutex);
    _stopped = true;
    _room.notify_all();
  }

  // The first band waiting of one of the first `readied` pages. Given `wait`, when all are readied, it waits for one;
  // none once all workers are done or, unless it is to wait, none of those is waiting yet.
  std::optional<Made> Next(size_t readied, bool wait) {
    std::unique_lock lock(_mutex);
    if (wait) _ready.wait(lock, [&] { return !_made.empty() || _working == 0; });
    const auto found = std::ranges::find_if(_made, [&](const Made& made) { return made.page < readied; });
    if (found == _made.end()) return std::nullopt;
    Made made = std::move(*found);
    _made.erase(found);
    _bytes -= made.band.texels.size_bytes();
    _room.notify_all();
    return made;
  }

  // Past the few bands of each worker, what has waited is the workers' to give back.
  bool WaitedInMadeMemory() {
    const std::scoped_lock lock(_mutex);
    return _most_waited > kMostWaitingBytes;
  }

  std::exception_ptr Failure() {
    const std::scoped_lock lock(_mutex);
    return _failure;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _room, _ready;
  std::deque<Made> _made;
  size_t _bytes = 0, _most_waited = 0, _to_make, _most;
  int _working;
  bool _stopped = false;
  std::exception_ptr _failure;
};

struct Stopped {};

}  // namespace

void MakeTexelBands(std::span<const LayerToSend> layers, int band_rows,
                    const std::function<void(const TexelBand&)>& take, const std::function<void(const Page&)>& ready,
                    unsigned most_workers, const std::function<void()>& meanwhile) {
  bool is_meanwhile_due = bool(meanwhile);
  std::vector<const Page*> pages;
  std::vector<size_t> made_bytes;  // of each page, that readying it makes
  std::vector<size_t> page_of;     // of each layer
  for (const LayerToSend& layer : layers) {
    const auto known = std::ranges::find(pages, layer.page);
    page_of.push_back(size_t(known - pages.begin()));
    if (known == pages.end()) {
      pages.push_back(layer.page);
      made_bytes.push_back(0);
    }
    if (layer.made_when_ready) made_bytes[page_of.back()] += BytesOf(layer);
  }
  std::optional<Waiting> waiting;
  size_t readied = 0;
  const auto ready_next = [&] {
    if (ready) ready(*pages[readied]);
    if (waiting) waiting->Readied(made_bytes[readied]);
    ++readied;
  };
  const auto ready_up_to = [&](const Page* page) {
    const size_t index = size_t(std::ranges::find(pages, page) - pages.begin());
    while (readied <= index) ready_next();
  };

  std::vector<Piece> pieces;
  for (size_t index = 0; index < layers.size(); ++index) {
    const auto [begin, end] = RowsToMake(layers[index]);
    for (int first = begin; first < end; first += kPieceRows) {
      pieces.push_back({index, first, std::min(first + kPieceRows, end)});
    }
  }
  if (most_workers == 0) most_workers = std::max(1u, UsableProcessors() - 1);
  const unsigned workers = std::min({unsigned(pieces.size()), kMostWorkers, most_workers});
  if (workers <= 1) {
    for (const LayerToSend& layer : layers) {
      ready_up_to(layer.page);
      const auto [begin, end] = RowsToMake(layer);
      MakeBandsOf(layer, begin, end, band_rows, take);
    }
    if (is_meanwhile_due) meanwhile();
    return;
  }
  const size_t to_make = std::reduce(made_bytes.begin(), made_bytes.end(), size_t(0));
  waiting.emplace(int(workers), to_make, to_make / kShareOfMadeWaiting);
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads;
  {
    // Should taking fail, the workers stop before the bands that they hold go.
    struct StopsAll {
      Waiting& waiting;
      std::vector<std::jthread>& threads;
      ~StopsAll() {
        waiting.Stop();
        threads.clear();
      }
    } stops_all{*waiting, threads};
    for (unsigned worker = 0; worker < workers; ++worker) {
      threads.emplace_back([&] {
        try {
          for (size_t index; (index = next++) < pieces.size();) {
            const Piece& piece = pieces[index];
            MakeBandsOf(layers[piece.layer], piece.first, piece.end, band_rows, [&](const TexelBand& band) {
              if (!waiting->Add(band, page_of[piece.layer])) throw Stopped();
            });
          }
        } catch (const Stopped&) {
        } catch (...) {
          waiting->Fail(std::current_exception());
        }
        waiting->Done();
      });
    }
    // Pages are readied in turn whenever no band of a page readied is waiting to be taken.
    for (;;) {
      const std::optional<Made> made = waiting->Next(readied, readied == pages.size() && !is_meanwhile_due);
      if (made) {
        take(made->band);
      } else if (readied < pages.size()) {
        ready_next();
      } else if (std::exchange(is_meanwhile_due, false)) {
        meanwhile();
      } else {
        break;
      }
    }
  }
  // What a worker frees stays in an arena of its own, which the next picture's workers may not want.
#ifdef __GLIBC__
  if (waiting->WaitedInMadeMemory()) malloc_trim(0);
#endif
  if (const std::exception_ptr failure = waiting->Failure()) std::rethrow_exception(failure);
}

}  // namespace engine
