// The posters that the player has made, one store for the whole game: a JSON text under one key, holding each poster
// as a PNG in Base64, oldest first. The poster maker adds to it; the drawing club hangs each as a sticker and shreds
// them one by one.
//
// It is loaded on first use and held until released, so that its pictures need not stay in memory. A text that is no
// such list loads as none, and is kept under the key plus "_unreadable" before anything is written over it.
#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"

namespace Poster::Game::Scripts::Game::Poster {

class PostersHolder {
 public:
  // The field names and their order are those of the stored text.
  struct PosterInfo {
    RECORD(ID, Base64);

    int ID = 0;
    std::string Base64;  // of a PNG
  };

  struct PostersList {
    RECORD(Posters);

    std::vector<PosterInfo> Posters;
  };

  static constexpr std::string_view HOLDER_KEY = "POSTERS_HOLDER";

  static PostersList& Posters();
  // It gets the next ID: one above the largest, or 0 for the first.
  static void AddPosterToHolder(const Texture& texture2D);
  // The first of that ID, if any. The list is written either way.
  static void RemovePosterFromHolder(int posterID);
  // Writes the list and flushes it to the disk at once.
  static void SavePosters();
  static void UnloadPostersFromMemory() { _posters.reset(); }

 private:
  static inline std::optional<PostersList> _posters;
  static inline bool _unreadableStored = false;  // and not yet kept aside
};

}  // namespace Poster::Game::Scripts::Game::Poster
