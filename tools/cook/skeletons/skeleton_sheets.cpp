// Contact sheets of a skeleton's outfits and animations, drawn by the game's own renderer.
#include <map>

#include <cairo.h>
#include <fmt/format.h>
#include <fnmatch.h>

#include "cook/step.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/formats/files.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace cook {
namespace {

using namespace engine;
using Names = std::vector<std::string>;

constexpr float kMargin = 0.1f;  // units
constexpr float kLabelPixels = 18;
constexpr float kTallest = 5.4f;  // units above the pivot; ropes and the like go on out of the cell
constexpr float kGoldenShare = 0.618f;
constexpr Color kPaper = Color::Hex(0xe9f4f7);

Names Parts(std::string_view text, char separator) {
  if (text.empty()) return {};
  const std::vector<std::string_view> parts = Split(text, separator);
  return {parts.begin(), parts.end()};
}

// The command line: the file, the skeleton, then patterns and `option=value`s in any order.
struct Request {
  explicit Request(Command::Arguments arguments) : file(arguments[0]), data(Catalog::Load<SkeletonData>(arguments[1])) {
    if (!data) throw std::runtime_error(fmt::format("there is no skeleton {}", arguments[1]));
    for (const std::string& argument : arguments.subspan(2)) {
      const Names parts = Parts(argument, '=');
      if (parts.size() == 2) {
        options[parts[0]] = parts[1];
      } else {
        patterns.push_back(argument);
      }
    }
  }

  std::string Text(const std::string& option) const { return options.contains(option) ? options.at(option) : ""; }
  int Number(const std::string& option, int otherwise) const {
    return options.contains(option) ? std::max(std::stoi(options.at(option)), 1) : otherwise;
  }

  std::string file;
  Asset<SkeletonData> data;
  Names patterns;
  std::map<std::string, std::string> options;
};

template <class T>
Names Matching(const SkeletonData::ByName<T>& items, const std::string& pattern) {
  Names names;
  for (const auto& [name, item] : items) {
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(name);
  }
  if (names.empty()) throw std::runtime_error(fmt::format("nothing is called {}", pattern));
  return names;
}

// The sample look, in which each of `skins` takes the place of the piece that starts with the same slot.
Names TriedOn(const SkeletonData& data, const Names& skins) {
  const auto first_slot = [&](const std::string& name) {
    const Skin* skin = data.FindSkin(name);
    return skin && !skin->All().empty() ? skin->All().front()->slot : Rig::kNone;
  };
  Names look = data.SampleSkins();
  for (const std::string& skin : skins) {
    const auto rival = std::ranges::find(look, first_slot(skin), first_slot);
    if (rival == look.end()) {
      look.push_back(skin);
    } else {
      *rival = skin;
    }
  }
  return look;
}

// Skeletons in a grid of equal cells, each with its label.
class Sheet {
 public:
  explicit Sheet(const Request& request) : _request(request) {}

  Ref<Skeleton> Add(std::string label, const Names& skins) {
    const Ref<Skeleton> skeleton = Node::Create(std::move(label))->Add<Skeleton>();
    skeleton->SetData(_request.data);
    skeleton->Wear(TriedOn(*_request.data, skins));
    if (_request.options.contains("mirror")) skeleton->GetNode()->SetAngles({0, 180, 0});
    return _cells.emplace_back(skeleton);
  }

