#include "engine/render/device/device.h"

#include <chrono>
#include <unordered_map>

#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/resource.h>

#include "engine/core/clock.h"
#include "engine/render/device/context.h"
#include "engine/render/device/driver_thread.h"
#include "engine/render/device/resampling.h"
#include "engine/render/device/texel_bands.h"
#include "engine/render/screen_effect.h"

namespace engine {
namespace {

// Atlases leave a few texels between pictures; smaller copies than a quarter would mix neighbours.
constexpr int kSmallestCopyLevel = 2;
// Past this a page is drawn from its reduced copies.
constexpr float kMostTexelsPerPixel = 2;
// A page that is only shown small is held at the size it is shown at, to the next sixteenth of its own, and no
// less than half: smaller than that, it is drawn from reduced copies.
constexpr float kScaleSteps = 16, kLeastScale = 0.5f, kRoomToGrow = 1.05f, kRoundingSlack = 0.01f;
constexpr int kMaskUnit = 1;
// A page already held that the screen shows a step or two larger than it is held, or so small that it wants reduced
// copies, is made again once the screen has shown it so for this many pictures without asking more of it, or at the
// latest after the longest wait: a picture that grows in a tween, or a camera that closes in, would otherwise have it
// made again, whole, at every step. Meanwhile it is drawn as it is held. A page held further behind, a layer that it
// lacks, and a capture do not wait.
constexpr int64_t kPicturesToSettle = 30, kLongestWait = 90;
constexpr float kStepsThatMayWait = 2;
// A page that the screen shows less than this much of a step larger than it is held, or is being made or waiting to be
// made at, is drawn at that size and asks for no larger: a picture that sways or breathes about the edge of a step, as
// a doll standing still does, would otherwise have it made again, whole, a step larger. Drawn a hair coarser than
// asked, it looks the same. A capture asks for all that it shows.
constexpr float kStepsPastThatLookTheSame = 0.25f;
// Of a page's rows, read at a time on their way to the device: the fewer, the less each worker holds. As many as a
// cooked layer packs together, so that each band is unpacked straight into place.
constexpr int kBandRows = kPackedRows;
static_assert(kBandRows % (1 << kSmallestCopyLevel) == 0, "bands of whole blocks halve alone");
// Of the workers that read and fit a page made aside, beside the driver's thread: fewer than for a picture that waits
// for its pages, as the screen's rasteriser goes on meanwhile.
constexpr unsigned kWorkersAside = 2;

constexpr char kVertexShader[] = R"(
uniform mat4 projection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertex_uv;
layout(location = 2) in vec4 vertex_color;
out vec2 uv;
out vec4 color;
void main() {
  uv = vertex_uv;
  color = vertex_color;
  gl_Position = projection * vec4(position, 1.0);
})";

// The layers of a page lie side by side in u; the device holds those from the first that is drawn from to the last.
// The bias keeps a page's full size in use down to half scale, where plain filtering still sees every texel.
constexpr char kFragmentShader[] = R"(
precision highp float;
uniform sampler2D mask;
uniform highp sampler2DArray page;
uniform vec3 layers;  // of the page, then the first and last held
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
  result = color;
#if TEXTURED
  float u = uv.x * layers.x, layer = clamp(floor(u), layers.y, layers.z);
  result *= texture(page, vec3(u - layer, uv.y, layer - layers.y), -0.5);
#endif
#if INSIDE
  result *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).r;
#elif OUTSIDE
  result *= 1.0 - texelFetch(mask, ivec2(gl_FragCoord.xy), 0).r;
#elif SHAPE
  result = result.aaaa;
#endif
})";

