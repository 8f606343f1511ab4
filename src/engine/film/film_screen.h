// Shows a film, with its sound, on the Image of its node, which it fits into the parent's rectangle. A film runs on
// the real clock, and waits while the mixer is paused. The events come in later frames, never inside a call.
#pragma once

#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace engine {

class FilmReader;
class TemporaryFolder;

inline constexpr int64_t kLargestFilm = 512 << 20;  // bytes, of one that is downloaded

// A film among the content.
struct Film {
  static constexpr std::string_view kContentKind = "film";
  static Asset<Film> Load(const ContentEntry& entry);

  std::string name;
  std::filesystem::path file;
};

// Which of the picture's sides meet the parent's. All but `stretch` keep its shape.
NAMED_ENUM(FilmFit, none, height, width, inside, cover, stretch);

class FilmScreen : public Component {
 public:
  AUTHORED(FilmScreen, Component, fit);

  FilmScreen();
  ~FilmScreen() override;

  // A file, with or without "file://", or an https address. Ends in `prepared` or `failed`.
  void Prepare(std::string source);
  // Once it is prepared.
  void Play();
  // The last picture stays.
  void Stop();

  FilmFit fit = FilmFit::width;
  Playback sound;  // its volume and mute are the caller's
  Event<> prepared, started, ended;
  Event<const std::string&> failed;

 private:
  void OnDisabled() override { Stop(); }
  void OnLateFrame() override;
  Routine Open(std::string source);
  Routine Run();
  // False, with the film stopped and the failure told, when the step threw.
  bool Try(const std::function<void()>& step);

  std::unique_ptr<TemporaryFolder> _scratch;
  std::unique_ptr<FilmReader> _reader;
  Vec2 _picture_size;
  RoutineHandle _work;
};

}  // namespace engine
