// Contact sheets of a skeleton's outfits and animations, drawn by the game's own renderer.
#include <map>

#include <cairo.h>
#include <fmt/format.h>

#include "cook/contact_sheet.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace cook {
namespace {

using namespace engine;
using Names = std::vector<std::string>;

constexpr float kMargin = 0.1f;   // units
constexpr float kTallest = 5.4f;  // units above the pivot; ropes and the like go on out of the cell
constexpr float kGoldenShare = 0.618f;

Names Parts(std::string_view text, char separator) {
  if (text.empty()) return {};
  const std::vector<std::string_view> parts = Split(text, separator);
  return {parts.begin(), parts.end()};
}

// The command line: the file, the skeleton, then the rest.
struct Request : SheetArguments {
  explicit Request(Command::Arguments words)
      : SheetArguments(words.subspan(2)), file(words[0]), data(Catalog::Load<SkeletonData>(words[1])) {
    if (!data) throw std::runtime_error(fmt::format("there is no skeleton {}", words[1]));
  }

  std::string file;
  Asset<SkeletonData> data;
};

template <class T>
Names Matching(const SkeletonData::ByName<T>& items, const std::string& pattern) {
  Names names;
  for (const auto& [name, item] : items) {
    if (MatchesPattern(pattern, name)) names.push_back(name);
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
    const Ref<Skeleton> skeleton = Node::Create("Skeleton")->Add<Skeleton>();
    skeleton->SetData(_request.data);
    skeleton->Wear(TriedOn(*_request.data, skins));
    if (_request.options.contains("mirror")) skeleton->GetNode()->SetAngles({0, 180, 0});
    _cells.push_back({std::move(label), skeleton});
    return skeleton;
  }

  void Write(int columns, float pixels_per_unit) {
    Rect area;
    for (const SheetCell& cell : _cells) {
      const Rect bounds = cell.drawable->Bounds();
      area = area.Including(bounds.min - kMargin).Including(bounds.max + kMargin);
    }
    area.max.y = std::min(area.max.y, kTallest);
    for (SheetCell& cell : _cells) cell.area = area;
    WriteContactSheet(_request.file, _cells, area.Size() * pixels_per_unit, columns);
  }

 private:
  const Request& _request;
  std::vector<SheetCell> _cells;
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