// One triangle that covers the viewport.
constexpr char kEffectVertexShader[] = R"(
out vec2 effect_uv;
void main() {
  effect_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(effect_uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr char kEffectPreamble[] = R"(
precision highp float;
uniform sampler2D effect_source;
in vec2 effect_uv;
out vec4 effect_result;
vec3 Source(vec2 uv) { return texture(effect_source, uv).rgb; }
vec3 Shade(vec2 uv);
void main() { effect_result = vec4(Shade(effect_uv), 1.0); }
)";

// Pages may die while the program shuts down, after the context has: their textures wait here for the next drawing.
std::vector<GLuint>& DeadTextures() {
  static auto* textures = new std::vector<GLuint>;
  return *textures;
}

// Textures are deleted between pictures, once the driver has finished drawing with them: the software driver keeps
// the memory of one deleted under drawing that it has not yet done, or that it began before it was asked to draw
// elsewhere, long after, and a run may end without it ever giving it back.
void Retire(GLuint texture) {
  if (texture) DeadTextures().push_back(texture);
}

// Whether the device has drawn since the driver last finished all that it was sent. A picture shown is finished.
bool drawing_is_unfinished = false;

// Of the scenes that ask that no page be made aside.
int asks_at_once = 0;

size_t page_bytes = 0;

// Of the frame under way, or of the last one between frames: a capture that game code takes counts with its frame's
// picture, before it or after.
std::vector<TextureMade>& TexturesMadeInFrame() {
  static auto* made = new std::vector<TextureMade>;
  static int64_t frame = -1;
  if (std::exchange(frame, Clock::Frame()) != Clock::Frame()) made->clear();
  return *made;
}
// The pictures drawn on the screen so far, by which a page's wait is counted, and whether the one under way is one.
int64_t screen_pictures = 0;
bool picture_is_on_screen = false;

// Of pages that are to be made again aside, the first and last layer that pictures soon to be shown lie on.
std::unordered_map<const Page*, std::pair<int, int>>& ForeseenLayers() {
  static auto* layers = new std::unordered_map<const Page*, std::pair<int, int>>;
  return *layers;
}

// Every page that has a texture, in no order that matters.
std::vector<const Page*>& HeldPages() {
  static auto* pages = new std::vector<const Page*>;
  return *pages;
}

// Of this thread: the pages of memory that the system has handed it on first touch.
long FreshPagesSoFar() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

size_t BytesOf(IVec2 size) { return sizeof(Pixel) * size.x * size.y; }

IVec2 HeldSize(const Page& page, float scale) {
  const IVec2 layer = page.LayerSize();
  return scale == 1 ? layer : glm::max(IVec2(glm::round(Vec2(layer) * scale)), 1);
}

// Of a texture of that many layers of a size, with its reduced copies.
size_t BytesOf(IVec2 size, int layers, int copies) {
  size_t bytes = 0;
  for (int level = 0; level <= copies; ++level, size = HalfOf(size)) bytes += BytesOf(size) * layers;
  return bytes;
}

// A page's next texture, made aside: how the page is to be held in it, and what its making took.
struct Aside {
  std::shared_ptr<const Page> page;  // kept while its texels are read
  float scale = 1;
  IVec2 held_size;
  int copies = 0, first_layer = 0, held_layers = 1;
  size_t bytes = 0;
  std::string_view why;
  int64_t begun = 0;       // the picture on the screen in which it was begun
  bool is_let_go = false;  // with its page: the texture goes once the job has ended
  std::shared_ptr<DriverThread::Job> job;
  // Written on the driver's thread, and read once the job is done.
  GLuint handle = 0;
  double milliseconds = 0;
  long fresh_pages = 0;
};

std::vector<std::unique_ptr<Aside>>& MadeAside() {
  static auto* asides = new std::vector<std::unique_ptr<Aside>>;
  return *asides;
}

// A texture's storage, made and bound, with what its making took: the driver clears each new one, in fresh memory.
struct Storage {
  GLuint handle = 0;
  double milliseconds = 0;
  long fresh_pages = 0;
};

Storage MakeStorage(IVec2 size, int layers, int copies) {
  const auto start = std::chrono::steady_clock::now();
  const long faults = FreshPagesSoFar();
  Storage made;
  glGenTextures(1, &made.handle);
  glBindTexture(GL_TEXTURE_2D_ARRAY, made.handle);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1 + copies, GL_RGBA8, size.x, size.y, layers);
  made.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  made.fresh_pages = FreshPagesSoFar() - faults;
  return made;
}

struct StoppedAside {};

// On the driver's thread: the texture, then the bands of its layers, as a picture's pages are made. Nothing waits for
// it, so the workers wait for the texture in no more memory than a few bands.
void MakeOnDriverThread(Aside& made, const std::atomic_bool& stopped) {
  // A texture stays alive while a context has it bound, and the screen's context deletes it: this one lets go of it.
  struct Unbinds {
    ~Unbinds() { glBindTexture(GL_TEXTURE_2D_ARRAY, 0); }
  } unbinds;
  std::vector<LayerToSend> layers;
  for (int layer = made.first_layer; layer < made.first_layer + made.held_layers; ++layer) {
    layers.push_back({made.page.get(), layer, made.held_size, 1 + made.copies});
  }
  const auto make = [&](const Page&) {
    const Storage storage = MakeStorage(made.held_size, made.held_layers, made.copies);
    made.handle = storage.handle;
    made.milliseconds = storage.milliseconds;
    made.fresh_pages = storage.fresh_pages;
  };
  const auto send = [&](const TexelBand& band) {
    if (stopped) throw StoppedAside();
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, band.level, 0, band.row, band.layer - made.first_layer, band.size.x,
                    band.size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE, band.texels.data());
  };
  MakeTexelBands(layers, kBandRows, send, make, kWorkersAside);
  // What the workers freed stays in arenas of their own, while both textures are still held.
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// The most of its size that a page may be held at, so that no side passes the largest.
float ScaleToFit(IVec2 size) { return std::min(1.f, float(kLargestPage) / float(std::max(size.x, size.y))); }

