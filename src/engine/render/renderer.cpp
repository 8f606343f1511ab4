#include "engine/render/renderer.h"

#include <chrono>
#include <functional>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/device/device.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/render/screen_effect.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

bool draws_frames = false;
bool has_frame_to_present = false;
int draw_calls = 0, triangles = 0, vertices = 0;
double driver_seconds = 0;
// Of the scenes left in the run, those that had been when the device last drew the whole screen. The first such
// picture after a scene is left lets go of the pages that it does not show: what only the scenes left behind drew
// goes, and what the scenes that stay draw later comes back as it is drawn, as on a first visit.
int scenes_left_when_drawn = 0;

// Where the views of one picture go: to the device or, in a rehearsal, nowhere. All views are gathered before the
// device sees any of them, so that it can send each page once, at the largest size at which the picture shows it.
class Painter {
 public:
  Painter(std::optional<GraphicsDevice::Target> target, IVec2 size) : _uses_device(target), _size(size) {
    _steps.clear();  // of a picture that failed halfway
    _lists.clear();
    _first_steps.clear();
    OnDevice([&](GraphicsDevice& device) { device.Begin(*target, size); });
  }

  void PaintScreen() {
    _order.Gather();
    const std::vector<Ref<Camera>> cameras = Camera::All();
    const bool is_covered =
        !cameras.empty() && cameras.front()->clears && cameras.front()->PixelArea() == Screen::Area();
    if (!is_covered) Clear(Screen::Area(), kBlack);
    for (const Ref<Camera>& camera : cameras) {
      if (camera->clears) Clear(camera->PixelArea(), camera->background.WithAlpha(1));
      Paint(camera->GetView());
      Filter(*camera);
    }
    Paint(View::OfOverlays(_size));
    const size_t first_list = FirstListShown();
    Count(std::span(_lists).subspan(first_list));
    Finish(first_list,
           _uses_device && std::exchange(scenes_left_when_drawn, World::ScenesLeft()) != World::ScenesLeft());
  }

  void PaintCamera(const Camera& camera) {
    _order.Gather();
    const Rect whole{{0, 0}, _size};
    Clear(whole, camera.clears ? camera.background : kClear);
    Paint(camera.ViewOnto(whole));
    Finish(FirstListShown());
  }

  Asset<Texture> ReadBack() {
    std::vector<Pixel> pixels;
    OnDevice([&](GraphicsDevice& device) { pixels = device.ReadBack(); });
    std::ranges::transform(pixels, pixels.begin(), &Pixel::Unpremultiplied);
    return std::make_shared<Texture>(_size, std::move(pixels));
  }

 private:
  struct Step {
    std::function<void(GraphicsDevice&)> work;
    bool draws = true;
  };