  void Write(int columns, float pixels_per_unit) const {
    Rect area;
    for (const Ref<Skeleton>& cell : _cells) area = area.Including(cell->Bounds().min).Including(cell->Bounds().max);
    area.max.y = std::min(area.max.y, kTallest);
    area = {area.min - Vec2(kMargin, kLabelPixels / pixels_per_unit), area.max + kMargin};
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->GetNode()->SetPosition(Vec3(area.Center(), -10));
    camera->half_height = area.Height() / 2;
    camera->background = kPaper;

    const int count = int(_cells.size()), rows = (count + columns - 1) / columns;
    const IVec2 size = area.Size() * pixels_per_unit;
    Texture sheet(size * IVec2(std::min(columns, count), rows), kPaper);
    for (const Ref<Skeleton>& cell : _cells) cell->SetEnabled(false);
    for (int index = 0; index < count; ++index) {
      _cells[index]->SetEnabled(true);
      sheet.Write(size * IVec2(index % columns, rows - 1 - index / columns), size, camera->Capture(size)->Pixels());
      _cells[index]->SetEnabled(false);
    }
    for (int index = 0; index < count; ++index) {
      Label(sheet, size * IVec2(index % columns, rows - 1 - index / columns), _cells[index]->GetNode()->Name());
    }
    engine::WriteFile(_request.file, sheet.ToPng());
  }

 private:
  static void Label(Texture& sheet, IVec2 corner, const std::string& text) {
    auto* bytes = reinterpret_cast<unsigned char*>(sheet.EditPixels().data());
    cairo_surface_t* surface = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, sheet.Width(),
                                                                   sheet.Height(), sheet.Width() * int(sizeof(Pixel)));
    cairo_t* pen = cairo_create(surface);
    cairo_translate(pen, corner.x + 4, corner.y + 4);
    cairo_scale(pen, 1, -1);  // a texture's rows go upwards
    cairo_set_font_size(pen, kLabelPixels - 5);
    cairo_show_text(pen, text.c_str());
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
  }

  const Request& _request;
  std::vector<Ref<Skeleton>> _cells;
};

// A look is patterns joined by "+". It gives a cell for each match of its first pattern, or `random` cells;
// the other patterns are drawn by lot.
void DrawOutfits(Command::Arguments arguments) {
  const Request request(arguments);
  Sheet sheet(request);
  for (const std::string& look : request.patterns) {
    std::vector<Names> choices;
    for (const std::string& pattern : Parts(look, '+')) choices.push_back(Matching(request.data->Skins(), pattern));
    for (int index = 0; index < request.Number("random", int(choices.front().size())); ++index) {
      Names skins;
      for (const Names& names : choices) skins.push_back(Random::Pick(names));
      if (!request.options.contains("random")) skins.front() = choices.front()[index];
      const Ref<Skeleton> cell = sheet.Add(skins.front().substr(skins.front().rfind('/') + 1), skins);
      if (request.options.contains("play")) cell->Play(request.Text("play"));
    }
  }
  sheet.Write(request.Number("columns", 8), float(request.Number("zoom", 100)));
}

void DrawFrames(Command::Arguments arguments) {
  const Request request(arguments);
  const int frames = request.Number("frames", 6);
  Sheet sheet(request);
  for (const std::string& pattern : request.patterns) {
    for (const std::string& name : Matching(request.data->Animations(), pattern)) {
      const SkeletalAnimation& animation = *request.data->FindAnimation(name);
      Names skins = Parts(request.Text("skins"), '+');
      skins.insert(skins.end(), animation.props.begin(), animation.props.end());
      for (int frame = 0; frame < frames; ++frame) {
        // Unevenly, or the frames of a cycle that is repeated would all look alike.
        const float share = (float(frame) + Wrap(0.5f + float(frame) * kGoldenShare, 1)) / float(frames);
        const float time = animation.duration * share;
        sheet.Add(frame == 0 ? name : "", skins)->Play(name)->time = time;
      }
    }
  }
  sheet.Write(request.Number("columns", frames * 2), float(request.Number("zoom", 45)));
}

const Command kOutfits(
    "outfits", "OUT.png SKELETON SKIN[+SKIN...]... [random=N] [play=ANIMATION] [mirror=1] [zoom=100] [columns=8]", 3,
    DrawOutfits);
const Command kFrames("frames",
                      "OUT.png SKELETON ANIMATION... [frames=6] [skins=SKIN+...] [mirror=1] [zoom=45] [columns=12]", 3,
                      DrawFrames);

}  // namespace
}  // namespace cook
