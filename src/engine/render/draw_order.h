// Puts the world's drawables into a batch: those that a view shows, back to front, each under the masks that reach it.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/view.h"

namespace engine {

class Mask;

// What a group `on_foot` is drawn in front of, and picked before: picking takes things in the order drawn.
namespace floors {

// The box round all that its parts show, of those whose box says where they are.
void Reach(std::optional<Rect>& reach, const Rect& part);
inline bool IsBehind(const Rect& thing, float foot, const Rect& her) {
  return thing.min.y > foot && thing.Overlaps(her);
}

}  // namespace floors

class DrawOrder {
 public:
  // Lists the working drawables and groups. The list holds until game code next runs.
  void Gather();
  void Submit(const View& view, Batch& batch);

 private:
  // One of the three pointers is set. A group's members follow it, up to `end`.
  struct Found {
    Drawable* drawable = nullptr;
    Mask* mask = nullptr;
    const SortGroup* group = nullptr;
    int end = 0;
  };
  struct Place {
    SortingLayer layer;
    int order;
    float nearness, lowness;
    int index;  // in _found, which is in tree order

    bool operator<(const Place& other) const;
  };

  void GatherFrom(const Node& node);
  void SubmitRange(int begin, int end, const std::vector<Mask*>& outer_masks);
  void PutFloorsInFront(size_t first, size_t end);
  const std::optional<Rect>& ReachOf(const Place& place);
  void SubmitOne(Drawable& drawable, const std::vector<Mask*>& masks);
  void Draw(Drawable& drawable);
  void Prepare(Drawable& drawable);
  void DrawWaitingOverSolids();

  std::vector<Found> _found;
  std::vector<Place> _places;                                // a stack: those of the group being submitted are last
  std::vector<std::optional<std::optional<Rect>>> _reaches;  // of the places at the top, by their index, once known
  std::vector<Mask*> _masks_in_force;
  std::vector<Drawable*> _over_solids;  // of the run of drawables that is being drawn
  const View* _view = nullptr;
  Batch* _batch = nullptr;
};

}  // namespace engine
