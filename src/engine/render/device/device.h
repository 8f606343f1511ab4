// The device turns draw lists into pixels with OpenGL ES 3. It comes to life when first asked for, so a run that
// draws nothing never loads a driver.
//
// Masks are drawn into a one-channel picture of the target's size that masked calls then read. Unlike a stencil,
// that keeps their edges smooth.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/device/draw_list.h"
#include "engine/render/device/texel_bands.h"

namespace engine {

class ScreenEffect;

class GraphicsDevice {
 public:
  enum class Target { Screen, Memory };

  static GraphicsDevice& Get();
  static void Forget(const Page& page);
  static size_t PageBytes();  // of all pages on the device, and of the textures made aside for them
  static size_t PageCount();
  // Pages whose next texture is made aside, on the driver's own thread, while the screen draws from the old: one
  // that is held already and is to be held larger or with reduced copies. Each takes its new texture in the first
  // picture after it is whole, and a capture waits for them all.
  static size_t PagesMadeAside();
  // While any scene asks it, no page is made aside, and each is made again at once, in the picture that asks it: a
  // page made aside holds its old texture beside the new one until that is whole, which a scene that must stay light
  // cannot spare (`PagesMadeAtOnce`). Counted: each ask is taken back once.
  static void AskPagesMadeAtOnce(bool asked);
  // In the frame under way, its picture and any captures, or between frames in the last one and any captures since.
  static std::span<const TextureMade> TexturesMade();
  // A picture on that layer of the page is soon to be shown: a page held without that layer is made again aside with
  // it, while the screen draws it as it is held, so that showing the picture does not have it made again at once.
  static void Foresee(const Page& page, int layer);

  // The screen is the window if there is one. Only what was drawn to memory can be read back.
  void Begin(Target target, IVec2 size);
  void Clear(const Rect& area, Color color);
  // Sends the pages of all the lists of a picture to the device before the first is drawn, each at the size at which
  // the picture shows it largest, so that no page is sent twice in one picture. Given `only_these`, it first lets go
  // of every page that the picture does not show: a page let go of is sent again, whole, when it is next drawn.
  void Prepare(std::span<const DrawList* const> lists, bool only_these = false);
  void Draw(const DrawList& list);
  void Filter(const Rect& area, const ScreenEffect& effect);
  std::vector<Pixel> ReadBack();  // rows bottom up, premultiplied
  void Present();

 private:
  struct Surface {
    unsigned framebuffer = 0, texture = 0, depth = 0;
    IVec2 size;
  };
  struct Program {
    unsigned id = 0;
    int projection = 0, layers = 0;
  };

  GraphicsDevice();
  static void Fit(Surface& surface, IVec2 size, unsigned format);
  // Sizes a page as a call shows it, and makes it a texture of that size at once or, given `to_store`, leaves it
  // there for later. True where the call shows it so small that it is drawn from reduced copies.
  static bool Hold(const Page& page, const DrawCall& call, std::vector<const Page*>* to_store = nullptr);
  // Whether a page that is held is still to wait before it is made again at `scale` with `copies`, which it is then
  // asked for.
  static bool WaitsToGrow(const Page& page, float scale, int copies);
  static void Bind(const Page& page, const DrawCall& call);
  // Than the call shows it: at a larger size, with reduced copies or with layers that it does not draw from.
  static bool IsHeldLarger(const Page& page, const DrawCall& call);
  static void LetGo(const Page& page);
  static void Resize(const Page& page, float scale, int copies, int first_layer, int last_layer);
  // Begins to make a page's next texture aside, where it can be; it is drawn as it is held meanwhile.
  static bool MakeAside(const Page& page, float scale, int copies, int first_layer, int last_layer);
  // Gives the pages made aside that are whole their new textures, and lets go of those of pages let go of; `all`
  // waits for every one.
  static void TakeMadeAside(bool all);
  // Lets go of the texture being made aside for a page, if one is; the page is drawn as it is held.
  static void StopMakingAside(const Page& page);
  // Makes a page a texture of the size at which it is held. `may_have_drawn` if the picture under way may already
  // have drawn with its old texture.
  static void Store(const Page& page, bool may_have_drawn);
  static void Upload(const Page& page);
  static void UploadReducedCopies(const Page& page);  // of a page held whole
  // Adds all the layers of a page to those to send whole, and counts it as sent.
  static void TakeLayers(const Page& page, std::vector<LayerToSend>& layers);
  static void Send(const TexelBand& band);
  const Program& ProgramFor(const DrawState& state);
  void WipeDepth(const Rect& area);
  void Apply(const DrawCall& call, const Mat4& projection);

  Surface _screen, _memory, _mask, _effect_source;
  Surface* _target = nullptr;  // none for a window
  unsigned _framebuffer = 0;
  IVec2 _size;
  std::array<std::array<Program, 2>, 4> _programs;  // by mask role, then plain or textured
  std::map<std::string, unsigned> _effects;         // by shader
};

}  // namespace engine