// Up to the next step, since each step held is a new texture.
float Stepped(float scale) { return std::ceil(scale * kScaleSteps - kRoundingSlack) / kScaleSteps; }

// The least scale that shows the page as sharp as its whole size would, or the whole size when it may not shrink
// or is only shown larger than drawn. What shows nothing of it, at a scale of 0, asks for the least.
float ScaleShown(const Page& page, const DrawCall& call) {
  if (!page.may_be_coarse) return 1;
  if (std::isinf(call.least_texels_per_pixel)) return call.most_texels_per_pixel > 0 ? 1 : kLeastScale;
  return std::clamp(1 / call.least_texels_per_pixel, kLeastScale, 1.f);
}

// The reduced copies that a call needs of a page held at `scale`: all of them, once it shows the page so small that it
// is drawn from any. Where the driver's choice of copy lies varies over a triangle, further than a call can tell.
int CopiesShown(const Page& page, const DrawCall& call, float scale) {
  return page.smooth && call.most_texels_per_pixel * scale > kMostTexelsPerPixel ? kSmallestCopyLevel : 0;
}

// The first and last layer of a page that a call draws from.
std::pair<int, int> LayersShown(const Page& page, const DrawCall& call) {
  const int last = page.Layers() - 1;
  if (last == 0 || page.repeats || !(call.least_u <= call.most_u)) return {0, last};
  const auto layer = [&](float u) { return int(std::clamp(std::floor(u * float(page.Layers())), 0.f, float(last))); };
  return {layer(call.least_u), layer(call.most_u)};
}

// Of each page that the lists show, one call that shows it as smallest and largest as they all do.
const Page* PageOf(const DrawCall& call) { return call.state.page; }

std::vector<DrawCall> PagesShown(std::span<const DrawList* const> lists) {
  std::vector<DrawCall> pages;
  for (const DrawList* list : lists) {
    for (const DrawCall& call : list->calls) {
      if (!call.state.page) continue;
      const auto known = std::ranges::find(pages, call.state.page, &PageOf);
      DrawCall& page = known == pages.end() ? pages.emplace_back(call) : *known;
      page.most_texels_per_pixel = std::max(page.most_texels_per_pixel, call.most_texels_per_pixel);
      page.least_texels_per_pixel = std::min(page.least_texels_per_pixel, call.least_texels_per_pixel);
      page.least_u = std::min(page.least_u, call.least_u);
      page.most_u = std::max(page.most_u, call.most_u);
    }
  }
  return pages;
}

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint LinkProgram(std::string_view vertex_shader, std::string_view fragment_shader) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, fmt::format("#version 300 es\n{}", vertex_shader));
  AttachShader(program, GL_FRAGMENT_SHADER, fmt::format("#version 300 es\n{}", fragment_shader));
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char problem[512] = "";
    glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
    throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", problem));
  }
  return program;
}

