/*
 * Prepare starts Open, which downloads the film if need be and sets up its reader, sound and
 * picture; Play starts Run, which advances the reader by real time. Both routines share one
 * handle, so starting one replaces the other. The reader exists only between opening and Stop, so
 * after a film has ended or was stopped it must be prepared again.
 */
#include "engine/film/film_screen.h"

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/film/film_reader.h"
#include "engine/platform/folders.h"
#include "engine/platform/web_request.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

// `stretched` is the parent's size over the picture's: 800x600 over 400x200 gives (2, 3), so
// `inside` scales by 2 and `cover` by 3.
Vec2 ScaleFor(FilmFit fit, Vec2 stretched) {
  switch (fit) {
    case FilmFit::none:
      return Vec2(1);
    case FilmFit::height:
      return Vec2(stretched.y);
    case FilmFit::width:
      return Vec2(stretched.x);
    case FilmFit::inside:
      return Vec2(std::min(stretched.x, stretched.y));
    case FilmFit::cover:
      return Vec2(std::max(stretched.x, stretched.y));
    default:
      return stretched;
  }
}

}  // namespace

REGISTER(FilmScreen);

Asset<Film> Film::Load(const ContentEntry& entry) {
  return std::make_shared<Film>(std::string(entry.ShortName()),
                                entry.FilePath(entry.Describe().Require("file").Text()));
}

FilmScreen::FilmScreen() = default;
FilmScreen::~FilmScreen() = default;

void FilmScreen::Prepare(std::string source) {
  Stop();
  RestartRoutine(_work, Open(std::move(source)));
}

void FilmScreen::Play() {
  if (_reader) RestartRoutine(_work, Run());
}

void FilmScreen::Stop() {
  // Also called from inside the routine itself, which still runs on to its next wait and so can
  // raise its event afterwards.
  _work.Stop();
  sound.Stop();
  _reader.reset();
}

Routine FilmScreen::Open(std::string source) {
  // A routine runs to its first wait inside the call that starts it; this wait keeps even an early
  // failure out of Prepare.
  co_await NextFrame();
  if (!Try([&] { _scratch = std::make_unique<TemporaryFolder>(); })) co_return;
  std::filesystem::path file = source.starts_with(kFileScheme) ? source.substr(kFileScheme.size()) : source;
  if (source.starts_with("https://")) {
    file = _scratch->Path() / "film";
    const WebRequest request(source, {.file = file, .size_limit = kLargestFilm});
    while (!request.IsDone()) co_await NextFrame();
    if (!request.Succeeded()) co_return failed.Raise(request.Error());
  }
  const auto open = [&] {
    // Should a later step throw, Try's Stop drops the reader again, so a half-opened film cannot
    // be played.
    _reader = std::make_unique<FilmReader>(file);
    sound.sound = FilmReader::ExtractSound(file, _scratch->Path() / "sound.wav");
    _picture_size = _reader->GetTexture()->Size();
    Get<Image>()->picture = Picture::Of(_reader->GetTexture());
  };
  if (Try(open)) prepared.Raise();
}

Routine FilmScreen::Run() {
  co_await NextFrame();
  sound.Play();
  started.Raise();
  bool goes_on = true;
  for (double time = 0; goes_on;) {
    co_await NextFrame();
    if (!Mixer::IsPaused()) time += Clock::RealDelta();
    // After a failure the reader is gone, so the loop must not go round again.
    if (!Try([&] { goes_on = _reader->AdvanceTo(time); })) co_return;
  }
  // Stopping comes before the event, or it would cancel a film that a handler has just prepared.
  Stop();
  ended.Raise();
}

bool FilmScreen::Try(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::runtime_error& failure) {
    Stop();
    failed.Raise(failure.what());
    return false;
  }
}

void FilmScreen::OnLateFrame() {
  // Until a film has been opened there is no size to divide by.
  if (_picture_size == Vec2()) return;
  const Vec2 room = GetNode()->Parent()->Get<UiRect>()->Size();
  Get<UiRect>()->SetSize(_picture_size * ScaleFor(fit, room / _picture_size));
}

}  // namespace engine
