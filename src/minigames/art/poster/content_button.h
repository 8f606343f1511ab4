// A button of the poster maker's items panel, and the kinds of piece that it offers.
#pragma once

#include "engine/prelude.h"

namespace Poster::Game::Scripts::Game::Poster::UI {
class MultiTouchElementFactory;
}

namespace Game::Poster {

NAMED_ENUM(PosterElementType, Background, Sticker, Doll, Decor, Text);

class ContentButton : public Component {
 public:
  AUTHORED(ContentButton, Component, _posterElementType, _multiTouchElementFactory);

  ::Game::Poster::PosterElementType PosterElementType() const { return _posterElementType; }
  // None on a background button.
  Ref<::Poster::Game::Scripts::Game::Poster::UI::MultiTouchElementFactory> MultiTouchElementFactory() const {
    return _multiTouchElementFactory;
  }

 private:
  ::Game::Poster::PosterElementType _posterElementType = ::Game::Poster::PosterElementType::Background;
  Ref<::Poster::Game::Scripts::Game::Poster::UI::MultiTouchElementFactory> _multiTouchElementFactory;
};

}  // namespace Game::Poster
