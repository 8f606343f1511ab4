// Photographs the poster for the store of saved posters.
#pragma once

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace Poster::Game::Scripts::Game::Poster {

class PosterCapture : public Component {
 public:
  AUTHORED(PosterCapture, Component, _camera, _size);

  // What the camera sees of the poster, once, as a new picture for the caller.
  Asset<Texture> Capture() const;

 private:
  Ref<Camera> _camera;  // it sees the board and its pieces, and not their highlights
  IVec2 _size{256, 256};
};

}  // namespace Poster::Game::Scripts::Game::Poster
