#include "engine/render/device/device.h"

#include <GLES3/gl3.h>

#include "engine/render/device/context.h"

namespace engine {
namespace {

// Atlases leave a few texels between pictures; smaller copies than a quarter would mix neighbours.
constexpr int kSmallestCopyLevel = 2;
constexpr int kMaskUnit = 1;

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

// The bias keeps a page's full size in use down to half scale, where plain filtering still sees every texel.
constexpr char kFragmentShader[] = R"(
precision highp float;
uniform sampler2D page, mask;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
  result = color;
#if TEXTURED
  result *= texture(page, uv, -0.5);
#endif
#if INSIDE
  result *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).r;
#elif OUTSIDE
  result *= 1.0 - texelFetch(mask, ivec2(gl_FragCoord.xy), 0).r;
#elif SHAPE
  result = result.aaaa;
#endif
})";

// Pages may die while the program shuts down, after the context has: their textures wait here for the next drawing.
std::vector<GLuint>& DeadTextures() {
  static auto* textures = new std::vector<GLuint>;
  return *textures;
}

size_t page_bytes = 0;

size_t BytesOf(const Page& page) { return sizeof(Pixel) * page.Width() * page.Height(); }

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint LinkProgram(std::string_view definitions) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, fmt::format("#version 300 es\n{}", kVertexShader));
  AttachShader(program, GL_FRAGMENT_SHADER, fmt::format("#version 300 es\n{}{}", definitions, kFragmentShader));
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

void SetMixing(Mixing mixing) {
  if (mixing == Mixing::Replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(mixing == Mixing::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Device& Device::Get() {
  static Device device;
  return device;
}

void Device::Forget(const Page& page) {
  DeadTextures().push_back(page._handle);
  page_bytes -= BytesOf(page);
}

size_t Device::PageBytes() { return page_bytes; }

Device::Device() {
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
}

void Device::Fit(Surface& surface, IVec2 size, unsigned format) {
  if (surface.size == size) return;
  surface.size = size;
  if (!surface.framebuffer) glGenFramebuffers(1, &surface.framebuffer);
  glDeleteTextures(1, &surface.texture);
  glGenTextures(1, &surface.texture);
  glBindTexture(GL_TEXTURE_2D, surface.texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    surface.size = {};
    throw std::runtime_error(fmt::format("cannot draw a picture of {}x{} pixels", size.x, size.y));
  }
}

void Device::Begin(Target target, IVec2 size) {
  glDeleteTextures(GLsizei(DeadTextures().size()), DeadTextures().data());
  DeadTextures().clear();
  _size = size;
  _framebuffer = 0;
  if (target == Target::Memory || !GraphicsContext::HasWindow()) {
    Surface& surface = target == Target::Memory ? _memory : _screen;
    Fit(surface, size, GL_RGBA8);
    _framebuffer = surface.framebuffer;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void Device::Clear(const Rect& area, Color color) {
  Scissor(area);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const DrawList& list) {
  if (list.calls.empty()) return;
  const Rect& viewport = list.viewport;
  glViewport(int(viewport.min.x), int(viewport.min.y), int(viewport.Width()), int(viewport.Height()));
  Stream(GL_ARRAY_BUFFER, list.vertices.Items());
  Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices.Items());
  for (const DrawCall& call : list.calls) {
    if (call.wipes_mask) Fit(_mask, _size, GL_R8);
    Apply(call.state, list.projection);
    if (call.wipes_mask) Clear({{0, 0}, _size}, kClear);
    Scissor(call.state.clip);
    glDrawElements(GL_TRIANGLES, GLsizei(call.index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(call.first_index * sizeof(uint32_t)));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void Device::Apply(const DrawState& state, const Mat4& projection) {
  const bool shapes_mask = state.mask_role == MaskRole::Shape;
  glBindFramebuffer(GL_FRAMEBUFFER, shapes_mask ? _mask.framebuffer : _framebuffer);
  glActiveTexture(GL_TEXTURE0 + kMaskUnit);
  glBindTexture(GL_TEXTURE_2D, shapes_mask ? 0 : _mask.texture);
  glActiveTexture(GL_TEXTURE0);
  if (state.page) Bind(*state.page);
  const Program& program = ProgramFor(state);
  glUseProgram(program.id);
  glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);
  SetMixing(state.mixing);
}

const Device::Program& Device::ProgramFor(const DrawState& state) {
  const MaskRole role = state.mask_role;
  const bool textured = state.page;
  Program& program = _programs[size_t(role)][textured];
  if (!program.id) {
    program.id = LinkProgram(
        fmt::format("#define TEXTURED {:d}\n#define INSIDE {:d}\n#define OUTSIDE {:d}\n#define SHAPE {:d}", textured,
                    role == MaskRole::Inside, role == MaskRole::Outside, role == MaskRole::Shape));
    program.projection = glGetUniformLocation(program.id, "projection");
    glUseProgram(program.id);
    glUniform1i(glGetUniformLocation(program.id, "mask"), kMaskUnit);
  }
  return program;
}

void Device::Bind(const Page& page) {
  const bool is_new = !page._handle;
  if (is_new) glGenTextures(1, &page._handle);
  glBindTexture(GL_TEXTURE_2D, page._handle);
  if (is_new) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.Width(), page.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, page.shrinkable ? kSmallestCopyLevel : 0);
    page_bytes += BytesOf(page);
  }
  if (page._stale_begin != page._stale_end) Upload(page);

  const GLint filter = page.smooth ? GL_LINEAR : GL_NEAREST, wrap = page.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, page.shrinkable ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Device::Upload(const Page& page) {
  const int first = page._stale_begin, count = page._stale_end - first;
  page._stale_begin = page._stale_end = 0;
  const std::vector<Pixel> rows = page.ReadRows(first, count);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, page.Width(), count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  if (page.shrinkable) glGenerateMipmap(GL_TEXTURE_2D);
}

std::vector<Pixel> Device::ReadBack() {
  std::vector<Pixel> pixels(size_t(_size.x) * _size.y);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Without a window to swap, a driver would queue frames without end, or drop those that nobody looks at.
void Device::Present() { GraphicsContext::HasWindow() ? GraphicsContext::Present() : glFinish(); }

}  // namespace engine
