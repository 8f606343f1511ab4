// The texels of pages on their way to the device: read, fitted to the size at which each is held and reduced, a band
// of rows at a time. Worker threads make the bands of the layers, each cut in pieces of rows, side by side while the
// caller's thread sends those that are done, so that a scene's first picture waits for the slowest piece rather than
// for a whole layer, and no layer is ever held whole.
#pragma once

#include <functional>
#include <span>

#include "engine/render/page.h"

namespace engine {

struct LayerToSend {
  const Page* page = nullptr;
  int layer = 0;
  IVec2 held;      // the size at which the page is held, no larger than its own
  int levels = 1;  // the page's own texels and its reduced copies, each half the size of the one before
  // The page's memory is made by readying it: until then, its bands may wait in as much memory as it will take.
  bool made_when_ready = false;
  // Of a layer held at its own size, only the bands of these rows, when `end_row` is not 0: from a band's first row.
  int first_row = 0, end_row = 0;
};

struct TexelBand {
  const Page* page = nullptr;
  int layer = 0, level = 0, row = 0;  // the first row of the level
  IVec2 size;
  std::span<const Pixel> texels;
};

// Hands every band of every layer to `take`, on the calling thread, each once, in any order. `ready` is called on the
// calling thread for each page, in the order of the layers, before the first band of the page is taken, and earlier
// whenever that thread has no band that it could take. The workers go on while it readies a page, as far as the memory
// of the pages made when ready that are not yet readied goes: what waits and what is made together never pass what all
// is made. A failure to read a page is thrown here, once all work has stopped; the pages not yet readied are then left
// so. `most_workers` bounds the workers beside the calling thread, which are otherwise as many as the machine's other
// processors, and never more than four or than the pieces. `meanwhile` is run once on the calling thread, the first
// time that it has nothing to take or ready and would wait for the workers, or else at the end.
void MakeTexelBands(std::span<const LayerToSend> layers, int band_rows,
                    const std::function<void(const TexelBand&)>& take,
                    const std::function<void(const Page&)>& ready = {}, unsigned most_workers = 0,
                    const std::function<void()>& meanwhile = {});

}  // namespace engine
