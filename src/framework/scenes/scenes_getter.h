// Which scene a club is, and which game a room leads to.
#pragma once

#include "model/location_type.h"
#include "model/scenes.h"

struct ScenesGetter {
  // MainMenu when there is none.
  static Scenes GetSceneByLocation(LocationType location);
  static Scenes GetSceneByCabinet(CabinetType cabinet);
  // SPORT_CLUB for a scene that is no club: ask IsHasLocationByScene first.
  static LocationType GetLocationByScene(Scenes scene);

  static bool IsHasSceneByLocation(LocationType location) { return GetSceneByLocation(location) != Scenes::MainMenu; }
  static bool IsHasSceneByCabinet(CabinetType cabinet) { return GetSceneByCabinet(cabinet) != Scenes::MainMenu; }
  static bool IsHasLocationByScene(Scenes scene) { return GetSceneByLocation(GetLocationByScene(scene)) == scene; }
};
