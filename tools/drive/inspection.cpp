/*
 * Answers requests for a look at the running game by walking live nodes, settings, sounds or
 * classes and packing what is found in a map under one member. Nodes pass through Describe and
 * their fields through FieldsOf, so a node reads the same whichever command found it. ListOver
 * goes further: it resolves a query, gathers screen bounds, then asks the picking order which
 * thing lies in front.
 */
#include "drive/inspection.h"

#include "drive/node_view.h"
#include "drive/query.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/content/validation.h"
#include "engine/formats/files.h"
#include "engine/input/picking.h"
#include "engine/platform/settings.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/classes_made.h"
#include "engine/ui/canvas.h"

namespace drive {

// A query wins over a component when the request has both; with neither, it is the component that
// is required.
Data FindNodes(const Data& request) {
  const bool inactive_too = request.Find("inactive") && request["inactive"].Bool();
  const std::vector<Match> matches = request.Find("query")
                                         ? FindByQuery(request["query"].Text(), inactive_too)
                                         : FindByClass(request.Require("component").Text(), inactive_too);
  Data::List nodes;
  // The fields are set on the description already in the list, as emplace_back returns a reference
  // to it.
  for (const Match& match : matches) nodes.emplace_back(Describe(*match.node)).Set("fields", match.Fields());
  return Data::Map{{"nodes", std::move(nodes)}};
}

Data ListTree(const Data&) {
  Data::List nodes;
  for (const Ref<Node>& node : World::AllNodes()) nodes.push_back(Describe(*node));
  return Data::Map{{"nodes", std::move(nodes)}};
}

// What the main camera shows in front of a node, or of anything below it, where the two meet on the screen: of each
// thing shown in the world, the node that draws it.
Data ListOver(const Data& request) {
  // Only active nodes are searched, and of several matches the first is the target.
  const std::vector<Match> matches = FindByQuery(request.Require("query").Text(), false);
  if (matches.empty()) request.Fail("no active node answers the query");
  const Ref<Node> target = matches.front().node;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) request.Fail("there is no camera");
  // The target and whatever draws below it go in own, the rest in others.
  std::vector<std::pair<Ref<Node>, Rect>> own, others;
  for (const Ref<Node>& node : World::AllNodes(Inactive::Skip)) {
    const Ref<Drawable> drawn = node->Get<Drawable>();
    if (!drawn || !drawn->IsLive() || drawn.As<Mask>() || drawn->IsOverlay() || !drawn->IsSeen()) continue;
    // A node under a canvas is left out: its bounds would be its place in the interface, not what
    // it draws in the world.
    if (!camera->layers.Contains(node->GetLayer()) || node->FindAbove<Canvas>(Inactive::Include)) continue;
    // A drawable with no bounds on the screen goes in neither list, so a target without any gets
    // an empty answer.
    if (const std::optional<Rect> bounds = ScreenBounds(*node)) {
      (node->IsWithin(target) ? own : others).emplace_back(node, *bounds);
    }
  }
  Data::List nodes;
  for (const auto& [other, area] : others) {
    // One covered part of the target is enough. Boxes are compared, not outlines, so a thing
    // counts as over it even if only the boxes meet.
    const bool over = std::ranges::any_of(own, [&](const auto& part) {
      if (!area.Overlaps(part.second)) return false;
      std::vector<Ref<Node>> both = {part.first, other};
      Picking::FrontFirst(both, *camera);
      return both.front() == other;
    });
    if (over) nodes.emplace_back(Describe(*other)).Set("fields", FieldsOf(*other->Get<Drawable>()));
  }
  return Data::Map{{"nodes", std::move(nodes)}};
}

// A world position wins over "at". Either way the answer is in the protocol's pixels.
Data LocatePoint(const Data& request) {
  if (!request.Find("world")) return Data::Map{{"point", Describe(PointOf(request.Require("at")))}};
  Vec3 world;
  FieldReader reader;
  Coding<Vec3>::Read(world, request["world"], reader);
  if (!Camera::Main()) request.Fail("there is no camera");
  // Describe flips the engine's y: on a screen 600 high, 100 becomes 500.
  return Data::Map{{"point", Describe(Vec2(Camera::Main()->WorldToScreen(world)))}};
}

Data ListSettings(const Data& request) {
  // Without a key all settings are listed; a key that is not stored gives an empty map, not an
  // error.
  const Data* only = request.Find("key");
  Data::Map settings;
  for (const auto& [key, value] : Settings::All()) {
    if (only && only->Text() != key) continue;
    settings.emplace_back(key, std::visit([](const auto& held) { return Data(held); }, value));
  }
  return Data::Map{{"settings", std::move(settings)}};
}

Data ListSounds(const Data&) {
  Data::List sounds;
  for (const Ref<Node>& node : World::AllNodes()) {
    for (const Ref<SoundSource>& source : node->GetAll<SoundSource>()) {
      if (!source->Playing()) continue;
      // A pause of the whole mixer shows as gain 0 while "paused" stays false, since that member
      // tells only of the source's own pause.
      const bool silenced = source->IsPaused() || (Mixer::IsPaused() && !source->ignore_pause);
      sounds.emplace_back(Data::Map{{"name", source->Playing()->Name()},
                                    {"node", node->Path()},
                                    {"loop", source->loop},
                                    {"paused", source->IsPaused()},
                                    {"gain", silenced ? 0 : source->Gain()},
                                    {"time", source->Position()}});
    }
  }
  return Data::Map{{"sounds", std::move(sounds)}};
}

Data ListClasses(const Data&) {
  const std::set<std::string> used = ClassesInContent();
  std::vector<const ClassInfo*> components;
  for (const ClassInfo* info : ClassInfo::All())
    if (info->IsA(Component::StaticClass()) && info != &Component::StaticClass()) components.push_back(info);
  // A base stands in a scene through any of its subclasses that content carries.
  const auto stands_through_subclass = [&](const ClassInfo& base) {
    return std::ranges::any_of(components, [&](const ClassInfo* other) {
      // Without the first test a used class would count as its own subclass, as IsA holds for the
      // class itself.
      return other != &base && other->IsA(base) && used.contains(other->name);
    });
  };
  Data::List classes;
  for (const ClassInfo* info : components)
    classes.emplace_back(Data::Map{{"name", info->name},
                                   {"used", used.contains(info->name)},
                                   {"base", stands_through_subclass(*info)},
                                   {"made", ClassesMade().contains(info)}});
  return Data::Map{{"classes", std::move(classes)}};
}

// The picture goes to the file alone, and nothing is added to the answer.
Data TakeShot(const Data& request) {
  const std::string& file = request.Require("file").Text();
  WriteFile(file, Renderer::Capture()->ToPng());
  return {};
}

}  // namespace drive