void DescribeAttribute(GLuint location, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(PackedVertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Stream(GLenum buffer, std::span<const T> items) {
  glBufferData(buffer, GLsizeiptr(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

void Scissor(const Rect& area) { glScissor(int(area.min.x), int(area.min.y), int(area.Width()), int(area.Height())); }

void SetViewport(const Rect& area) {
  glViewport(int(area.min.x), int(area.min.y), int(area.Width()), int(area.Height()));
}

void SetMixing(Mixing mixing) {
  if (mixing == Mixing::Replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(mixing == Mixing::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepth(Depth depth) {
  if (depth == Depth::Ignored) return glDisable(GL_DEPTH_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(depth == Depth::Written);
}

}  // namespace

GraphicsDevice& GraphicsDevice::Get() {
  static GraphicsDevice device;
  return device;
}

void GraphicsDevice::Forget(const Page& page) {
  ForeseenLayers().erase(&page);
  Retire(page._handle);
  page_bytes -= page._device_bytes;
  std::erase(HeldPages(), &page);
}

size_t GraphicsDevice::PageBytes() { return page_bytes; }
size_t GraphicsDevice::PageCount() { return HeldPages().size(); }
size_t GraphicsDevice::PagesMadeAside() { return MadeAside().size(); }
void GraphicsDevice::AskPagesMadeAtOnce(bool asked) { asks_at_once += asked ? 1 : -1; }
std::span<const TextureMade> GraphicsDevice::TexturesMade() { return TexturesMadeInFrame(); }

void GraphicsDevice::Foresee(const Page& page, int layer) {
  const auto [known, is_new] = ForeseenLayers().try_emplace(&page, layer, layer);
  known->second = {std::min(known->second.first, layer), std::max(known->second.second, layer)};
}

GraphicsDevice::GraphicsDevice() {
  GraphicsContext::EnsureOpen();
  GLuint layout = 0, buffers[2] = {};
  glGenVertexArrays(1, &layout);
  glBindVertexArray(layout);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(PackedVertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
}

void GraphicsDevice::Fit(Surface& surface, IVec2 size, unsigned format) {
  if (surface.size == size) return;
  surface.size = size;
  if (!surface.framebuffer) glGenFramebuffers(1, &surface.framebuffer);
  Retire(surface.texture);
  glGenTextures(1, &surface.texture);
  glBindTexture(GL_TEXTURE_2D, surface.texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture, 0);
  glDeleteRenderbuffers(1, &surface.depth);
  surface.depth = 0;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    surface.size = {};
    throw std::runtime_error(fmt::format("cannot draw a picture of {}x{} pixels", size.x, size.y));
  }
}

// A picture that was drawn and not shown, as one before a capture is, is finished here, as showing it would have.
void GraphicsDevice::Begin(Target target, IVec2 size) {
  if (std::exchange(drawing_is_unfinished, false)) glFinish();
  glDeleteTextures(GLsizei(DeadTextures().size()), DeadTextures().data());
  DeadTextures().clear();
  _size = size;
  _target = nullptr;
  picture_is_on_screen = target == Target::Screen;
  if (picture_is_on_screen) ++screen_pictures;
  if (target == Target::Memory || !GraphicsContext::HasWindow()) {
    _target = target == Target::Memory ? &_memory : &_screen;
    Fit(*_target, size, GL_RGBA8);
  }
  _framebuffer = _target ? _target->framebuffer : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void GraphicsDevice::Clear(const Rect& area, Color color) {
  Scissor(area);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// A surface gets its depth buffer only when a view needs one.
void GraphicsDevice::WipeDepth(const Rect& area) {
  if (_target && !_target->depth) {
    glGenRenderbuffers(1, &_target->depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _target->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _target->depth);
  }
  Scissor(area);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// The layers of all pages that go whole are made side by side, while the driver makes room for them in turn.
void GraphicsDevice::Prepare(std::span<const DrawList* const> lists, bool only_these) {
  glActiveTexture(GL_TEXTURE0);
  const std::vector<DrawCall> shown = PagesShown(lists);
  TakeMadeAside(!picture_is_on_screen);
  // Before any page is sent, so that the memory of those let go of serves the new ones. A page that stays is held
  // as this picture shows it, not as large as a scene left behind showed it.
  if (only_these) {
    for (const Page* page : std::vector(HeldPages())) {
      const auto seen = std::ranges::find(shown, page, &PageOf);
      if (seen == shown.end() || IsHeldLarger(*page, *seen)) LetGo(*page);
    }
    // What the scenes left behind freed goes back to the system with their pages. Left to the allocator, each arena
    // keeps its top for the next frame, and a free block under one still in use stays resident for good.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
  }
  std::vector<LayerToSend> layers;
  std::vector<const Page*> to_store;
  for (const DrawCall& call : shown) {
    const Page& page = *call.state.page;
    Hold(page, call, &to_store);
    const int changed = page._stale_end - page._stale_begin;
    if (changed == page.Height() || (changed > 0 && page._held_size != page.LayerSize())) {
      const size_t taken = layers.size();
      TakeLayers(page, layers);
      const bool made = std::ranges::find(to_store, &page) != to_store.end();
      for (LayerToSend& layer : std::span(layers).subspan(taken)) layer.made_when_ready = made;
    }
  }
  const auto store = [&](const Page& page) {
    if (const auto known = std::ranges::find(to_store, &page); known != to_store.end()) {
      Store(page, false);
      to_store.erase(known);
    }
  };
  // A page that could not be read still gets the texture that its size counts.
  const auto store_all = [&] {
    for (const Page* page : std::vector(to_store)) store(*page);
  };
  // While this thread would wait for the workers, it links the programs that the picture draws with, as a scene's
  // first picture does.
  const auto link_programs = [&] {
    for (const DrawList* list : lists) {
      for (const DrawCall& call : list->calls) ProgramFor(call.state);
    }
  };
  try {
    MakeTexelBands(layers, kBandRows, Send, store, 0, layers.empty() ? std::function<void()>() : link_programs);
  } catch (...) {
    store_all();
    throw;
  }
  store_all();
}

void GraphicsDevice::Draw(const DrawList& list) {
  if (list.calls.empty()) return;
  SetViewport(list.viewport);
  if (std::ranges::any_of(list.calls, [](const DrawCall& call) { return call.state.depth != Depth::Ignored; })) {
    WipeDepth(list.viewport);
  }
  Stream(GL_ARRAY_BUFFER, list.vertices.Items());
  Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices.Items());
  // Each page is bound as all the calls of the list show it, so that it is sized once.
  const DrawList* const lists[] = {&list};
  const std::vector<DrawCall> pages = PagesShown(lists);
  for (size_t index = 0; index < list.calls.size(); ++index) {
    DrawCall call = list.Shown(index);
    if (list.cover && call.index_count == 0 && !call.wipes_mask) continue;  // hidden under the cover
    if (call.state.page) {
      const DrawCall& page = *std::ranges::find(pages, call.state.page, &PageOf);
      call.most_texels_per_pixel = page.most_texels_per_pixel;
      call.least_texels_per_pixel = page.least_texels_per_pixel;
      call.least_u = page.least_u;
      call.most_u = page.most_u;
    }
    if (call.wipes_mask) Fit(_mask, _size, GL_R8);
    Apply(call, list.projection);
    if (call.wipes_mask) Clear({{0, 0}, _size}, kClear);
    Scissor(call.state.clip);
    glDrawElements(GL_TRIANGLES, GLsizei(call.index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(call.first_index * sizeof(uint32_t)));
  }
  drawing_is_unfinished = true;
  SetDepth(Depth::Ignored);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void GraphicsDevice::Filter(const Rect& area, const ScreenEffect& effect) {
  GLuint& program = _effects[effect.shader];
  if (!program) program = LinkProgram(kEffectVertexShader, kEffectPreamble + effect.shader);
  glUseProgram(program);
  for (const auto& [name, number] : effect.numbers) glUniform1f(glGetUniformLocation(program, name.c_str()), number);
  for (const auto& [name, v] : effect.vectors) glUniform4fv(glGetUniformLocation(program, name.c_str()), 1, &v.x);

  Fit(_effect_source, area.Size(), GL_RGB8);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glBindTexture(GL_TEXTURE_2D, _effect_source.texture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, int(area.min.x), int(area.min.y), int(area.Width()), int(area.Height()));
  SetViewport(area);
  Scissor(area);
  SetMixing(Mixing::Replace);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  drawing_is_unfinished = true;
}

void GraphicsDevice::Apply(const DrawCall& call, const Mat4& projection) {
  const DrawState& state = call.state;
  const bool shapes_mask = state.mask_role == MaskRole::Shape;
  glBindFramebuffer(GL_FRAMEBUFFER, shapes_mask ? _mask.framebuffer : _framebuffer);
  glActiveTexture(GL_TEXTURE0 + kMaskUnit);
  glBindTexture(GL_TEXTURE_2D, shapes_mask ? 0 : _mask.texture);
  glActiveTexture(GL_TEXTURE0);
  if (state.page) Bind(*state.page, call);
  const Program& program = ProgramFor(state);
  glUseProgram(program.id);
  glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);
  if (state.page) {
    const Page& page = *state.page;
    glUniform3f(program.layers, float(page.Layers()), float(page._first_layer),
                float(page._first_layer + page._held_layers - 1));
  }
  SetMixing(state.mixing);
  SetDepth(state.depth);
}

const GraphicsDevice::Program& GraphicsDevice::ProgramFor(const DrawState& state) {
  const MaskRole role = state.mask_role;
  const bool textured = state.page;
  Program& program = _programs[size_t(role)][textured];
  if (!program.id) {
    const std::string switches =
        fmt::format("#define TEXTURED {:d}\n#define INSIDE {:d}\n#define OUTSIDE {:d}\n#define SHAPE {:d}", textured,
                    role == MaskRole::Inside, role == MaskRole::Outside, role == MaskRole::Shape);
    program.id = LinkProgram(kVertexShader, switches + kFragmentShader);
    program.projection = glGetUniformLocation(program.id, "projection");
    program.layers = glGetUniformLocation(program.id, "layers");
    glUseProgram(program.id);
    glUniform1i(glGetUniformLocation(program.id, "mask"), kMaskUnit);
  }
  return program;
}

// A page grows with some room to spare, as what is shown larger tends to go on growing, and to the layers that are
// drawn from; it never shrinks.
bool GraphicsDevice::Hold(const Page& page, const DrawCall& call, std::vector<const Page*>* to_store) {
  const auto drawn_as_held = [&] { return page._copies > 0 && CopiesShown(page, call, page._scale) > 0; };
  auto [first, last] = LayersShown(page, call);
  // The layers that the old texture lacks cannot be drawn meanwhile: the page is made again at once, with all that
  // the texture made aside was to have.
  if (page._is_made_aside && (first < page._first_layer || last >= page._first_layer + page._held_layers)) {
    StopMakingAside(page);
  }
  const float fit = ScaleToFit(page.LayerSize());
  float shown = ScaleShown(page, call);
  float scale = std::min(fit, Stepped(shown));
  if (page._handle) {
    const float asked = std::max(page._scale, page._wanted_scale);
    if (picture_is_on_screen && shown > asked && (shown - asked) * kScaleSteps < kStepsPastThatLookTheSame) {
      shown = asked;
    }
    scale = Stepped(shown) > asked ? std::min({fit, 1.f, Stepped(shown * kRoomToGrow)}) : asked;
    first = std::min(first, page._first_layer);
    last = std::max(last, page._first_layer + page._held_layers - 1);
  }
  int copies = std::max({page._copies, page._wanted_copies, CopiesShown(page, call, scale)});
  if (page._is_made_aside) {
    // What the screen asks beyond the texture being made is asked of the next, once that one is whole.
    page._wanted_scale = std::max(page._wanted_scale, scale);
    page._wanted_copies = std::max(page._wanted_copies, copies);
    return drawn_as_held();
  }
  const bool has_its_layers = first == page._first_layer && last - first + 1 == page._held_layers;
  // Layers foreseen that a page held lacks are made aside with it, and never at once.
  const auto foreseen = ForeseenLayers().find(&page);
  const bool lacks_foreseen = to_store && picture_is_on_screen && page._handle && has_its_layers &&
                              foreseen != ForeseenLayers().end() &&
                              (foreseen->second.first < first || foreseen->second.second > last);
  if (page._handle && has_its_layers && !lacks_foreseen && (scale != page._scale || copies != page._copies) &&
      WaitsToGrow(page, scale, copies)) {
    scale = page._scale;
    copies = page._copies;
  }
  if (!page._handle || scale != page._scale || copies != page._copies || !has_its_layers || lacks_foreseen) {
    // What the old texture lacks but size, copies and layers foreseen, it cannot draw meanwhile: the layers shown.
    if (to_store && page._handle && has_its_layers && picture_is_on_screen) {
      const int first_held = lacks_foreseen ? std::min(first, foreseen->second.first) : first;
      const int last_held = lacks_foreseen ? std::max(last, foreseen->second.second) : last;
      const bool is_made_aside = MakeAside(page, scale, copies, first_held, last_held);
      if (lacks_foreseen) ForeseenLayers().erase(foreseen);  // made aside, or never to be
      if (is_made_aside || (scale == page._scale && copies == page._copies)) return drawn_as_held();
    }
    Resize(page, scale, copies, first, last);
    to_store ? to_store->push_back(&page) : Store(page, true);
  }
  return copies > 0 && CopiesShown(page, call, scale) > 0;
}

bool GraphicsDevice::WaitsToGrow(const Page& page, float scale, int copies) {
  if (!picture_is_on_screen || (scale - page._scale) * kScaleSteps > kStepsThatMayWait + kRoundingSlack) return false;
  if (page._wanted_scale == 0) {
    page._wanted_first = page._wanted_last = screen_pictures;
  } else if (scale > page._wanted_scale || copies > page._wanted_copies) {
    page._wanted_last = screen_pictures;
  }
  page._wanted_scale = std::max(page._wanted_scale, scale);
  page._wanted_copies = std::max(page._wanted_copies, copies);
  return screen_pictures - page._wanted_last < kPicturesToSettle && screen_pictures - page._wanted_first < kLongestWait;
}

void GraphicsDevice::Bind(const Page& page, const DrawCall& call) {
  const bool shrinks = Hold(page, call);
  glBindTexture(GL_TEXTURE_2D_ARRAY, page._handle);
  if (page._stale_begin != page._stale_end) Upload(page);
  if (shrinks && !page._has_reduced_copies) UploadReducedCopies(page);

  const GLint filter = page.smooth ? GL_LINEAR : GL_NEAREST, wrap = page.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, shrinks ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, wrap);
}

bool GraphicsDevice::IsHeldLarger(const Page& page, const DrawCall& call) {
  const float scale = std::min(ScaleToFit(page.LayerSize()), Stepped(ScaleShown(page, call)));
  const auto [first, last] = LayersShown(page, call);
  return page._scale > scale || page._copies > CopiesShown(page, call, scale) || page._first_layer < first ||
         page._first_layer + page._held_layers - 1 > last;
}

// Between the pictures that drew with it and the first of those that will not, so that its texture can go at once.
// Held anew, it is sized and filled as if it had never been drawn.
void GraphicsDevice::LetGo(const Page& page) {
  StopMakingAside(page);
  glDeleteTextures(1, &page._handle);
  page._handle = 0;
  page._copies = 0;
  page._wanted_scale = 0;
  page._wanted_copies = 0;
  page_bytes -= std::exchange(page._device_bytes, 0);
  std::erase(HeldPages(), &page);
}

// A page held at another size, or with reduced copies, gets a new texture, which is then filled whole.
void GraphicsDevice::Resize(const Page& page, float scale, int copies, int first_layer, int last_layer) {
  page._made_because = !page._handle                                                                         ? "first"
                       : first_layer < page._first_layer || last_layer - first_layer + 1 > page._held_layers ? "layers"
                       : scale > page._scale                                                                 ? "size"
                                                                                                             : "copies";
  page_bytes -= page._device_bytes;
  page._scale = scale;
  page._held_size = HeldSize(page, scale);
  page._copies = copies;
  page._first_layer = first_layer;
  page._held_layers = last_layer - first_layer + 1;
  page._has_reduced_copies = false;
  page._wanted_scale = 0;
  page._wanted_copies = 0;
  page._stale_begin = 0;
  page._stale_end = page.Height();
  page._device_bytes = BytesOf(page._held_size, page._held_layers, copies);
  page_bytes += page._device_bytes;
}

// Only a page whose texels never change, as they are read meanwhile, only where the driver has a thread for it, and
// not while a scene asks that pages be made at once.
bool GraphicsDevice::MakeAside(const Page& page, float scale, int copies, int first_layer, int last_layer) {
  if (asks_at_once > 0) return false;
  std::shared_ptr<const Page> shared = page.SharedIfFixed();
  if (!shared) return false;
  auto aside = std::make_unique<Aside>();
  Aside& made = *aside;
  made.page = std::move(shared);
  made.scale = scale;
  made.held_size = HeldSize(page, scale);
  made.copies = copies;
  made.first_layer = first_layer;
  made.held_layers = last_layer - first_layer + 1;
  made.bytes = BytesOf(made.held_size, made.held_layers, copies);
  made.why = made.held_layers > page._held_layers ? "layers" : scale > page._scale ? "size" : "copies";
  made.begun = screen_pictures;
  made.job = DriverThread::Start([&made](const std::atomic_bool& stopped) { MakeOnDriverThread(made, stopped); });
  if (!made.job) return false;
  page._is_made_aside = true;
  page._wanted_scale = scale;  // of what is being made, and more if the screen asks more meanwhile
  page._wanted_copies = copies;
  page_bytes += made.bytes;
  MadeAside().push_back(std::move(aside));
  return true;
}

// Its texture goes once its making has stopped, which is soon.
void GraphicsDevice::StopMakingAside(const Page& page) {
  if (!std::exchange(page._is_made_aside, false)) return;
  Aside& made = **std::ranges::find_if(
      MadeAside(), [&](const auto& aside) { return aside->page.get() == &page && !aside->is_let_go; });
  made.is_let_go = true;
  DriverThread::Stop(*made.job);
}

// Before the picture draws anything: the old texture goes with the next picture, as the last may still be drawing
// from it. A page whose texture could not be read whole takes it all the same, as it would at once.
void GraphicsDevice::TakeMadeAside(bool all) {
  std::exception_ptr failure;
  std::vector<std::unique_ptr<Aside>>& asides = MadeAside();
  for (size_t index = 0; index < asides.size();) {
    if (!all && !asides[index]->job->IsDone()) {
      ++index;
      continue;
    }
    const std::unique_ptr<Aside> made = std::move(asides[index]);
    asides.erase(asides.begin() + ptrdiff_t(index));
    try {
      DriverThread::Finish(*made->job);
    } catch (const StoppedAside&) {
    } catch (...) {
      if (!made->is_let_go) failure = std::current_exception();
    }
    const Page& page = *made->page;
    if (made->is_let_go || !made->handle) {
      glDeleteTextures(1, &made->handle);
      page_bytes -= made->bytes;
      if (!made->is_let_go) page._is_made_aside = false;
      continue;
    }
    page._is_made_aside = false;
    Retire(page._handle);
    page_bytes -= page._device_bytes;
    page._handle = made->handle;
    page._scale = made->scale;
    page._held_size = made->held_size;
    page._copies = made->copies;
    page._first_layer = made->first_layer;
    page._held_layers = made->held_layers;
    page._has_reduced_copies = made->copies > 0;
    page._copies_stale_begin = page._copies_stale_end = 0;
    page._stale_begin = page._stale_end = 0;
    page._device_bytes = made->bytes;
    page._made_because = made->why;
    if (page._wanted_scale <= made->scale && page._wanted_copies <= made->copies) {
      page._wanted_scale = 0;
      page._wanted_copies = 0;
    }
    TexturesMadeInFrame().push_back({page.Name(), made->held_size, made->held_layers, made->copies, made->bytes,
                                     made->why, made->milliseconds, made->fresh_pages,
                                     int(screen_pictures - made->begun)});
  }
  if (failure) std::rethrow_exception(failure);
}

// Before the picture has drawn anything, the old texture can go at once, and its memory with it.
void GraphicsDevice::Store(const Page& page, bool may_have_drawn) {
  if (!page._handle) {
    HeldPages().push_back(&page);
  } else if (may_have_drawn) {
    Retire(page._handle);
  } else {
    glDeleteTextures(1, &page._handle);
  }
  const Storage storage = MakeStorage(page._held_size, page._held_layers, page._copies);
  page._handle = storage.handle;
  TexturesMadeInFrame().push_back({page.Name(), page._held_size, page._held_layers, page._copies, page._device_bytes,
                                   page._made_because, storage.milliseconds, storage.fresh_pages, 0});
}

// Changed rows of a page held whole go as they are; otherwise all its layers go whole.
void GraphicsDevice::Upload(const Page& page) {
  const int first = page._stale_begin, count = page._stale_end - first;
  if (page._held_size == page.LayerSize() && count < page.Height()) {
    page._stale_begin = page._stale_end = 0;
    if (std::exchange(page._has_reduced_copies, false)) {
      page._copies_stale_begin = first;
      page._copies_stale_end = first + count;
    } else if (page._copies_stale_begin != page._copies_stale_end) {
      page._copies_stale_begin = std::min(page._copies_stale_begin, first);
      page._copies_stale_end = std::max(page._copies_stale_end, first + count);
    }
    for (int layer = page._first_layer; layer < page._first_layer + page._held_layers; ++layer) {
      const std::vector<Pixel> rows = page.ReadLayerRows(layer, first, count);
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, first, layer - page._first_layer, page._held_size.x, count, 1, GL_RGBA,
                      GL_UNSIGNED_BYTE, rows.data());
    }
    return;
  }
  std::vector<LayerToSend> layers;
  TakeLayers(page, layers);
  MakeTexelBands(layers, kBandRows, Send);
}

// Made here, since a software driver takes ten times as long over it. Of copies that were made whole, only the bands
// of rows that changed since are made again, as a glyph added to the letters' page or a line drawn would have it.
void GraphicsDevice::UploadReducedCopies(const Page& page) {
  page._has_reduced_copies = true;
  int first_row = 0, end_row = 0;
  if (page._copies_stale_begin != page._copies_stale_end) {
    first_row = page._copies_stale_begin / kBandRows * kBandRows;
    end_row = std::min(page.Height(), (page._copies_stale_end + kBandRows - 1) / kBandRows * kBandRows);
    page._copies_stale_begin = page._copies_stale_end = 0;
  }
  std::vector<LayerToSend> layers;
  for (int layer = page._first_layer; layer < page._first_layer + page._held_layers; ++layer) {
    layers.push_back({&page, layer, page.LayerSize(), 1 + page._copies, false, first_row, end_row});
  }
  MakeTexelBands(layers, kBandRows, [](const TexelBand& band) {
    if (band.level > 0) Send(band);
  });
}

void GraphicsDevice::TakeLayers(const Page& page, std::vector<LayerToSend>& layers) {
  page._stale_begin = page._stale_end = 0;
  page._has_reduced_copies = page._copies > 0;
  page._copies_stale_begin = page._copies_stale_end = 0;
  for (int layer = page._first_layer; layer < page._first_layer + page._held_layers; ++layer) {
    layers.push_back({&page, layer, page._held_size, 1 + page._copies});
  }
}

void GraphicsDevice::Send(const TexelBand& band) {
  glBindTexture(GL_TEXTURE_2D_ARRAY, band.page->_handle);
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, band.level, 0, band.row, band.layer - band.page->_first_layer, band.size.x,
                  band.size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE, band.texels.data());
}

std::vector<Pixel> GraphicsDevice::ReadBack() {
  std::vector<Pixel> pixels(size_t(_size.x) * _size.y);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Without a window to swap, a driver would queue frames without end, or drop those that nobody looks at.
void GraphicsDevice::Present() {
  GraphicsContext::HasWindow() ? GraphicsContext::Present() : glFinish();
  drawing_is_unfinished = false;
}

}  // namespace engine
