// A *.film.svg is a drawing whose $variables change with time, and a tune (docs/downloads.md).
#include <numbers>

#include <fmt/format.h>

#include "cook/films/film_writer.h"
#include "cook/parallel.h"
#include "cook/pictures/drawing.h"
#include "cook/sound/score.h"
#include "engine/core/text.h"
#include "engine/formats/files.h"
#include "engine/platform/folders.h"

namespace cook {
namespace {

constexpr int kPicturesPerSecond = 24;
// A film is drawn one pixel a point, as wide as the longest phone and as high as a 16:9 screen of 720 lines, so that
// it is sharp there. The element's own 1280 by 720 lie in its middle; a screen that covers itself with it keeps at
// least its middle 960 (4:3). A film with a `size` is drawn from 0 0 to that size instead: a small one for a screen in
// a room, whose pictures are cheap to decode.
constexpr engine::Rect kFrame{{-160, 0}, {1440, 720}};
constexpr float kDensity = 1;

// {seconds: value, ...} eases from key to key; {swing: A, period: S} goes to and fro; {rate: R} grows evenly.
float ValueAt(const Data& track, float time) {
  if (const Data* rate = track.Find("rate")) return rate->Float() * time;
  if (const Data* swing = track.Find("swing"))
    return swing->Float() * std::sin(2 * std::numbers::pi_v<float> * time / track.Require("period").Float());
  std::optional<engine::Vec2> before;
  for (const auto& [seconds, value] : track.Members()) {
    const std::optional<float> at = engine::ParseFloat(seconds);
    if (!at) value.Fail("a key's name is its time");
    if (time < *at && !before) return value.Float();
    if (time < *at) return std::lerp(before->y, value.Float(), glm::smoothstep(before->x, *at, time));
    before = {*at, value.Float()};
  }
  if (!before) track.Fail("a track needs keys");
  return before->y;
}

engine::Rect FrameOf(const Data& script) {
  const Data* size = script.Find("size");
  if (!size) return kFrame;
  if (size->Items().size() != 2) size->Fail("a film's size is [width, height]");
  const engine::Vec2 extent(size->Items()[0].Float(), size->Items()[1].Float());
  if (extent.x < 16 || extent.y < 16 || extent.x > kFrame.Size().x || extent.y > kFrame.Size().y)
    size->Fail("a film's size lies between 16 16 and 1600 720");
  return {{0, 0}, glm::round(extent / 2.0f) * 2.0f};  // the encoder wants even sides
}

std::string Encode(const std::vector<std::string>& markups, const Score& tune, const engine::Rect& frame) {
  const engine::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "film.mp4";
  FilmWriter writer(file, frame.Size() * kDensity, kPicturesPerSecond);
  for (size_t first = 0; first < markups.size(); first += kPicturesPerSecond) {
    std::vector<Raster> second(std::min<size_t>(kPicturesPerSecond, markups.size() - first));
    InParallel(second.size(), [&](size_t i) { second[i] = Raster::Draw(markups[first + i], frame, kDensity); });
    for (const Raster& picture : second) writer.AddPicture(picture);
  }
  Recording sound = tune.Render();
  sound.Level(1, Recording::Peaks::kMostlyKept);
  writer.Finish(sound);
  return engine::ReadFile(file).value();
}

void CookFilm(Job& job) {
  Drawing drawing(job);
  const std::string script_text = drawing.Root().child_value("desc");
  const Data script = Data::FromYaml(script_text, job.File());
  script.AllowOnly({"seconds", "size", "tracks", "tune"});
  const engine::Rect frame = FrameOf(script);
  const pugi::xml_node stage = drawing.Find("film");
  if (!stage) drawing.Fail(drawing.Root(), "there is no element with the id \"film\"");

  std::vector<std::string> markups;
  for (int i = 0; i < script.Require("seconds").Float() * kPicturesPerSecond; ++i) {
    Variables variables;
    for (const auto& [name, track] : script["tracks"].Members())
      variables[name] = fmt::format("{:.3f}", ValueAt(track, float(i) / kPicturesPerSecond));
    markups.push_back(drawing.SpellOut(stage, variables));
  }
  const Score tune(script.Require("tune"));
  const std::string file =
      job.AddFile(script_text + markups.at(0), ".mp4", [&] { return Encode(markups, tune, frame); });
  job.Add("film", job.Name(job.Stem()), Data::Map{{"file", file}});
}

const Step kFilms(".film.svg", 1, CookFilm);

}  // namespace
}  // namespace cook
