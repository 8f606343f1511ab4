// The comings and goings of a club's dolls. The doll factory and the doll panel announce them here, so that the cameras
// and the wishes need know of neither.
#pragma once

#include "engine/prelude.h"

namespace Location {

class PersonageController;

struct ClubDolls {
  // Those who are in the club now, in the order in which they were made.
  static std::vector<Ref<PersonageController>> Active();

  static inline Event<Ref<PersonageController>> OnCharacterCreated, OnCharacterRemoved;
  static inline Event<Ref<PersonageController>> dollChanged;  // the player asked to be shown her
  static inline Event<> OnPanelShowed, OnPanelHidden;
};

struct ILoadedSaverDollOnScene {
  virtual ~ILoadedSaverDollOnScene() = default;

  virtual void SaveAvatars() = 0;
  virtual void SaveMasters() = 0;
  virtual void LoadAvatars() = 0;
  virtual void LoadMasters() = 0;
};

}  // namespace Location
