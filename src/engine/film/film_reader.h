// Decodes a film file, which may have come from outside: only the usual containers are read, and nothing that they
// point to is opened. Everything throws std::runtime_error. Times are seconds from its start.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/content/catalog.h"

namespace engine {

class Sound;
class Texture;

class FilmReader {
 public:
  explicit FilmReader(const std::filesystem::path& file);
  ~FilmReader();

  // Shows the first picture until it is told to go on.
  const Asset<Texture>& GetTexture() const { return _texture; }
  // Goes on to the picture of that time. False once the last one has had its turn.
  bool AdvanceTo(double time);
  // Of all the pictures converted into the texture, how many rows.
  int64_t RowsConverted() const;

  // Decodes the sound track into a file. None for a silent film.
  static Asset<Sound> ExtractSound(const std::filesystem::path& film, const std::filesystem::path& into);

 private:
  class Track;

  std::unique_ptr<Track> _pictures;
  Asset<Texture> _texture;
  bool _has_next = false;
};

}  // namespace engine
