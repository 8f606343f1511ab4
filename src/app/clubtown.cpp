#include "app/clubtown.h"

#include "engine/prelude.h"

namespace {

void OpenRequestedScene() {
  if (!Application::RequestedScene().empty()) World::Load(Application::RequestedScene());
}

}  // namespace

// The hooks run in the order in which they stand here.
GameDescription Clubtown() {
  return {
      .name = "Clubtown",
      .identifier = "org.clubtown.game",
      .version = "1.0.0",
      .first_scene = "InitScene",
      .before_first_scene = {},
      .after_first_scene = {{"OpenRequestedScene", OpenRequestedScene}},
  };
}
