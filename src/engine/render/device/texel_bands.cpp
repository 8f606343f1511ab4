#include "engine/render/device/texel_bands.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/device/resampling.h"

namespace engine {
namespace {

// Each worker holds about half a megabyte while it works, a band on its way and what unpacks and fits it: more
// would cost memory for little.
constexpr unsigned kMostWorkers = 4;
// Of bands made and not yet taken, past which the workers wait: a few bands each. Waiting longer while the caller
// readies a page costs no time that could be measured, and more held would be memory that peaks just then.
constexpr size_t kMostWaitingBytes = size_t(1) << 19;

// Makes the bands of one layer, the reduced copies of each band of its own texels right after it. Bands of an even
// count of rows halve alone.
void MakeBandsOf(const LayerToSend& layer, int band_rows, const std::function<void(const TexelBand&)>& take) {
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
    int row = 0;
    page.ReadLayerInBands(layer.layer, band_rows, [&](std::span<const Pixel> band) {
      send(row, band);
      row += int(band.size()) / own.x;
    });
  } else {
    Resampler resampler(own, held, band_rows, send);
    page.ReadLayerInBands(layer.layer, band_rows, [&](std::span<const Pixel> band) { resampler.Take(band); });
  }
}

struct Made {
  TexelBand band;
  std::vector<Pixel> texels;
};

// Bands that the workers have made and the caller has not yet taken.
class Waiting {
 public:
  explicit Waiting(int workers) : _working(workers) {}

  // Waits while too much is waiting already, before the band is copied, so that no worker holds a copy on top of
  // those waiting. False once the caller has stopped.
  bool Add(const TexelBand& band) {
    {
      std::unique_lock lock(_mutex);
      _room.wait(lock, [&] { return _stopped || _bytes < kMostWaitingBytes; });
      if (_stopped) return false;
      _bytes += band.texels.size_bytes();
    }
    Made made{band, std::vector<Pixel>(band.texels.begin(), band.texels.end())};
    made.band.texels = made.texels;
    const std::scoped_lock lock(_mutex);
    _made.push_back(std::move(made));
    _ready.notify_one();
    return true;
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

  // The next band made, or none once all workers are done or, unless it is to wait, none is waiting yet.
  std::optional<Made> Next(bool wait) {
    std::unique_lock lock(_mutex);
    if (wait) _ready.wait(lock, [&] { return !_made.empty() || _working == 0; });
    if (_made.empty()) return std::nullopt;
    Made made = std::move(_made.front());
    _made.pop_front();
    _bytes -= made.band.texels.size_bytes();
    _room.notify_one();
    return made;
  }

  std::exception_ptr Failure() {
    const std::scoped_lock lock(_mutex);
    return _failure;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _room, _ready;
  std::deque<Made> _made;
  size_t _bytes = 0;
  int _working;
  bool _stopped = false;
  std::exception_ptr _failure;
};

struct Stopped {};

}  // namespace

void MakeTexelBands(std::span<const LayerToSend> layers, int band_rows,
                    const std::function<void(const TexelBand&)>& take, const std::function<void(const Page&)>& ready) {
  std::vector<const Page*> pages;
  for (const LayerToSend& layer : layers) {
    if (std::ranges::find(pages, layer.page) == pages.end()) pages.push_back(layer.page);
  }
  size_t readied = 0;
  const auto ready_next = [&] {
    if (ready) ready(*pages[readied]);
    ++readied;
  };
  const auto ready_up_to = [&](const Page* page) {
    const size_t index = size_t(std::ranges::find(pages, page) - pages.begin());
    while (readied <= index) ready_next();
  };

  const unsigned workers =
      std::min({unsigned(layers.size()), kMostWorkers, std::max(1u, std::thread::hardware_concurrency() - 1)});
  if (workers <= 1) {
    for (const LayerToSend& layer : layers) {
      ready_up_to(layer.page);
      MakeBandsOf(layer, band_rows, take);
    }
    return;
  }
  Waiting waiting{int(workers)};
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
    } stops_all{waiting, threads};
    for (unsigned worker = 0; worker < workers; ++worker) {
      threads.emplace_back([&] {
        try {
          for (size_t index; (index = next++) < layers.size();) {
            MakeBandsOf(layers[index], band_rows, [&](const TexelBand& band) {
              if (!waiting.Add(band)) throw Stopped();
            });
          }
        } catch (const Stopped&) {
        } catch (...) {
          waiting.Fail(std::current_exception());
        }
        waiting.Done();
      });
    }
    // Pages are readied in turn whenever nothing is waiting to be taken, and before their first band.
    for (;;) {
      const std::optional<Made> made = waiting.Next(readied == pages.size());
      if (made) {
        ready_up_to(made->band.page);
        take(made->band);
      } else if (readied < pages.size()) {
        ready_next();
      } else {
        break;
      }
    }
  }
  if (const std::exception_ptr failure = waiting.Failure()) std::rethrow_exception(failure);
}

}  // namespace engine
