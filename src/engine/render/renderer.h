// The renderer draws a frame: every working camera in order of depth, then the overlays. Until it is told to draw
// or asked for a picture it does nothing at all, and play is the same either way.
#pragma once

#include "engine/content/catalog.h"
#include "engine/core/math.h"
#include "engine/render/page.h"

namespace engine {

class Camera;
class Picture;
class Texture;

class Renderer {
 public:
  // Whether each frame is drawn in its drawing phase.
  static void SetDrawing(bool drawing);
  // Finishes the frame that was drawn, if one was, and shows it in the window.
  static void Present();

  // The screen as it would be drawn now, and one camera's view.
  static Asset<Texture> Capture();
  static Asset<Texture> Capture(const Camera& camera, IVec2 size);

  // Does all our own work for a frame and hands nothing to the graphics driver: for figures where nothing is drawn.
  static void Rehearse();
  // Of the last frame drawn, rehearsed or captured whole.
  static int DrawCalls();
  static int Triangles();
  static int Vertices();
  // Time spent inside the graphics driver during the run, which measurements of our own work leave out.
  static double DriverSeconds();
  // Of the pages that the device holds.
  static size_t TextureBytes();
  static size_t TextureCount();
  // A picture that is soon to be shown, though nothing draws it yet, as a doll that is dressed before she comes on:
  // once its page is held, it is made again aside with the picture's layer if it lacks that, and the picture, when
  // it comes, is drawn at once from what is held.
  static void Foresee(const Picture& picture);
  // Those that this frame, or between frames the last one, made: its picture and any captures, before it or since.
  static std::vector<TextureMade> TexturesMade();
};

}  // namespace engine
