// The poster maker in a season: while winter runs, the winter theme joins the themes at its own place. The themes'
// asset is never changed; each visit works on a copy of its own, so the theme is never there twice.
#pragma once

#include "minigames/art/poster/themes.h"

namespace Game::Poster {

class EventActivity : public Component {
 public:
  AUTHORED(EventActivity, Component, posterThemeData, listBank, posterDataContainer, winterPosterTheme);

 private:
  void OnCreated() override;

  Asset<Data::PosterThemeData> posterThemeData;
  Ref<::Poster::Game::Scripts::Game::Poster::SelectionTiles::ListBank> listBank;
  Ref<PosterDataContainer> posterDataContainer;
  Data::PosterTheme winterPosterTheme;
};

}  // namespace Game::Poster