  void OnDevice(auto work) {
    if (!_uses_device) return;
    const auto start = std::chrono::steady_clock::now();
    work(GraphicsDevice::Get());
    driver_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  void Clear(const Rect& area, Color color) {
    _steps.push_back({[area, color](GraphicsDevice& device) { device.Clear(area, color); }, false});
  }

  void Filter(const Camera& camera) {
    Ref<ScreenEffect> effect = camera.RawNode().Get<ScreenEffect>();
    if (!effect || !effect->IsEnabled() || effect->shader.empty()) return;
    _steps.push_back({[&camera, effect](GraphicsDevice& device) {
      Guarded(effect, "its shader", [&] { device.Filter(camera.PixelArea(), *effect); });
    }});
  }

  void Paint(const View& view) {
    if (view.viewport.Width() <= 0 || view.viewport.Height() <= 0) return;
    if (_batches.size() == _lists.size()) _batches.push_back(std::make_unique<Batch>());
    Batch& batch = *_batches[_lists.size()];
    batch.Begin(view.projection, view.viewport);
    _order.Submit(view, batch);
    batch.Regroup();
    _first_steps.push_back(_steps.size());
    _lists.push_back(&batch.List());
    _steps.push_back({[&list = batch.List()](GraphicsDevice& device) { device.Draw(list); }});
  }

  // What an opaque picture over the whole target hides is not drawn: the lists before its own, with their clears and
  // effects, and what its own draws before it (see DrawList::Shown).
  size_t FirstListShown() const {
    for (size_t list = _lists.size(); list-- > 0;) {
      if (_lists[list]->cover && _lists[list]->viewport == Rect{{0, 0}, _size}) return list;
    }
    return 0;
  }

  // From the first list shown on; the pages of those hidden are held all the same, as the picture shows them, so
  // that none is made when the cover goes. The clears that come first go before the pages: the driver lets go of the
  // last picture's textures once a new one has begun, and a page that grows would otherwise be held twice, at its old
  // size and its new, while it is sent.
  void Finish(size_t first_list, bool only_these_pages = false) {
    OnDevice([&](GraphicsDevice& device) {
      size_t step = first_list > 0 ? _first_steps[first_list] : 0;
      for (; step < _steps.size() && !_steps[step].draws; ++step) _steps[step].work(device);
      device.Prepare(_lists, only_these_pages);
      for (; step < _steps.size(); ++step) _steps[step].work(device);
    });
    _steps.clear();
    _lists.clear();
    _first_steps.clear();
  }

  // Of what is drawn.
  static void Count(std::span<const DrawList* const> lists) {
    draw_calls = triangles = vertices = 0;
    for (const DrawList* list : lists) {
      for (size_t index = 0; index < list->calls.size(); ++index) {
        const uint32_t count = list->Shown(index).index_count;
        if (count > 0 || !list->cover) ++draw_calls;
        triangles += int(count / 3);
      }
      vertices += int(list->vertices.Count());
    }
  }

  // Shared, so that their memory serves frame after frame.
  static inline DrawOrder _order;
  static inline std::vector<std::unique_ptr<Batch>> _batches;
  static inline std::vector<const DrawList*> _lists;
  static inline std::vector<Step> _steps;
  static inline std::vector<size_t> _first_steps;  // of each list: the step that draws it

  bool _uses_device;
  IVec2 _size;
};

// What lines, meshes and models wrap round themselves may repeat, so each such picture is cut from its atlas into a
// texture of its own. That is done as a scene loads, for what it does not show yet too, and not in the frame that
// first shows it: the bowling lane's boards, shown as the game begins, took that frame 8 to 13 ms.
void CutWrappedPictures() {
  for (const Ref<Drawable>& drawable : World::FindAll<Drawable>(Inactive::Include)) {
    if (drawable->material.picture) drawable->material.picture->AsTexture();
  }
}

[[maybe_unused]] const bool kCutsWrappedPicturesAsScenesLoad =
    (World::scene_loaded.Add(Owner::RunLong(), [](const std::string&) { CutWrappedPictures(); }), true);

void DrawFrame() {
  if (!draws_frames) return;
  Painter(GraphicsDevice::Target::Screen, Screen::Size()).PaintScreen();
  has_frame_to_present = true;
}

}  // namespace

REGISTER(ScreenEffect);
FRAME_SYSTEM(Phase::Drawing, DrawFrame);

void Renderer::SetDrawing(bool drawing) { draws_frames = drawing; }

void Renderer::Present() {
  if (std::exchange(has_frame_to_present, false)) GraphicsDevice::Get().Present();
}

Asset<Texture> Renderer::Capture() {
  Painter painter(GraphicsDevice::Target::Memory, Screen::Size());
  painter.PaintScreen();
  return painter.ReadBack();
}

Asset<Texture> Renderer::Capture(const Camera& camera, IVec2 size) {
  Painter painter(GraphicsDevice::Target::Memory, glm::max(size, 1));
  painter.PaintCamera(camera);
  return painter.ReadBack();
}

void Renderer::Rehearse() { Painter(std::nullopt, Screen::Size()).PaintScreen(); }
int Renderer::DrawCalls() { return draw_calls; }
int Renderer::Triangles() { return triangles; }
int Renderer::Vertices() { return vertices; }
double Renderer::DriverSeconds() { return driver_seconds; }
size_t Renderer::TextureBytes() { return GraphicsDevice::PageBytes(); }
size_t Renderer::TextureCount() { return GraphicsDevice::PageCount(); }

void Renderer::Foresee(const Picture& picture) {
  const Page& page = picture.GetPage();
  const float u = picture.Uv().Center().x * float(page.Layers());  // a picture lies on one layer
  GraphicsDevice::Foresee(page, std::clamp(int(std::floor(u)), 0, page.Layers() - 1));
}

std::vector<TextureMade> Renderer::TexturesMade() {
  const std::span made = GraphicsDevice::TexturesMade();
  return {made.begin(), made.end()};
}

}  // namespace engine
